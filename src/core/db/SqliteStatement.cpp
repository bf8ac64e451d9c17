/*
 * Wraps one prepared SQLite statement. The constructor prepares the text, bind() fills parameters
 * left to right, step() walks result rows and column() reads the current row. Any failure
 * finalizes the statement and nulls the pointer, which is the only error state. Every later call
 * checks that pointer and does nothing, and succeeded() reads it. All parameters must be bound
 * before the first step.
 */
#include "ReaderMoxSDK/core/db/SqliteStatement.h"

#include "ReaderMoxSDK/core/db/SqliteDatabase.h"

#include "ReaderMoxSDK/platform/foundation/Log.h"

#include <sqlite3.h>

namespace moxsdk {

SqliteStatement::SqliteStatement(const SqliteDatabase& database, const QString& sql)
{
    // A closed database leaves the statement null from the start, so every later call is a no-op
    // and succeeded() is false.
    if (!database.isOpen())
        return;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(database.handle(), text.constData(), int(text.size()), &m_statement, nullptr) != SQLITE_OK) {
        MOX_PRINT(QStringLiteral("prepare failed: ") + QString::fromUtf8(sqlite3_errmsg(database.handle())));
        // Finalizing a null pointer does nothing, so this line covers both a prepare that returned
        // nothing and one that left a statement behind.
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
    }
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_statement);
}

void SqliteStatement::fail(const char* stage)
{
    MOX_PRINT(QString::fromUtf8(stage) + QStringLiteral(" failed: ")
        + QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(m_statement))));
    // From here on step() and succeeded() return false, which ends any loop over rows.
    sqlite3_finalize(m_statement);
    m_statement = nullptr;
}

void SqliteStatement::bind(const QVariant& value)
{
    if (!m_statement)
        return;
    // The counter advances even when the bind fails, but after a failure the statement is gone
    // anyway.
    const int index = m_nextParameter++;
    int result = SQLITE_OK;
    // The dispatch follows the variant's type. A QVariant holding the int 5 falls to default and
    // binds 5 as int64, and a null QVariant binds NULL.
    switch (value.typeId()) {
    case QMetaType::QString: {
        const QByteArray text = value.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because the local
        // QByteArray is destroyed at the end of this case.
        result = sqlite3_bind_text(m_statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        break;
    }
    case QMetaType::Double:
    case QMetaType::Float:
        result = sqlite3_bind_double(m_statement, index, value.toDouble());
        break;
    case QMetaType::Bool:
        // A bool is stored as the integer 0 or 1, and the Boolean column kind reads any nonzero
        // value back as true.
        result = sqlite3_bind_int64(m_statement, index, value.toBool() ? 1 : 0);
        break;
    case QMetaType::UnknownType:
        result = sqlite3_bind_null(m_statement, index);
        break;
    default:
        result = sqlite3_bind_int64(m_statement, index, value.toLongLong());
        break;
    }
    if (result != SQLITE_OK)
        fail("bind");
}

bool SqliteStatement::step()
{
    if (!m_statement)
        return false;
    const int result = sqlite3_step(m_statement);
    // SQLITE_DONE is a clean end. The call returns false but keeps the statement alive, so
    // succeeded() stays true.
    if (result == SQLITE_ROW)
        return true;
    if (result != SQLITE_DONE)
        fail("step");
    return false;
}

bool SqliteStatement::run()
{
    // Result rows are discarded, so this suits statements whose rows are not read.
    while (step()) { }
    return succeeded();
}

QVariant SqliteStatement::column(int index, ColumnKind kind) const
{
    if (!m_statement)
        return {};
    switch (kind) {
    case ColumnKind::Integer:
        // The caller's kind decides the conversion, not the value's stored type.
        return QVariant::fromValue<qint64>(sqlite3_column_int64(m_statement, index));
    case ColumnKind::Boolean:
        return sqlite3_column_int64(m_statement, index) != 0;
    case ColumnKind::Double:
        return sqlite3_column_double(m_statement, index);
    case ColumnKind::Text: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, index));
        const int size = sqlite3_column_bytes(m_statement, index);
        // A NULL column gives a null pointer, which is returned as an empty QString.
        return text ? QString::fromUtf8(text, size) : QString();
    }
    }
    return {};
}

} // namespace moxsdk
