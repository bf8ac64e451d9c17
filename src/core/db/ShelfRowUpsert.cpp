/*
 * Writes one shelf row keyed by its book id, updating the stored row while keeping its read state
 * when one exists and inserting the row otherwise.
 */
#include "ShelfRowUpsert.h"

RowFilter shelfRowsOfBook(qint64 bookId)
{
    return { QStringLiteral("bookId"), bookId };
}

bool upsertShelfRow(ObjectTable<BookShelfDBModel>& table, BookShelfDBModel row)
{
    const auto stored = table.select({ .where = shelfRowsOfBook(row.bookId) });
    if (!stored || stored->isEmpty())
        return table.insert(row);
    const BookShelfDBModel& previous = stored->first();
    row.lastReadTime = previous.lastReadTime;
    row.isRead = previous.isRead;
    // Example: a stored time of 100 and an incoming time of 150 clear the mark. A stored time of 0
    // with an incoming 150 keeps it, because the second test fails.
    if (row.updateTimeValue != previous.updateTimeValue && previous.updateTimeValue > 0)
        row.isRead = false;
    return table.update(row, shelfRowsOfBook(row.bookId));
}
