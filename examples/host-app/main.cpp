// moxsdk-host-app: a console host that configures the kit with its partner
// credentials, shows the registered device user, puts one book on the local
// shelf and in the browse history, prints both, then prints the book's
// chapter list and the repaired text of its first chapter, all through the kit.
#include "ReaderTavSDK.h"
#include "db/WCDBManager.h"
#include "models/BookListModel.h"
#include "models/Volume.h"
#include "network/NetWorkManger.h"
#include "network/requests/RequestChapterList.h"
#include "settings/KitSettings.h"
#include "user/UserManager.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>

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

void printShelfAndHistory()
{
    printLine(QStringLiteral("shelf:"));
    for (const BookShelfDBModel& row : WCDBManager::selectAllBooks().value_or(QList<BookShelfDBModel>()))
        printLine(QStringLiteral("  %1 《%2》 %3").arg(row.bookId).arg(row.bookName, row.authorPenname));
    printLine(QStringLiteral("history:"));
    for (const BrowseHistory& row : WCDBManager::selectHistory().value_or(QList<BrowseHistory>())) {
        printLine(QStringLiteral("  %1 《%2》 %3")
                      .arg(row.bookId)
                      .arg(row.bookName, QDateTime::fromMSecsSinceEpoch(row.updateTimeValue).toString(Qt::ISODate)));
    }
}

// Puts the book on the current user's shelf and in the history.
void keepBook(const BookListModel& book)
{
    BookShelfModel entry(book);
    entry.userId = UserManager::shared().currentUserId();
    WCDBManager::insertBook(BookShelfDBModel(entry));
    WCDBManager::insertHistory(BrowseHistory { book.bookId, book.bookName, QDateTime::currentSecsSinceEpoch() * 1000 });
}

void fetchFirstChapter(qint64 bookId, qint64 chapterId, int& exitCode)
{
    NetWorkManger::chapterContent(bookId, chapterId, nullptr, true,
        [&exitCode](const ResponData& answer, const std::optional<ChapterModel>& chapter) {
            if (!chapter) {
                std::fprintf(stderr, "chapter request failed: %s\n", failureText(answer).toUtf8().constData());
            } else {
                chapter->saveToLocal();
                printLine(QString());
                printLine(chapter->chapterName);
                printLine(chapter->chapterContent);
                exitCode = 0;
            }
            QCoreApplication::exit(exitCode);
        });
}

void fetchChapterList(qint64 bookId, int& exitCode)
{
    NetWorkManger::request(RequestChapterList(bookId), nullptr, true, [bookId, &exitCode](const ResponData& answer) {
        if (answer.result() != ResponResult::success) {
            std::fprintf(stderr, "chapter list request failed: %s\n", failureText(answer).toUtf8().constData());
            QCoreApplication::exit(exitCode);
            return;
        }
        const QJsonObject data = answer.data.value_or(QJsonValue()).toObject();
        const BookListModel book = BookListModel::fromJson(data.value(QLatin1String("bookInfo")).toObject());
        keepBook(book);
        printShelfAndHistory();
        printLine(QString());
        printLine(QStringLiteral("《%1》").arg(book.bookName));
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
    const qint64 bookId = parser.value(bookOption).toLongLong();
    printLine(QStringLiteral("content service: ") + KitSettings::serviceBaseAddress());
    printLine(QStringLiteral("kit version: ") + ReaderTavSDK::shared().version().value_or(QString()));

    ReaderTavSDK::shared().config(parser.value(appidOption), parser.value(secretOption), std::nullopt);
    int exitCode = 1;
    // The registration answers asynchronously; a console host just looks again.
    QTimer registration;
    int attempts = 0;
    QObject::connect(&registration, &QTimer::timeout, &app, [&] {
        const bool registered = UserManager::shared().sdkuser().has_value();
        if (!registered && ++attempts < 200)
            return;
        registration.stop();
        if (!registered) {
            std::fprintf(stderr, "the device user was not registered\n");
            QCoreApplication::exit(exitCode);
            return;
        }
        printLine(QStringLiteral("device user: %1 (%2)")
                      .arg(UserManager::shared().currentUserId())
                      .arg(UserManager::shared().sdkuser()->nickname));
        fetchChapterList(bookId, exitCode);
    });
    registration.start(50);
    app.exec();
    return exitCode;
}
