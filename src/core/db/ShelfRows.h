#pragma once

#include "ReaderMoxSDK/core/db/BookShelfDBModel.h"
#include "ReaderMoxSDK/core/db/ObjectTable.h"

namespace moxsdk {

// Update-or-insert of a shelf row keyed by its book. A stored row keeps its
// read time and read mark; the mark clears when the book's newest chapter
// changed since the row was stored (a stored time of 0 never clears it).
bool upsertShelfRow(ObjectTable<BookShelfDBModel>& table, BookShelfDBModel row);

RowFilter shelfRowsOfBook(qint64 bookId);
// The book's row only while it belongs to that device user.
RowFilter usersShelfRowOfBook(qint64 userId, qint64 bookId);

// Marks the book's row read now (and at the chapter, when one is given, with
// the count of chapters after it, when known). Nothing when the book is not
// on the shelf.
void markShelfRowRead(ObjectTable<BookShelfDBModel>& table, qint64 bookId, std::optional<qint64> chapterId,
    std::optional<qint64> unReadChapterCount);

} // namespace moxsdk
