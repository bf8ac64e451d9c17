#pragma once

#include "ReaderMoxSDK/core/db/TableSession.h"

namespace moxsdk {

// Typed access to the table of a row type (see TableSchema for what a row
// type declares). One ObjectTable is one session: it holds the store's permit
// until it goes, so keep it short-lived and never nest two.
template <typename Row>
class ObjectTable {
public:
    static const TableSchema& schema()
    {
        static const TableSchema tableSchema(Row::staticMetaObject);
        return tableSchema;
    }

    ObjectTable()
        : m_session(schema())
    {
    }

    bool isOpen() const { return m_session.isOpen(); }
    SqliteDatabase& database() { return m_session.database(); }

    // Nothing when the table cannot be read.
    std::optional<QList<Row>> select(const RowQuery& query = {})
    {
        const auto found = m_session.select(query);
        if (!found)
            return std::nullopt;
        QList<Row> rows;
        rows.reserve(found->size());
        for (const QVariantList& values : *found)
            rows.append(fromValues(values));
        return rows;
    }

    bool insert(const Row& row) { return m_session.insert(values(row)); }
    bool update(const Row& row, const RowFilter& where) { return m_session.update(values(row), where); }
    bool remove(const RowFilter& where) { return m_session.remove(where); }
    bool removeAll() { return m_session.remove(std::nullopt); }

private:
    static QVariantList values(const Row& row)
    {
        QVariantList result;
        for (const TableSchema::Column& column : schema().columns())
            result.append(column.property.readOnGadget(&row));
        return result;
    }

    static Row fromValues(const QVariantList& values)
    {
        Row row;
        const auto& columns = schema().columns();
        for (int i = 0; i < columns.size() && i < values.size(); ++i)
            columns[i].property.writeOnGadget(&row, values[i]);
        return row;
    }

    TableSession m_session;
};

} // namespace moxsdk
