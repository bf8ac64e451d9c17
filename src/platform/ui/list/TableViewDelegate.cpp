/*
 * Supplies the default row height: the table's fixed rowHeight, which rows use unless a delegate
 * overrides it.
 */
#include "ReaderMoxSDK/platform/ui/list/TableViewDelegate.h"

#include "ReaderMoxSDK/platform/ui/list/TableView.h"

namespace moxsdk {

qreal TableViewDelegate::heightForRow(TableView* tableView, const IndexPath& indexPath)
{
    return tableView->rowHeight();
}

} // namespace moxsdk
