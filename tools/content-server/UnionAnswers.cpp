// Answers of the device-user and shelf requests.
#include "ApiRoutes.h"

#include <algorithm>

namespace moxsdk {

// A device flag is the only required field. The users service maps it to a user id and reports
// whether the user was just created, which sets both newFlag and newUserFlag. The other fields are
// fixed defaults or echo the request.
ApiAnswer ApiRoutes::login(const ApiRequest& request, const QStringList&) const
{
    const QString deviceFlag = request.text(QStringLiteral("deviceFlag"));
    if (deviceFlag.isEmpty())
        return ApiAnswer::error(ApiBadRequest, QStringLiteral("缺少设备标识"));
    bool isNew = false;
    const qint64 userId = m_services.users->userId(deviceFlag, &isNew);
    const QString name = QStringLiteral("书友%1").arg(userId);
    return ApiAnswer::ok(QJsonObject {
        { QStringLiteral("userId"), userId },
        { QStringLiteral("userName"), name },
        { QStringLiteral("nickname"), name },
        { QStringLiteral("email"), QString() },
        { QStringLiteral("mobile"), QString() },
        { QStringLiteral("platform"), 3 },
        { QStringLiteral("gender"), 0 },
        { QStringLiteral("info"), QString() },
        { QStringLiteral("avatarUrl"), QString() },
        { QStringLiteral("registerAuto"), 1 },
        { QStringLiteral("newFlag"), isNew ? 1 : 0 },
        { QStringLiteral("newUserFlag"), isNew ? 1 : 0 },
        { QStringLiteral("cpsSource"), request.text(QStringLiteral("channel")) },
        { QStringLiteral("isDeviceUser"), 1 },
        { QStringLiteral("app"), request.integer(QStringLiteral("app")) },
        { QStringLiteral("subApp"), request.integer(QStringLiteral("subApp")) },
    });
}

QJsonObject ApiRoutes::shelfRecord(qint64 userId, const ShelfEntry& entry, const Book& book,
                                   const QString& origin) const
{
    // A bookmarkIndex of 0 stands for no bookmark, including when chapterIndex finds nothing. The
    // bookmark is then a placeholder with chapterId 0, and every chapter counts as unread. For
    // example, a 120-chapter book bookmarked at index 30 gives 90 unread, and 120 with no
    // bookmark.
    const int bookmarkIndex = ChapterCatalogue::chapterIndex(book, entry.bookmarkChapterId).value_or(0);
    QJsonObject bookmark { { QStringLiteral("bookId"), book.id }, { QStringLiteral("chapterId"), 0 } };
    if (bookmarkIndex > 0)
        bookmark = m_services.chapters->chapterEntry(book, bookmarkIndex);
    // The last chapter is looked up at index chapterNum, the same index scale that bookmarkIndex
    // uses.
    return { { QStringLiteral("userId"), userId },
             { QStringLiteral("categoryId"), entry.categoryId },
             { QStringLiteral("progress"), entry.progress },
             { QStringLiteral("moduleType"), QString() },
             { QStringLiteral("book"), m_services.catalogue->bookRecord(book, origin) },
             { QStringLiteral("lastUpdateChapter"), m_services.chapters->chapterEntry(book, book.chapterNum) },
             { QStringLiteral("bookmarkChapter"), bookmark },
             { QStringLiteral("unReadChapterCount"), book.chapterNum - bookmarkIndex } };
}

ApiAnswer ApiRoutes::shelfList(const ApiRequest& request, const QStringList&) const
{
    const qint64 userId = request.integer(QStringLiteral("userId"));
    QJsonArray all;
    // Books gone from the catalogue are skipped before slicing, so offset and count (default 20)
    // step over existing books only.
    for (const ShelfEntry& entry : m_services.shelves->list(userId, request.integer(QStringLiteral("categoryId")))) {
        if (const Book* book = m_services.catalogue->book(entry.bookId))
            all.append(shelfRecord(userId, entry, *book, request.origin));
    }
    return ApiAnswer::ok(listSlice(all, request.integer(QStringLiteral("offset")),
                                   request.integer(QStringLiteral("count"), 20)));
}

ApiAnswer ApiRoutes::shelfAdd(const ApiRequest& request, const QStringList&) const
{
    // The book id comes from a nested "book" object, and the bookmark from a nested
    // "bookmarkChapter" object, not from top-level fields.
    const qint64 bookId = request.params.value(QStringLiteral("book")).toObject().value(QStringLiteral("bookId")).toInteger();
    const Book* book = m_services.catalogue->book(bookId);
    if (!book)
        return ApiAnswer::error(ApiUnknownBook, QStringLiteral("书籍不存在"));
    const QJsonObject bookmark = request.params.value(QStringLiteral("bookmarkChapter")).toObject();
    ShelfEntry entry;
    entry.bookId = book->id;
    entry.categoryId = request.integer(QStringLiteral("categoryId"));
    entry.bookmarkChapterId = bookmark.value(QStringLiteral("chapterId")).toInteger();
    // Progress is held to 0..100, so 150 is stored as 100 and -5 as 0.
    entry.progress = std::clamp<qint64>(request.integer(QStringLiteral("progress")), 0, 100);
    const qint64 userId = request.integer(QStringLiteral("userId"));
    // The answer is built from the entry that add returns, so it shows the stored progress and
    // bookmark.
    return ApiAnswer::ok(shelfRecord(userId, m_services.shelves->add(userId, entry), *book, request.origin));
}

ApiAnswer ApiRoutes::shelfRemove(const ApiRequest& request, const QStringList&) const
{
    QList<qint64> bookIds;
    // The id list is comma-separated, and blank or non-numeric pieces are dropped, so "3, x,,7"
    // gives 3 and 7.
    for (const QString& piece : request.text(QStringLiteral("bookIds")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = piece.trimmed().toLongLong(&ok);
        if (ok)
            bookIds.append(id);
    }
    if (bookIds.isEmpty())
        return ApiAnswer::error(ApiBadRequest, QStringLiteral("缺少书籍编号"));
    // The answer is true even when no listed book was on the shelf, since the removed count is not
    // checked.
    m_services.shelves->remove(request.integer(QStringLiteral("userId")), request.integer(QStringLiteral("categoryId")),
                               bookIds);
    return ApiAnswer::ok(true);
}

} // namespace moxsdk
