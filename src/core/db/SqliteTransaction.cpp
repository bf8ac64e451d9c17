/*
 * Ties a SQLite write transaction to the object's lifetime: construction begins it, and the
 * destructor rolls it back unless commit() succeeded.
 */
#include "ReaderMoxSDK/core/db/SqliteTransaction.h"

#include "ReaderMoxSDK/core/db/SqliteDatabase.h"

namespace moxsdk {

// BEGIN IMMEDIATE takes the write lock at once. If that fails, the object stays inactive and
// commit() returns false.
SqliteTransaction::SqliteTransaction(SqliteDatabase& database)
    : m_database(database)
    , m_active(database.execute("BEGIN IMMEDIATE"))
{
}

SqliteTransaction::~SqliteTransaction()
{
    if (m_active)
        m_database.execute("ROLLBACK");
}

bool SqliteTransaction::commit()
{
    // A failed COMMIT leaves m_active true, so the destructor still issues ROLLBACK.
    if (!m_active || !m_database.execute("COMMIT"))
        return false;
    m_active = false;
    return true;
}

} // namespace moxsdk
