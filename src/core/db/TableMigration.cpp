/*
 * Copies rows from the newest file of another schema version into the current database. The
 * earlier file is attached under the name previous, its column names are matched against the
 * current schema, and one INSERT OR REPLACE … SELECT copies the shared columns inside a
 * transaction. The attachment is dropped afterwards whether or not the copy worked.
 */
#include "ReaderMoxSDK/core/db/TableMigration.h"

#include "ReaderMoxSDK/core/db/SqliteDatabase.h"
#include "ReaderMoxSDK/core/db/SqliteStatement.h"
#include "ReaderMoxSDK/core/db/SqliteTransaction.h"
#include "ReaderMoxSDK/core/db/TableSchema.h"

#include "ReaderMoxSDK/platform/foundation/Log.h"

namespace moxsdk {

namespace {

// The current schema's columns that the earlier table also has.
QStringList sharedColumns(SqliteDatabase& database, const TableSchema& schema)
{
    SqliteStatement statement(database, QStringLiteral("SELECT name FROM pragma_table_info(?, 'previous')"));
    statement.bind(schema.tableName());
    QStringList shared;
    while (statement.step()) {
        const QString name = statement.column(0, ColumnKind::Text).toString();
        // Columns the current schema lacks are skipped. Earlier (bookId, title, oldFlag) against
        // current (bookId, title, isRead) gives bookId and title.
        if (schema.hasColumn(name))
            shared.append(name);
    }
    return shared;
}

} // namespace

bool carryRowsFromEarlierVersion(SqliteDatabase& database, const TableSchema& schema)
{
    const QStringList earlier = schema.earlierDatabasePaths();
    // Having no earlier file counts as success.
    if (earlier.isEmpty())
        return true;
    SqliteStatement attach(database, QStringLiteral("ATTACH DATABASE ? AS previous"));
    // Only the first path is used, and earlierDatabasePaths puts the newest version first.
    attach.bind(earlier.first());
    // A failed attach leaves nothing attached, so there is nothing to detach.
    if (!attach.run())
        return false;

    bool carried = true;
    const QStringList columns = sharedColumns(database, schema);
    if (!columns.isEmpty()) {
        const QString list = columns.join(QStringLiteral(", "));
        SqliteTransaction transaction(database);
        // _id is not a schema column, so copied rows get fresh ids. OR REPLACE lets a later row
        // that collides on a unique column replace the earlier one.
        carried = SqliteStatement(database,
                      QStringLiteral("INSERT OR REPLACE INTO main.") + schema.tableName() + QLatin1Char('(') + list
                          + QStringLiteral(") SELECT ") + list + QStringLiteral(" FROM previous.") + schema.tableName())
                      .run()
            && transaction.commit();
        if (!carried)
            MOX_PRINT(QStringLiteral("rows of an earlier table version were not carried over: ") + schema.tableName());
    }
    // The transaction's scope has ended by this point, committed or rolled back, so the detach
    // does not run inside it.
    database.execute("DETACH DATABASE previous");
    return carried;
}

} // namespace moxsdk
