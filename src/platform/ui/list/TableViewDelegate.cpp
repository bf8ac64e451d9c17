#include "TableViewDelegate.h"

#include "TableView.h"

qreal TableViewDelegate::heightForRow(TableView* tableView, const IndexPath& indexPath)
{
    return tableView->rowHeight();
}
