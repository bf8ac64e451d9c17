#pragma once

#include "ReaderMoxSDK/core/db/ColumnKind.h"

#include <QList>
#include <QMetaProperty>
#include <QString>

namespace moxsdk {

// A row type's table, read from its meta-object: a Q_GADGET with one
// Q_PROPERTY per column (qint64, bool, double or QString) and the class
// infos "table", "version" and, optionally, "unique" (a column that holds
// each value once).
class TableSchema {
public:
    struct Column {
        QString name;
        ColumnKind kind;
        QMetaProperty property;
    };

    explicit TableSchema(const QMetaObject& meta);

    const QString& tableName() const { return m_tableName; }
    const QList<Column>& columns() const { return m_columns; }
    bool hasColumn(const QString& name) const;

    // "ReaderMoxSDK.<class>_v<version>.sqlite", in the tables folder under
    // the caches folder.
    QString databasePath() const;
    // Database files of the same row type with another schema version,
    // newest version first.
    QStringList earlierDatabasePaths() const;
    QString createTableStatement() const;
    // Empty when the row type declares no unique column.
    QString createUniqueIndexStatement() const;

private:
    QString tablesFolder() const;

    QString m_className;
    QString m_tableName;
    QString m_version;
    QString m_uniqueColumn;
    QList<Column> m_columns;
};

} // namespace moxsdk
