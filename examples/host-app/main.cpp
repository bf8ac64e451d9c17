// moxsdk-host-app: fetches one book's chapter list through a signed request
// and prints the chapter names.
#include "foundation/Bundle.h"
#include "settings/KitSettings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <cstdio>

namespace {

// The signed address of a GET request: the filled path, its sign, the
// platform and the parameters.
QString signedAddress(const QString& service, const QString& pathTemplate, const QString& appid,
                      const QString& secret, const QString& query)
{
    QString path = pathTemplate;
    path.replace(QStringLiteral("{partnerId}"), appid);
    path.replace(QStringLiteral("{timestamp}"), QString::number(QDateTime::currentSecsSinceEpoch()));
    const QString signText = path + QLatin1Char('#') + appid + QLatin1Char('#') + secret + QStringLiteral("##")
        + Bundle::main().bundleIdentifier() + QLatin1Char('#') + KitSettings::signingConstant();
    const QByteArray sign = QCryptographicHash::hash(signText.toUtf8(), QCryptographicHash::Md5).toHex().toUpper();
    return service + path + QStringLiteral("?sign=") + QString::fromLatin1(sign) + QStringLiteral("&platform=3&")
        + query;
}

void print(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption serviceOption(QStringLiteral("service"), QStringLiteral("Content service address."),
                                           QStringLiteral("URL"), KitSettings::serviceBaseAddress());
    const QCommandLineOption appidOption(QStringLiteral("appid"), QStringLiteral("Partner app id."),
                                         QStringLiteral("ID"), QStringLiteral("mox-demo"));
    const QCommandLineOption secretOption(QStringLiteral("secret"), QStringLiteral("Partner secret."),
                                          QStringLiteral("SECRET"), QStringLiteral("demo-secret"));
    const QCommandLineOption bookOption(QStringLiteral("book"), QStringLiteral("Book id."), QStringLiteral("ID"),
                                        QStringLiteral("1001"));
    parser.addOptions({ serviceOption, appidOption, secretOption, bookOption });
    parser.process(app);

    const qint64 bookId = parser.value(bookOption).toLongLong();
    const QString address = signedAddress(parser.value(serviceOption),
                                          QStringLiteral("/lisToRead/sdk/{partnerId}/chapter/%1/list/{timestamp}").arg(bookId),
                                          parser.value(appidOption), parser.value(secretOption),
                                          QStringLiteral("bookId=%1&sdk_version=4").arg(bookId));

    QNetworkAccessManager network;
    network.setTransferTimeout(20000);
    QNetworkReply* reply = network.get(QNetworkRequest(QUrl(address)));
    int exitCode = 1;
    QObject::connect(reply, &QNetworkReply::finished, &app, [&] {
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        if (reply->error() != QNetworkReply::NoError || answer.value(QStringLiteral("code")).toInt(-1) != 0) {
            std::fprintf(stderr, "request failed: %s %s\n", reply->errorString().toUtf8().constData(),
                         answer.value(QStringLiteral("msg")).toString().toUtf8().constData());
        } else {
            const QJsonObject data = answer.value(QStringLiteral("data")).toObject();
            print(QStringLiteral("《%1》").arg(data.value(QStringLiteral("bookInfo")).toObject().value(QStringLiteral("bookName")).toString()));
            for (const QJsonValue& volume : data.value(QStringLiteral("volumes")).toArray()) {
                print(volume.toObject().value(QStringLiteral("volumeName")).toString());
                for (const QJsonValue& chapter : volume.toObject().value(QStringLiteral("chapterList")).toArray())
                    print(QStringLiteral("  ") + chapter.toObject().value(QStringLiteral("chapterName")).toString());
            }
            exitCode = 0;
        }
        reply->deleteLater();
        app.exit(exitCode);
    });
    app.exec();
    return exitCode;
}
