#include "ShelfBookRemoval.h"

#include "archive/ArchiveBook.h"
#include "db/ShelfRows.h"
#include "db/SqliteTransaction.h"
#include "user/UserManager.h"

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
