// moxsdk-host-app: a console host that configures the kit's client with its
// partner credentials, then prints one book's chapter list and the repaired
// text of its first chapter, both fetched through the kit.
#include "models/BookListModel.h"
#include "models/Volume.h"
#include "network/NetWorkManger.h"
#include "network/SdkCredentials.h"
#include "network/requests/RequestChapterList.h"
#include "settings/KitSettings.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

void printLine(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

QString failureText(const ResponData& answer)
{
    if (answer.result() == ResponResult::networkFailure)
        return QStringLiteral("network failure");
    const auto status = answer.status.value_or(ResponDataStatus());
    return QStringLiteral("service failure %1 %2").arg(status.code).arg(status.msg.value_or(QString()));
}

void fetchFirstChapter(qint64 bookId, qint64 chapterId, int& exitCode)
{
    NetWorkManger::chapterContent(bookId, chapterId, nullptr, true,
        [&exitCode](const ResponData& answer, const std::optional<ChapterModel>& chapter) {
            if (!chapter) {
                std::fprintf(stderr, "chapter request failed: %s\n", failureText(answer).toUtf8().constData());
            } else {
                printLine(QString());
                printLine(chapter->chapterName);
                printLine(chapter->chapterContent);
                exitCode = 0;
            }
            QCoreApplication::exit(exitCode);
        });
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption serviceOption(QStringLiteral("service"), QStringLiteral("Content service address."),
        QStringLiteral("URL"));
    const QCommandLineOption appidOption(QStringLiteral("appid"), QStringLiteral("Partner app id."),
        QStringLiteral("ID"), QStringLiteral("mox-demo"));
    const QCommandLineOption secretOption(QStringLiteral("secret"), QStringLiteral("Partner secret."),
        QStringLiteral("SECRET"), QStringLiteral("demo-secret"));
    const QCommandLineOption bookOption(QStringLiteral("book"), QStringLiteral("Book id."), QStringLiteral("ID"),
        QStringLiteral("1001"));
    parser.addOptions({ serviceOption, appidOption, secretOption, bookOption });
    parser.process(app);

    if (parser.isSet(serviceOption))
        qputenv("MOXSDK_SERVICE_URL", parser.value(serviceOption).toUtf8());
    SdkCredentials::shared().setAppid(parser.value(appidOption));
    SdkCredentials::shared().setSecret(parser.value(secretOption));
    const qint64 bookId = parser.value(bookOption).toLongLong();
    printLine(QStringLiteral("content service: ") + KitSettings::serviceBaseAddress());

    int exitCode = 1;
    const auto task = NetWorkManger::request(RequestChapterList(bookId), nullptr, true, [&](const ResponData& answer) {
        if (answer.result() != ResponResult::success) {
            std::fprintf(stderr, "chapter list request failed: %s\n", failureText(answer).toUtf8().constData());
            QCoreApplication::exit(exitCode);
            return;
        }
        const QJsonObject data = answer.data.value_or(QJsonValue()).toObject();
        printLine(QStringLiteral("《%1》").arg(BookListModel::fromJson(data.value(QLatin1String("bookInfo")).toObject()).bookName));
        std::optional<qint64> firstChapter;
        for (const Volume& volume : Volume::listFromJson(data.value(QLatin1String("volumes")))) {
            printLine(volume.volumeName);
            for (const ChapterList& chapter : volume.chapterList) {
                printLine(QStringLiteral("  ") + chapter.chapterName);
                if (!firstChapter)
                    firstChapter = chapter.chapterId;
            }
        }
        if (!firstChapter) {
            std::fprintf(stderr, "the book has no chapters\n");
            QCoreApplication::exit(exitCode);
            return;
        }
        fetchFirstChapter(bookId, *firstChapter, exitCode);
    });
    if (!task)
        return exitCode; // the callback has reported why no request was made
    app.exec();
    return exitCode;
}
