#pragma once

#include "ReaderMoxSDK/core/db/RowQuery.h"
#include "ReaderMoxSDK/core/db/SqliteDatabase.h"
#include "ReaderMoxSDK/core/db/TableSchema.h"

#include <QList>
#include <QVariantList>

#include <mutex>
#include <optional>

namespace moxsdk {

class SqliteStatement;

// Access to one row type's table. A session holds the store's single permit
// for its whole life, so every table call in the process runs one at a time;
// it opens the database (creating file and table on first use) and closes it
// when it ends. Do not open a second session while holding one.
//
// Rows travel as column values in the schema's order. Column names in
// queries must be the schema's own; anything else makes the call fail.
class TableSession {
public:
    explicit TableSession(const TableSchema& schema);

    TableSession(const TableSession&) = delete;
    TableSession& operator=(const TableSession&) = delete;

    bool isOpen() const { return m_ready; }
    SqliteDatabase& database() { return m_database; }

    std::optional<QList<QVariantList>> select(const RowQuery& query);
    bool insert(const QVariantList& values);
    bool update(const QVariantList& values, const RowFilter& where);
    bool remove(const std::optional<RowFilter>& where);

private:
    bool prepareTable();
    bool validFilter(const std::optional<RowFilter>& where) const;
    QString whereClause(const std::optional<RowFilter>& where) const;
    static void bindFilter(SqliteStatement& statement, const std::optional<RowFilter>& where);

    const TableSchema& m_schema;
    std::unique_lock<std::mutex> m_permit;
    // Whether this session creates the database file.
    bool m_creatingFile = false;
    SqliteDatabase m_database;
    bool m_ready = false;
};

} // namespace moxsdk
