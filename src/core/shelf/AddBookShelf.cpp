/*
 * Puts a book on the user's server shelf. First the bookmark gets its user: the one it names, or
 * else the registered device user from RegisteredUser. Then its JSON document goes out through
 * ShelfWrites, so shelf readings wait for the write. addBook adds the local effects of an accepted
 * write on top of post: a database row, a toast and an analytics event.
 */
#include "ReaderMoxSDK/core/shelf/AddBookShelf.h"

#include "ReaderMoxSDK/core/shelf/ShelfWrites.h"

#include "ReaderMoxSDK/core/analytics/AnalyticsClient.h"
#include "ReaderMoxSDK/core/analytics/BookAnalytics.h"
#include "ReaderMoxSDK/core/db/WCDBManager.h"
#include "ReaderMoxSDK/core/models/BookShelfModel.h"
#include "ReaderMoxSDK/core/network/RequestFeedback.h"
#include "ReaderMoxSDK/core/network/requests/RequestAddBookShelf.h"
#include "ReaderMoxSDK/platform/ui/Clock.h"
#include "ReaderMoxSDK/core/user/RegisteredUser.h"
#include "ReaderMoxSDK/core/user/UserManager.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QWidget>

namespace moxsdk {

namespace AddBookShelf {

// "categoryId" and "bookAuthorId" are always 0. The book id appears twice, under "book" and under
// "bookmarkChapter". A bookmark without a user takes the current user's id as it is when the
// document is built.
QString document(const Bookmark& bookmark)
{
    const QJsonObject object {
        { QStringLiteral("userId"), bookmark.userId.value_or(UserManager::shared().currentUserId()) },
        { QStringLiteral("categoryId"), 0 },
        { QStringLiteral("bookAuthorId"), 0 },
        { QStringLiteral("book"), QJsonObject { { QStringLiteral("bookId"), bookmark.bookId } } },
        { QStringLiteral("bookmarkChapter"),
            QJsonObject {
                { QStringLiteral("bookId"), bookmark.bookId },
                { QStringLiteral("chapterId"), bookmark.chapterId },
            } },
        { QStringLiteral("progress"), bookmark.progress },
    };
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

namespace {

// Gives the bookmark for the device user it names, else for the registered
// one (registering first when none is stored); none when there is no such user.
void forUser(const Bookmark& bookmark, QWidget* loadingView, std::function<void(std::optional<Bookmark>)> then)
{
    // A bookmark that names a user goes on at once, in the same call, and never waits for a
    // registration.
    if (bookmark.userId) {
        then(bookmark);
        return;
    }
    // A screen gone before the registration answered takes its write with it.
    RegisteredUser::userId(loadingView, loadingView, [bookmark, then = std::move(then)](std::optional<qint64> userId) {
        // The registration stored no user, so nothing is sent, and the caller hears none.
        if (!userId) {
            then(std::nullopt);
            return;
        }
        // A copy, so that the document and the caller's later steps carry the registered id and
        // not whoever is current when the request is built.
        Bookmark registered = bookmark;
        registered.userId = *userId;
        then(registered);
    });
}

void send(const Bookmark& bookmark, QWidget* loadingView, Completion completion)
{
    // The write is tracked for this one book id, and isRefresh is false.
    ShelfWrites::shared().send(RequestAddBookShelf(document(bookmark)), { bookmark.bookId }, loadingView, false,
        [completion = std::move(completion)](const ResponData& respon) {
            // A failed, refused or unreached request reports false, the same as any answer other
            // than success.
            if (completion)
                completion(respon.result() == ResponResult::success);
        });
}

} // namespace

void post(const Bookmark& bookmark, QWidget* loadingView, Completion completion)
{
    // The view is held weakly, because the registration can answer after the screen is gone. send
    // then gets null and shows no indicator.
    const QPointer<QWidget> view(loadingView);
    forUser(bookmark, loadingView, [view, completion = std::move(completion)](std::optional<Bookmark> bookmark) {
        if (bookmark)
            send(*bookmark, view, completion);
        else if (completion)
            completion(false);
    });
}

void addBook(const BookListModel& book, const Bookmark& bookmark, const QString& pageName, QWidget* loadingView,
    Completion completion)
{
    const QPointer<QWidget> view(loadingView);
    forUser(bookmark, loadingView,
        [book, pageName, view, completion = std::move(completion)](std::optional<Bookmark> bookmark) {
            if (!bookmark) {
                if (completion)
                    completion(false);
                return;
            }
            // The user id captured here is the one the bookmark was posted for. The local row
            // therefore goes to that user even if the current user changes before the answer.
            send(*bookmark, view, [book, userId = *bookmark->userId, pageName, view, completion](bool added) {
                if (added) {
                    // A book with id 0 gets no local row, though the post still went out.
                    if (book.bookId != 0)
                        WCDBManager::insertBook(shelfRow(book, userId));
                    // The view may have gone while the request was on its way; the toast is
                    // skipped then.
                    if (view)
                        RequestFeedback::current().showToast(view, kAddedToast);
                    // With no analytics client, tracking is skipped and the completion still runs.
                    if (AnalyticsClient* analytics = AnalyticsClient::sharedInstance())
                        analytics->track(kAddBookshelfEvent, eventProperties(book, pageName));
                }
                if (completion)
                    completion(added);
            });
        });
}

BookShelfDBModel shelfRow(const BookListModel& book, std::optional<qint64> userId)
{
    // Further down, lastReadTime drops the sub-second part by integer division: 12345 ms becomes
    // 12 and then 12000.0.
    BookShelfDBModel row { BookShelfModel(book) };
    // The shelf lists the current user's rows: a row of user 0 would stay
    // hidden until the next sync.
    row.userId = userId.value_or(UserManager::shared().currentUserId());
    // Milliseconds, at whole-second resolution.
    row.lastReadTime = double(Clock::current().currentMSecsSinceEpoch() / 1000) * 1000.0;
    row.isRead = true;
    return row;
}

// "novelSize" is always an empty string. Both inserts replace any value bookProperties already
// gave under the same key.
QVariantMap eventProperties(const BookListModel& book, const QString& pageName)
{
    QVariantMap properties = BookAnalytics::bookProperties(book);
    properties.insert(QStringLiteral("novelSize"), QString());
    properties.insert(QStringLiteral("pageName"), pageName);
    return properties;
}

} // namespace AddBookShelf

} // namespace moxsdk
