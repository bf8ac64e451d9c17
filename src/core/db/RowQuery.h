#pragma once

#include <QString>

#include <optional>

// "column = value" on an integer column; the value is always bound as a
// parameter, never pasted into the statement.
struct RowFilter {
    QString column;
    qint64 value = 0;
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
