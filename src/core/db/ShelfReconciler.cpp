/*
 * Applies a server shelf list to the shelf table in one transaction, then deletes the archives of
 * the books it removed.
 */
#include "ReaderMoxSDK/core/db/ShelfReconciler.h"

#include "ReaderMoxSDK/core/db/ShelfRows.h"
#include "ReaderMoxSDK/core/db/SqliteTransaction.h"

#include "ReaderMoxSDK/core/archive/ArchiveBook.h"
#include "ReaderMoxSDK/core/user/UserManager.h"

namespace moxsdk {

ShelfReconciler::ShelfReconciler(StepGate gate)
    : m_gate(std::move(gate))
{
}

ShelfReconciliation ShelfReconciler::reconcile(
    const QList<BookShelfDBModel>& serverRows, ShelfListCompleteness completeness, const ShelfListScope& scope) const
{
    // A list scoped to another user is turned away before the table is opened.
    if (scope.userId && *scope.userId != UserManager::shared().currentUserId())
        return ShelfReconciliation::OtherUser;
    const auto& user = UserManager::shared().sdkuser();
    QList<qint64> removed;
    {
        ObjectTable<BookShelfDBModel> table;
        SqliteTransaction transaction(table.database());
        if (!table.isOpen() || !transaction.isActive())
            return ShelfReconciliation::Failed;

        // Removal candidates are the current user's rows, gathered only for a complete list;
        // listed and left-alone books then drop out. So a non-empty list means a user is signed
        // in, which the removal loop relies on.
        if (user && completeness == ShelfListCompleteness::Complete) {
            const auto local = table.select({ .where = RowFilter { QStringLiteral("userId"), user->userId } });
            if (!local)
                return ShelfReconciliation::Failed;
            for (const BookShelfDBModel& row : *local)
                removed.append(row.bookId);
        }
        for (const BookShelfDBModel& row : serverRows)
            removed.removeOne(row.bookId);
        removed.removeIf([&scope](qint64 bookId) { return scope.leftAlone.contains(bookId); });

        for (qint64 bookId : std::as_const(removed)) {
            // Each step asks the gate first, and a refusal or a failed write returns Failed
            // without committing.
            if (!passGate() || !table.remove(usersShelfRowOfBook(user->userId, bookId)))
                return ShelfReconciliation::Failed;
        }
        for (const BookShelfDBModel& row : serverRows) {
            if (scope.leftAlone.contains(row.bookId))
                continue;
            if (!passGate() || !upsertShelfRow(table, row))
                return ShelfReconciliation::Failed;
        }
        if (!transaction.commit())
            return ShelfReconciliation::Failed;
    }
    // Archives are deleted only after the commit and after the table session has closed, so a
    // failed run never deletes files.
    for (qint64 bookId : std::as_const(removed))
        ArchiveBook::removeBook(bookId);
    return ShelfReconciliation::Reconciled;
}

} // namespace moxsdk
