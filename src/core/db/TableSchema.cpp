/*
 * Derives a table description from a Qt meta-object. Class infos give the table name, version and
 * unique column, and each property the class itself declares becomes a column whose SQL type
 * follows its meta type. From these it builds the CREATE TABLE and unique-index statements and the
 * file names in the caches folder, both the current version's and those of other versions found on
 * disk. The file name contains class name and version, so a new version opens a new file.
 */
#include "ReaderMoxSDK/core/db/TableSchema.h"

#include "ReaderMoxSDK/platform/foundation/ClassNameProtocol.h"
#include "ReaderMoxSDK/platform/foundation/FileSystemPaths.h"

#include <QDir>

namespace moxsdk {

namespace {

const char* const kTablesFolder = "MoxSdkTables";

QString classInfo(const QMetaObject& meta, const char* name)
{
    const int index = meta.indexOfClassInfo(name);
    // A missing class info gives an empty string. An empty table name later makes TableSession
    // refuse to prepare the table.
    return index < 0 ? QString() : QString::fromUtf8(meta.classInfo(index).value());
}

ColumnKind kindOf(const QMetaProperty& property)
{
    // Any type other than bool, double or QString is stored as an integer. Both int and qint64
    // land here, and both read back as qint64.
    switch (property.typeId()) {
    case QMetaType::Bool:
        return ColumnKind::Boolean;
    case QMetaType::Double:
        return ColumnKind::Double;
    case QMetaType::QString:
        return ColumnKind::Text;
    default:
        return ColumnKind::Integer;
    }
}

QString declaration(const TableSchema::Column& column)
{
    switch (column.kind) {
    case ColumnKind::Integer:
    case ColumnKind::Boolean:
        // Defaults fill columns that an insert or a carried-over row leaves out: 0 for integer and
        // boolean, 0.0 for double, NULL for text.
        return column.name + QStringLiteral(" INTERGER DEFAULT 0");
    case ColumnKind::Double:
        return column.name + QStringLiteral(" DOUBLE DEFAULT 0.0");
    case ColumnKind::Text:
        return column.name + QStringLiteral(" TEXT DEFAULT NULL");
    }
    return column.name;
}

} // namespace

TableSchema::TableSchema(const QMetaObject& meta)
    : m_className(ClassNameProtocol::className(meta))
    , m_tableName(classInfo(meta, "table"))
    , m_version(classInfo(meta, "version"))
    , m_uniqueColumn(classInfo(meta, "unique"))
{
    // propertyOffset skips properties inherited from a base meta-object, so only the class's own
    // properties become columns, in declaration order.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        m_columns.append({ QString::fromUtf8(property.name()), kindOf(property), property });
    }
}

bool TableSchema::hasColumn(const QString& name) const
{
    return std::any_of(m_columns.cbegin(), m_columns.cend(), [&](const Column& column) { return column.name == name; });
}

QString TableSchema::tablesFolder() const
{
    const QString folder = FileSystemPaths::childPath(FileSystemPaths::caches(), QString::fromUtf8(kTablesFolder));
    // The folder is created if missing on every call, so opening a file in it does not fail for
    // lack of a directory.
    QDir().mkpath(folder);
    return folder;
}

QString TableSchema::databasePath() const
{
    return FileSystemPaths::childPath(tablesFolder(),
        QStringLiteral("ReaderMoxSDK.") + m_className + QStringLiteral("_v") + m_version + QStringLiteral(".sqlite"));
}

QStringList TableSchema::earlierDatabasePaths() const
{
    const QString prefix = QStringLiteral("ReaderMoxSDK.") + m_className + QStringLiteral("_v");
    const QString suffix = QStringLiteral(".sqlite");
    const QDir folder(tablesFolder());
    QList<std::pair<qint64, QString>> found;
    for (const QString& name : folder.entryList({ prefix + QStringLiteral("*") + suffix }, QDir::Files)) {
        bool isNumber = false;
        // For class Foo the prefix is "ReaderMoxSDK.Foo_v", so "ReaderMoxSDK.Foo_v3.sqlite" leaves
        // "3". A middle part that is not a number, such as "3b", is skipped.
        const qint64 version = name.mid(prefix.size(), name.size() - prefix.size() - suffix.size()).toLongLong(&isNumber);
        // The file of the current version is left out; versions above and below it are both kept.
        if (isNumber && QString::number(version) != m_version)
            found.append({ version, folder.filePath(name) });
    }
    // The versions are sorted descending, so 2, 5, 3 becomes 5, 3, 2.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QStringList paths;
    for (const auto& entry : found)
        paths.append(entry.second);
    return paths;
}

QString TableSchema::createTableStatement() const
{
    // The _id key comes before the property columns. It is not in m_columns, so hasColumn rejects
    // it and migration never copies it.
    QStringList parts { QStringLiteral("_id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT") };
    for (const Column& column : m_columns)
        parts.append(declaration(column));
    return QStringLiteral("CREATE TABLE IF NOT EXISTS ") + m_tableName + QStringLiteral("(") + parts.join(QStringLiteral(", "))
        + QStringLiteral(")");
}

QString TableSchema::createUniqueIndexStatement() const
{
    // The result is also empty when the unique name is not one of the columns, so no index is
    // created then.
    if (m_uniqueColumn.isEmpty() || !hasColumn(m_uniqueColumn))
        return {};
    // Table shelf with unique column bookId yields an index named shelf_bookId.
    return QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS ") + m_tableName + QLatin1Char('_') + m_uniqueColumn
        + QStringLiteral(" ON ") + m_tableName + QLatin1Char('(') + m_uniqueColumn + QLatin1Char(')');
}

} // namespace moxsdk
