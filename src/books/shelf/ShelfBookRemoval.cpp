#include "ShelfBookRemoval.h"

#include "archive/ArchiveBook.h"
#include "db/ShelfRows.h"
#include "db/SqliteTransaction.h"
#include "user/UserManager.h"

#include <algorithm>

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
            const auto rows = table.select({ .where = shelfRowsOfBook(bookId) });
            if (!rows)
                return false;
            // The table holds one row per book: it goes only when it is this user's.
            const bool ownRow = std::any_of(rows->cbegin(), rows->cend(),
                [userId](const BookShelfDBModel& row) { return row.userId == userId; });
            if (ownRow && !table.remove(shelfRowsOfBook(bookId)))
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
