#pragma once

#include <QString>

struct sqlite3;

namespace moxsdk {

// One open SQLite connection, closed when the object goes.
class SqliteDatabase {
public:
    explicit SqliteDatabase(const QString& path);
    ~SqliteDatabase();

    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    bool isOpen() const { return m_handle != nullptr; }
    sqlite3* handle() const { return m_handle; }

    // Runs fixed statement text without parameters. Never pass outside input.
    bool execute(const char* sql);

private:
    sqlite3* m_handle = nullptr;
};

} // namespace moxsdk
