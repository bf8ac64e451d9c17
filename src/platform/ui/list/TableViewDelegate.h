#pragma once

#include "ReaderMoxSDK/platform/foundation/IndexPath.h"

namespace moxsdk {

class ReusableView;
class TableView;
class TableViewCell;

// Sizes, supplementary views and user actions of a table; every message has
// a default, so a delegate overrides only what it needs.
class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;

    // The table's rowHeight by default; TableView::automaticDimension asks
    // the cell for its height at the table's width.
    virtual qreal heightForRow(TableView* tableView, const IndexPath& indexPath);
    virtual qreal heightForHeader(TableView* tableView, int section) { return 0; }
    virtual qreal heightForFooter(TableView* tableView, int section) { return 0; }
    virtual ReusableView* viewForHeader(TableView* tableView, int section) { return nullptr; }
    virtual ReusableView* viewForFooter(TableView* tableView, int section) { return nullptr; }

    virtual void willDisplayCell(TableView* tableView, TableViewCell* cell, const IndexPath& indexPath) { }
    virtual void didSelectRow(TableView* tableView, const IndexPath& indexPath) { }
    virtual void didDeselectRow(TableView* tableView, const IndexPath& indexPath) { }
    virtual void didScroll(TableView* tableView) { }
};

} // namespace moxsdk
