/*
 * Opens a SQLite file for reading and writing, creating it if it is missing, and runs fixed
 * statement text on it. A failed open leaves the handle null, so isOpen() reports false and
 * execute() returns false.
 */
#include "ReaderMoxSDK/core/db/SqliteDatabase.h"

#include "ReaderMoxSDK/platform/foundation/Log.h"

#include <sqlite3.h>

namespace moxsdk {

SqliteDatabase::SqliteDatabase(const QString& path)
{
    sqlite3* handle = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.toUtf8().constData(), &handle, flags, nullptr) != SQLITE_OK) {
        MOX_PRINT(QStringLiteral("cannot open database: ") + QString::fromUtf8(sqlite3_errmsg(handle)));
        // sqlite3_open_v2 can hand back a handle even when it fails, so that handle is closed here
        // before giving up.
        sqlite3_close(handle);
        return;
    }
    // A locked database is retried for up to 2000 ms before a statement reports busy.
    sqlite3_busy_timeout(handle, 2000);
    m_handle = handle;
}

SqliteDatabase::~SqliteDatabase()
{
    // sqlite3_close accepts a null handle, so a failed open needs no check here.
    sqlite3_close(m_handle);
}

bool SqliteDatabase::execute(const char* sql)
{
    if (!m_handle)
        return false;
    char* error = nullptr;
    if (sqlite3_exec(m_handle, sql, nullptr, nullptr, &error) == SQLITE_OK)
        return true;
    MOX_PRINT(QStringLiteral("statement failed: ") + QString::fromUtf8(error));
    sqlite3_free(error);
    return false;
}

} // namespace moxsdk
