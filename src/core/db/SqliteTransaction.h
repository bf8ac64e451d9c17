#pragma once

namespace moxsdk {

class SqliteDatabase;

// A write transaction that rolls back when it goes out of scope uncommitted,
// so an early return or a failed step leaves the database as it was.
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteDatabase& database);
    ~SqliteTransaction();

    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    bool isActive() const { return m_active; }
    bool commit();

private:
    SqliteDatabase& m_database;
    bool m_active = false;
};

} // namespace moxsdk
