#pragma once

#include "ReaderMoxSDK/core/db/ColumnKind.h"

#include <QString>
#include <QVariant>

struct sqlite3_stmt;

namespace moxsdk {

class SqliteDatabase;

// A prepared statement. After the first error (prepare, bind or step) it goes
// inert: further calls do nothing and succeeded() stays false.
class SqliteStatement {
public:
    SqliteStatement(const SqliteDatabase& database, const QString& sql);
    ~SqliteStatement();

    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Binds the next parameter (first call binds parameter 1).
    void bind(const QVariant& value);
    // Advances to the next row; false at the end or on error.
    bool step();
    // Steps until the statement is done; whether it ran without error.
    bool run();

    QVariant column(int index, ColumnKind kind) const;
    bool succeeded() const { return m_statement != nullptr; }

private:
    void fail(const char* stage);

    sqlite3_stmt* m_statement = nullptr;
    int m_nextParameter = 1;
};

} // namespace moxsdk
