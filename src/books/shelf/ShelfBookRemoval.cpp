#include "ReaderMoxSDK/books/shelf/ShelfBookRemoval.h"

#include "ReaderMoxSDK/core/archive/ArchiveBook.h"
#include "ReaderMoxSDK/core/db/ShelfRows.h"
#include "ReaderMoxSDK/core/db/SqliteTransaction.h"
#include "ReaderMoxSDK/core/user/UserManager.h"

namespace moxsdk {

namespace ShelfBookRemoval {

bool removeBooks(const QList<qint64>& bookIds)
{
    const qint64 userId = UserManager::shared().currentUserId();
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
        ArchiveBook::removeBook(bookId);
    return true;
}

} // namespace ShelfBookRemoval

} // namespace moxsdk
