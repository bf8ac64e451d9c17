#pragma once

#include "ReaderMoxSDK/platform/foundation/IndexPath.h"

namespace moxsdk {

class TableView;
class TableViewCell;

// What a table shows. Usually a screen; the table holds it weakly.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    virtual int numberOfSections(TableView* tableView) { return 1; }
    virtual int numberOfRows(TableView* tableView, int section) = 0;
    // Usually a dequeued cell; null leaves the row empty.
    virtual TableViewCell* cellForRow(TableView* tableView, const IndexPath& indexPath) = 0;
};

} // namespace moxsdk
