/*
 * Lists the browse history kept in the database and opens a book's detail page when it is tapped.
 * loadView builds a white view filled by the table, and viewDidLoad adds the clear button and
 * wires up the table. viewWillAppear reads the history again each time, so the list reflects
 * reading done elsewhere. An empty view replaces the list whenever there are no rows. Shown and
 * selected rows are reported to BookAnalytics.
 */
#include "ReaderMoxSDK/books/shelf/BookHistoryViewController.h"

#include "ReaderMoxSDK/books/shelf/BookHistoryCell.h"

#include "ReaderMoxSDK/core/analytics/BookAnalytics.h"
#include "ReaderMoxSDK/core/db/ObjectTable.h"
#include "ReaderMoxSDK/core/db/WCDBManager.h"
#include "ReaderMoxSDK/core/route/QHRoute.h"
#include "ReaderMoxSDK/core/screens/SpaceViews.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"

#include "ReaderMoxSDK/platform/text/SystemFont.h"
#include "ReaderMoxSDK/platform/ui/BarButtonItem.h"
#include "ReaderMoxSDK/platform/ui/NavigationItem.h"
#include "ReaderMoxSDK/platform/ui/list/TableView.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"

#include <QLabel>
#include <QVBoxLayout>

namespace moxsdk {

BookHistoryViewController::BookHistoryViewController(QObject* parent)
    : BaseViewController(parent)
{
}

void BookHistoryViewController::loadView()
{
    auto* view = new QWidget;
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, Qt::white);
    view->setPalette(palette);
    m_historyTv = new TableView(view);
    m_historyTv->setObjectName(QStringLiteral("historyTv"));
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_historyTv);
    setView(view);
}

void BookHistoryViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("浏览历史"));
    m_clearButton = new Button;
    m_clearButton->setObjectName(QStringLiteral("clearButton"));
    m_clearButton->setFixedSize(40, 40);
    m_clearButton->setTitle(QStringLiteral("清空"), Button::State::Normal);
    m_clearButton->setTitle(QStringLiteral("清空"), Button::State::Highlighted);
    m_clearButton->setFont(systemFont(14));
    m_clearButton->setTitleColor(kColor4A, Button::State::Normal);
    m_clearButton->setTitleColor(kColor4A, Button::State::Highlighted);
    connect(m_clearButton, &Button::clicked, this, &BookHistoryViewController::clearAction);
    navigationItem()->setRightBarButtonItem(new BarButtonItem(m_clearButton));

    m_historyTv->setRowHeight(kRowHeight);
    m_historyTv->registerClass<BookHistoryCell>();
    m_historyTv->setDataSource(this);
    m_historyTv->setDelegate(this);
}

void BookHistoryViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // A failed read (nullopt) is treated as an empty history, which brings up the empty view.
    m_histories = WCDBManager::selectHistory().value_or(QList<BrowseHistory>());
    m_historyTv->reloadData();
    // Any earlier empty view is hidden first, so it does not cover rows that now exist.
    hideSpaceView(view());
    if (m_histories.isEmpty())
        showEmptyView(view(), kEmptyTitle);
}

void BookHistoryViewController::clearAction()
{
    // The list is cleared before reloadData, so numberOfRows returns 0. The result of the database
    // removal is not checked, and the empty view is shown either way.
    m_histories.clear();
    ObjectTable<BrowseHistory>().removeAll();
    m_historyTv->reloadData();
    showEmptyView(view(), kEmptyTitle);
}

int BookHistoryViewController::numberOfRows(TableView*, int)
{
    return int(m_histories.size());
}

TableViewCell* BookHistoryViewController::cellForRow(TableView* tableView, const IndexPath& indexPath)
{
    auto* cell = tableView->dequeueReusableCell<BookHistoryCell>();
    // If there is no cell or the row is out of range, the cell is returned unfilled.
    if (!cell || indexPath.row < 0 || indexPath.row >= m_histories.size())
        return cell;
    const BrowseHistory& history = m_histories.at(indexPath.row);
    cell->lbBookName()->setText(history.bookName);
    // The cell gets a model holding only the history's id and name. The analytics calls below pass
    // std::nullopt instead of a model of their own.
    BookListModel book;
    book.bookId = history.bookId;
    book.bookName = history.bookName;
    BookAnalytics::setStatBookModel(cell, book);
    return cell;
}

void BookHistoryViewController::willDisplayCell(TableView*, TableViewCell* cell, const IndexPath& indexPath)
{
    BookAnalytics::stat(cell, this, indexPath, BookAnalytics::kShowBook, std::nullopt);
}

void BookHistoryViewController::didSelectRow(TableView* tableView, const IndexPath& indexPath)
{
    // Rows outside the list are ignored, so nothing is reported or opened for them.
    if (indexPath.row < 0 || indexPath.row >= m_histories.size())
        return;
    // The selection is reported before the route opens the book.
    BookAnalytics::statDidSelect(tableView->cellForRow(indexPath), this, indexPath, std::nullopt);
    QHRoute::open(m_histories.at(indexPath.row).bookId);
}

} // namespace moxsdk
