/*
 * Deletes one device user's shelf rows for a list of books inside a single SQLite transaction and,
 * only after that transaction commits, removes the same user's archived copies of those books.
 */
#include "ReaderMoxSDK/books/shelf/ShelfBookRemoval.h"

#include "ReaderMoxSDK/core/archive/ArchiveBook.h"
#include "ReaderMoxSDK/core/db/ShelfRows.h"
#include "ReaderMoxSDK/core/db/SqliteTransaction.h"

namespace moxsdk {

namespace ShelfBookRemoval {

bool removeBooks(qint64 userId, const QList<qint64>& bookIds)
{
    {
        ObjectTable<BookShelfDBModel> table;
        SqliteTransaction transaction(table.database());
        if (!table.isOpen() || !transaction.isActive())
            return false;
        for (qint64 bookId : bookIds) {
            if (!table.remove(usersShelfRowOfBook(userId, bookId)))
                return false;
        }
        if (!transaction.commit())
            return false;
    }
    for (qint64 bookId : bookIds)
        ArchiveBook::removeUsersBook(userId, bookId);
    return true;
}

} // namespace ShelfBookRemoval

} // namespace moxsdk
