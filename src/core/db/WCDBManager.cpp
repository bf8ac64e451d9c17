/*
 * Static entry points for the shelf and browse history. Each call builds its own table object for
 * the row type, runs one query or one transaction, and returns. Writes made of several steps run
 * in a transaction that is committed only when every step succeeds, so a failure rolls all of them
 * back. Reconciling with the server shelf converts the server models into row models and hands
 * them to ShelfReconciler.
 */
#include "ReaderMoxSDK/core/db/WCDBManager.h"

#include "ReaderMoxSDK/core/db/ShelfReconciler.h"
#include "ReaderMoxSDK/core/db/ShelfRows.h"
#include "ReaderMoxSDK/core/db/SqliteTransaction.h"

#include "ReaderMoxSDK/core/user/UserManager.h"

namespace moxsdk {

namespace {

constexpr int kHistoryLimit = 20;

} // namespace

std::optional<BookShelfDBModel> WCDBManager::selectBook(std::optional<qint64> bookId)
{
    if (!bookId)
        return std::nullopt;
    const auto rows = ObjectTable<BookShelfDBModel>().select({ .where = shelfRowsOfBook(*bookId) });
    if (!rows || rows->isEmpty())
        return std::nullopt;
    // When more than one row matches, the last one returned is used.
    return rows->last();
}

std::optional<QList<BookShelfDBModel>> WCDBManager::selectAllBooks()
{
    const auto& user = UserManager::shared().sdkuser();
    // Without a signed-in user the result is an empty list, not a failure.
    if (!user)
        return QList<BookShelfDBModel>();
    return ObjectTable<BookShelfDBModel>().select({
        .where = RowFilter { QStringLiteral("userId"), user->userId },
        .orderBy = RowOrder { QStringLiteral("lastReadTime"), Qt::DescendingOrder },
    });
}

void WCDBManager::insertBook(const std::optional<BookShelfDBModel>& bookModel)
{
    if (!bookModel)
        return;
    ObjectTable<BookShelfDBModel> table;
    // The table is declared first, so it outlives the transaction, which rolls back before the
    // table's connection closes.
    SqliteTransaction transaction(table.database());
    if (upsertShelfRow(table, *bookModel))
        transaction.commit();
}

ShelfReconciliation WCDBManager::filterRemoveLocalBook(
    const QList<BookShelfModel>& list, ShelfListCompleteness completeness, const ShelfListScope& scope)
{
    QList<BookShelfDBModel> serverRows;
    serverRows.reserve(list.size());
    for (const BookShelfModel& entry : list)
        serverRows.append(BookShelfDBModel(entry));
    return ShelfReconciler().reconcile(serverRows, completeness, scope);
}

void WCDBManager::updateReadTime(std::optional<qint64> bookId)
{
    ObjectTable<BookShelfDBModel> table;
    // An absent id becomes 0 and matches only rows stored with book id 0; when there are none,
    // nothing changes.
    markShelfRowRead(table, bookId.value_or(0), std::nullopt, std::nullopt);
}

void WCDBManager::insertHistory(const std::optional<BrowseHistory>& browse)
{
    if (!browse)
        return;
    ObjectTable<BrowseHistory> table;
    SqliteTransaction transaction(table.database());
    // Removing the book's old entry first keeps one history row per book. If either step fails,
    // the transaction's destructor rolls back both.
    if (table.remove({ QStringLiteral("bookId"), browse->bookId }) && table.insert(*browse))
        transaction.commit();
}

std::optional<QList<BrowseHistory>> WCDBManager::selectHistory()
{
    return ObjectTable<BrowseHistory>().select({
        .orderBy = RowOrder { QStringLiteral("updateTimeValue"), Qt::DescendingOrder },
        .limit = kHistoryLimit,
    });
}

} // namespace moxsdk
