// The console part of the demo host: the kit's client, tables and archives
// without any screen.
#include "ConsoleDemo.h"

#include "ReaderMoxSDK/core/db/WCDBManager.h"
#include "ReaderMoxSDK/core/models/BookListModel.h"
#include "ReaderMoxSDK/core/models/Volume.h"
#include "ReaderMoxSDK/core/network/NetWorkManger.h"
#include "ReaderMoxSDK/core/network/requests/RequestChapterList.h"
#include "ReaderMoxSDK/core/user/UserManager.h"

#include <QDateTime>
#include <QTimer>

#include <cstdio>

namespace moxsdk {

namespace ConsoleDemo {

void printLine(const QString& line)
{
    // Flushed after every line so the text shows at once even when stdout is a pipe, in step with
    // the stderr messages.
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

namespace {

QString failureText(const ResponData& answer)
{
    // A network failure has no service status to show. Otherwise the status code and message are
    // printed, using a default status and an empty message when the answer lacks them.
    if (answer.result() == ResponResult::networkFailure)
        return QStringLiteral("network failure");
    const auto status = answer.status.value_or(ResponDataStatus());
    return QStringLiteral("service failure %1 %2").arg(status.code).arg(status.msg.value_or(QString()));
}

void printShelfAndHistory()
{
    printLine(QStringLiteral("shelf:"));
    // A failed selection becomes an empty list, so only the heading is printed.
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
    // The history time is the current seconds times 1000, the millisecond unit that
    // printShelfAndHistory reads back.
    WCDBManager::insertHistory(BrowseHistory { book.bookId, book.bookName, QDateTime::currentSecsSinceEpoch() * 1000 });
}

void fetchFirstChapter(qint64 bookId, qint64 chapterId, std::function<void(int)> finished)
{
    NetWorkManger::chapterContent(bookId, chapterId, nullptr, true,
        [finished](const ResponData& answer, const std::optional<ChapterModel>& chapter) {
            // No chapter means the request failed; in that case the answer is used only to
            // describe why.
            if (!chapter) {
                std::fprintf(stderr, "chapter request failed: %s\n", failureText(answer).toUtf8().constData());
            } else {
                chapter->saveToLocal();
                printLine(QString());
                printLine(chapter->chapterName);
                printLine(chapter->chapterContent);
            }
            // Exit code 0 only when a chapter arrived and was saved and printed.
            finished(chapter ? 0 : 1);
        });
}

void fetchChapterList(qint64 bookId, std::function<void(int)> finished)
{
    NetWorkManger::request(RequestChapterList(bookId), nullptr, true, [bookId, finished](const ResponData& answer) {
        if (answer.result() != ResponResult::success) {
            std::fprintf(stderr, "chapter list request failed: %s\n", failureText(answer).toUtf8().constData());
            finished(1);
            return;
        }
        // A missing data value becomes an empty object, so the lookups below then read from an
        // empty object.
        const QJsonObject data = answer.data.value_or(QJsonValue()).toObject();
        const BookListModel book = BookListModel::fromJson(data.value(QLatin1String("bookInfo")).toObject());
        // The book is stored on the shelf and in the history before anything is printed, so the
        // printed shelf already includes it.
        keepBook(book);
        printShelfAndHistory();
        printLine(QString());
        printLine(QStringLiteral("《%1》").arg(book.bookName));
        // Only the first chapter found across the volumes is remembered, while every volume and
        // chapter is still printed.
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
            finished(1);
            return;
        }
        // The same finished callback is passed on, so whichever step ends the run calls it once.
        fetchFirstChapter(bookId, *firstChapter, finished);
    });
}

} // namespace

void whenUserRegistered(QObject* context, std::function<void(bool registered)> ready)
{
    // The timer is parented to context and the connection is bound to it, so polling ends if
    // context is destroyed first.
    auto* poll = new QTimer(context);
    auto attempts = std::make_shared<int>(0);
    // The registration answers asynchronously; a host without a callback looks again.
    QObject::connect(poll, &QTimer::timeout, context, [poll, attempts, ready] {
        const bool registered = UserManager::shared().sdkuser().has_value();
        // Polls every 50 ms. Once the user is registered, or after the 200th tick (about 10 s), it
        // calls ready once with the result.
        if (!registered && ++*attempts < 200)
            return;
        // deleteLater defers the deletion to the event loop, so the timer is not deleted inside
        // its own timeout handler.
        poll->deleteLater();
        poll->stop();
        ready(registered);
    });
    poll->start(50);
}

void run(qint64 bookId, std::function<void(int exitCode)> finished)
{
    // Needs a registered device user, which whenUserRegistered waits for; without one the run ends
    // at once with exit code 1.
    if (!UserManager::shared().sdkuser()) {
        std::fprintf(stderr, "the device user was not registered\n");
        finished(1);
        return;
    }
    printLine(QStringLiteral("device user: %1 (%2)")
                  .arg(UserManager::shared().currentUserId())
                  .arg(UserManager::shared().sdkuser()->nickname));
    fetchChapterList(bookId, std::move(finished));
}

} // namespace ConsoleDemo

} // namespace moxsdk
