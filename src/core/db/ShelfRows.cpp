/*
 * Builds the filters that pick shelf rows by book, or by book and user, and writes shelf rows. The
 * upsert carries the stored read state forward, and the read mark is stamped from the current
 * clock. Both writers look rows up by book id alone, so a row of that book is matched whichever
 * user owns it.
 */
#include "ReaderMoxSDK/core/db/ShelfRows.h"

#include "ReaderMoxSDK/platform/ui/Clock.h"

namespace moxsdk {

RowFilter shelfRowsOfBook(qint64 bookId)
{
    return { QStringLiteral("bookId"), bookId };
}

RowFilter usersShelfRowOfBook(qint64 userId, qint64 bookId)
{
    // The user condition is added to the book's condition, and the session joins conditions with
    // AND, so a row must match both.
    return shelfRowsOfBook(bookId).alsoWhere(QStringLiteral("userId"), userId);
}

bool upsertShelfRow(ObjectTable<BookShelfDBModel>& table, BookShelfDBModel row)
{
    const auto stored = table.select({ .where = shelfRowsOfBook(row.bookId) });
    if (!stored || stored->isEmpty())
        return table.insert(row);
    const BookShelfDBModel& previous = stored->first();
    row.lastReadTime = previous.lastReadTime;
    row.isRead = previous.isRead;
    if (row.updateTimeValue != previous.updateTimeValue && previous.updateTimeValue > 0)
        row.isRead = false;
    // The update filters on book id only, so every stored row of that book takes these values.
    return table.update(row, shelfRowsOfBook(row.bookId));
}

void markShelfRowRead(ObjectTable<BookShelfDBModel>& table, qint64 bookId, std::optional<qint64> chapterId,
    std::optional<qint64> unReadChapterCount)
{
    const auto rows = table.select({ .where = shelfRowsOfBook(bookId) });
    if (!rows || rows->isEmpty())
        return;
    // The last matching row is the base, so fields not set below keep their stored values.
    BookShelfDBModel row = rows->last();
    row.isRead = true;
    if (chapterId)
        row.chapterId = *chapterId;
    if (unReadChapterCount)
        row.unReadChapterCount = *unReadChapterCount;
    // Milliseconds, at whole-second resolution.
    row.lastReadTime = double(Clock::current().currentDateTime().toSecsSinceEpoch()) * 1000.0;
    // The result of the update is dropped, so callers cannot tell whether the mark was stored.
    table.update(row, shelfRowsOfBook(bookId));
}

} // namespace moxsdk
