/*
 * Serializes table access behind one process-wide mutex and runs the row statements for one
 * schema. Construction takes the mutex, notes whether the file existed, opens it, creates the
 * table and unique index, and on a newly created file pulls rows from an earlier version. m_ready
 * records the outcome, and every operation fails while it is false. Each operation checks column
 * names against the schema, builds SQL with ? placeholders, binds values in placeholder order and
 * reports whether the statement succeeded.
 */
#include "ReaderMoxSDK/core/db/TableSession.h"

#include "ReaderMoxSDK/core/db/SqliteStatement.h"
#include "ReaderMoxSDK/core/db/TableMigration.h"

#include <QFileInfo>

#include <algorithm>

namespace moxsdk {

namespace {

// The function-local static is built on first use and shared by every session in the process.
std::mutex& storePermit()
{
    static std::mutex permit;
    return permit;
}

} // namespace

// Member order matters here. The permit is taken before the existence check and the open, so no
// other session can create the file in between, and m_creatingFile is read before m_database's
// constructor creates the file.
TableSession::TableSession(const TableSchema& schema)
    : m_schema(schema)
    , m_permit(storePermit())
    , m_creatingFile(!QFileInfo::exists(schema.databasePath()))
    , m_database(schema.databasePath())
{
    m_ready = prepareTable();
}

bool TableSession::prepareTable()
{
    if (!m_database.isOpen() || m_schema.tableName().isEmpty())
        return false;
    if (!SqliteStatement(m_database, m_schema.createTableStatement()).run())
        return false;
    const QString unique = m_schema.createUniqueIndexStatement();
    if (!unique.isEmpty() && !SqliteStatement(m_database, unique).run())
        return false;
    // Migration runs only when this session created the file. Its result is ignored, so a failed
    // carry-over still leaves a ready, empty table.
    if (m_creatingFile)
        carryRowsFromEarlierVersion(m_database, m_schema);
    return true;
}

bool TableSession::validFilter(const std::optional<RowFilter>& where) const
{
    // No filter means no conditions, so the check passes.
    if (!where)
        return true;
    // Column names are spliced into the SQL text, so only names the schema knows get through;
    // values always go through bind.
    return std::all_of(where->conditions.cbegin(), where->conditions.cend(),
        [this](const RowFilter::Condition& condition) { return m_schema.hasColumn(condition.column); });
}

QString TableSession::whereClause(const std::optional<RowFilter>& where) const
{
    if (!where)
        return {};
    QStringList terms;
    for (const RowFilter::Condition& condition : where->conditions)
        terms.append(condition.column + QStringLiteral(" = ?"));
    // Conditions bookId=7 and userId=3 give " WHERE bookId = ? AND userId = ?", and bindFilter
    // then binds 7 and 3 in that order.
    return QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" AND "));
}

void TableSession::bindFilter(SqliteStatement& statement, const std::optional<RowFilter>& where)
{
    if (!where)
        return;
    for (const RowFilter::Condition& condition : where->conditions)
        statement.bind(condition.value);
}

std::optional<QList<QVariantList>> TableSession::select(const RowQuery& query)
{
    // The ORDER BY column is spliced into the text too, so it is checked against the schema like
    // the filter columns.
    if (!m_ready || !validFilter(query.where) || (query.orderBy && !m_schema.hasColumn(query.orderBy->column)))
        return std::nullopt;
    QStringList names;
    for (const TableSchema::Column& column : m_schema.columns())
        names.append(column.name);
    QString sql = QStringLiteral("SELECT ") + names.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
        + m_schema.tableName() + whereClause(query.where);
    if (query.orderBy) {
        sql += QStringLiteral(" ORDER BY ") + query.orderBy->column
            + (query.orderBy->order == Qt::DescendingOrder ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    }
    if (query.limit)
        sql += QStringLiteral(" LIMIT ?");

    SqliteStatement statement(m_database, sql);
    bindFilter(statement, query.where);
    // The LIMIT placeholder comes after the filter's placeholders, so it is bound last.
    if (query.limit)
        statement.bind(*query.limit);
    QList<QVariantList> rows;
    while (statement.step()) {
        QVariantList values;
        // Values are read by position, matching the SELECT list built from the same column order.
        for (int i = 0; i < m_schema.columns().size(); ++i)
            values.append(statement.column(i, m_schema.columns()[i].kind));
        rows.append(values);
    }
    // A step error nulls the statement, so the rows read so far are dropped and the call fails.
    if (!statement.succeeded())
        return std::nullopt;
    return rows;
}

bool TableSession::insert(const QVariantList& values)
{
    // The number of values must equal the number of columns, and they are bound in schema order.
    if (!m_ready || values.size() != m_schema.columns().size())
        return false;
    QStringList names;
    QStringList marks;
    for (const TableSchema::Column& column : m_schema.columns()) {
        names.append(column.name);
        marks.append(QStringLiteral("?"));
    }
    SqliteStatement statement(m_database,
        QStringLiteral("INSERT INTO ") + m_schema.tableName() + QLatin1Char('(') + names.join(QStringLiteral(", "))
            + QStringLiteral(") VALUES(") + marks.join(QStringLiteral(", ")) + QLatin1Char(')'));
    for (const QVariant& value : values)
        statement.bind(value);
    return statement.run();
}

bool TableSession::update(const QVariantList& values, const RowFilter& where)
{
    if (!m_ready || values.size() != m_schema.columns().size() || !validFilter(where))
        return false;
    QStringList assignments;
    for (const TableSchema::Column& column : m_schema.columns())
        assignments.append(column.name + QStringLiteral(" = ?"));
    SqliteStatement statement(m_database,
        QStringLiteral("UPDATE ") + m_schema.tableName() + QStringLiteral(" SET ")
            + assignments.join(QStringLiteral(", ")) + whereClause(where));
    for (const QVariant& value : values)
        statement.bind(value);
    // The SET values are bound before the WHERE values, matching their order in the statement
    // text.
    bindFilter(statement, where);
    return statement.run();
}

bool TableSession::remove(const std::optional<RowFilter>& where)
{
    if (!m_ready || !validFilter(where))
        return false;
    // With no filter the DELETE has no WHERE clause and empties the table.
    SqliteStatement statement(m_database, QStringLiteral("DELETE FROM ") + m_schema.tableName() + whereClause(where));
    bindFilter(statement, where);
    return statement.run();
}

} // namespace moxsdk
