#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace moxsdk {

// "column = value" on integer columns, all of them holding; the values are
// always bound as parameters, never pasted into the statement.
struct RowFilter {
    struct Condition {
        QString column;
        qint64 value = 0;
    };

    RowFilter(QString column, qint64 value)
        : conditions { { std::move(column), value } }
    {
    }

    // This filter narrowed by one more condition.
    RowFilter alsoWhere(QString column, qint64 value) const
    {
        RowFilter narrowed = *this;
        narrowed.conditions.append({ std::move(column), value });
        return narrowed;
    }

    QList<Condition> conditions;
};

struct RowOrder {
    QString column;
    Qt::SortOrder order = Qt::AscendingOrder;
};

struct RowQuery {
    std::optional<RowFilter> where = std::nullopt;
    std::optional<RowOrder> orderBy = std::nullopt;
    std::optional<int> limit = std::nullopt;
};

} // namespace moxsdk
