#pragma once

#include "BookShelfDBModel.h"
#include "ObjectTable.h"

// Update-or-insert of a shelf row keyed by its book. A stored row keeps its
// read time and read mark; the mark clears when the book's newest chapter
// changed since the row was stored (a stored time of 0 never clears it).
bool upsertShelfRow(ObjectTable<BookShelfDBModel>& table, BookShelfDBModel row);

RowFilter shelfRowsOfBook(qint64 bookId);
