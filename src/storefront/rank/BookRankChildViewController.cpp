/*
 * Drives one audience's rank page: a fixed-width billboard table on the left and a paged book
 * table on the right. Both tables are served by this controller, which tells them apart by
 * pointer. viewDidLoad wires a PagedListLoader and asks for billboards. Once they arrive,
 * switchFixedLocation picks one and sendSwitchChannel asks the loader for its first page, using
 * the billboard id as a string state key. The request and page handlers turn that key back into an
 * id, so pages land in m_booklists and in the matching billboard's cache. Choosing a billboard
 * later shows its cached first page through showState, or loads the page when none is cached.
 */
#include "ReaderMoxSDK/storefront/rank/BookRankChildViewController.h"

#include "ReaderMoxSDK/storefront/rank/BookRankCategoryCell.h"
#include "ReaderMoxSDK/storefront/rank/BookRankCell.h"
#include "ReaderMoxSDK/storefront/rank/RankSelection.h"

#include "ReaderMoxSDK/core/analytics/BookAnalytics.h"
#include "ReaderMoxSDK/core/network/NetWorkManger.h"
#include "ReaderMoxSDK/core/network/requests/RequestRankList.h"
#include "ReaderMoxSDK/core/network/requests/RequestRankWorksList.h"
#include "ReaderMoxSDK/core/route/QHRoute.h"
#include "ReaderMoxSDK/core/screens/ListDecoding.h"
#include "ReaderMoxSDK/core/screens/PagedListLoader.h"
#include "ReaderMoxSDK/core/screens/SpaceViews.h"

#include "ReaderMoxSDK/platform/ui/list/TableView.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace moxsdk {

BookRankChildViewController::BookRankChildViewController(QObject* parent)
    : BaseViewController(parent)
{
}

BookRankChildViewController::~BookRankChildViewController() = default;

// The book table sits inside m_containerView, which is also the loader's placeholder view. Empty
// and failure views therefore cover only the book side, and the billboard column stays usable.
void BookRankChildViewController::loadView()
{
    auto* view = new QWidget;
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, Qt::white);
    view->setPalette(palette);
    auto* layout = new QHBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_rankTv = new TableView(view);
    m_rankTv->setObjectName(QStringLiteral("rankTv"));
    m_rankTv->setFrameShape(QFrame::NoFrame);
    m_rankTv->setFixedWidth(kBillboardColumnWidth);
    layout->addWidget(m_rankTv);
    m_containerView = new QWidget(view);
    m_containerView->setObjectName(QStringLiteral("containerView"));
    auto* container = new QVBoxLayout(m_containerView);
    container->setContentsMargins(0, 0, 0, 0);
    m_bookTv = new TableView(m_containerView);
    m_bookTv->setObjectName(QStringLiteral("bookTv"));
    m_bookTv->setFrameShape(QFrame::NoFrame);
    container->addWidget(m_bookTv);
    layout->addWidget(m_containerView, 1);
    setView(view);
}

void BookRankChildViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    m_rankTv->registerClass<BookRankCategoryCell>();
    m_bookTv->registerClass<BookRankCell>();
    for (TableView* table : { m_rankTv.get(), m_bookTv.get() }) {
        table->setDataSource(this);
        table->setDelegate(this);
    }
    m_loader = new PagedListLoader(this);
    m_loader->setRequest([this](const PageRequest& request, PagedListLoader::Completion completion) {
        // The billboard is the one the request is for, not the one chosen
        // when the answer comes.
        NetWorkManger::request(RequestRankWorksList(request.stateKey.toLongLong(), request.pageNum), view(),
            request.isRefresh, std::move(completion));
    });
    // Each page is decoded from the answer's items list and handed, with its request, to
    // showBooks.
    m_loader->setPageHandlers<BookListModel>(
        [](const ResponData& respon) { return ListDecoding::decodeList<BookListModel>(respon, QLatin1String("items")); },
        [this](const QList<BookListModel>& books, const PageRequest& request) { showBooks(books, request); });
    m_loader->setPlaceholderView(m_containerView);
    // Rows count only while they are the selected billboard's: a billboard
    // whose first page failed gets the failure view, never the former
    // billboard's rows under its highlight.
    m_loader->setHasContent([this] { return m_loader->isStateShown() && !m_booklists.isEmpty(); });
    m_loader->attach(m_bookTv);
    // A failed load hides the book table only when the current billboard has no rows to show, so
    // the failure view stands alone in the container.
    connect(m_loader, &PagedListLoader::loadFailed, this, [this] {
        if (!m_loader->hasContent())
            m_bookTv->hide();
    });
    requestBillboards();
}

// Runs the choice again on every appearance, so a selection stored through RankSelection while the
// page was away gets applied. Before billboards arrive it returns at once.
void BookRankChildViewController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    switchFixedLocation();
}

// Page 0 is reported to analytics as 男生 and any other page as 女生.
QString BookRankChildViewController::audience() const
{
    return m_pageIndex == 0 ? QStringLiteral("男生") : QStringLiteral("女生");
}

void BookRankChildViewController::requestBillboards()
{
    // Each call bumps the sequence, and an answer is used only if the controller still exists and
    // no newer request was made. The request numbers audiences from 1, so page 0 asks for 1.
    const quint64 sequence = ++m_billboardSequence;
    const QPointer<BookRankChildViewController> self(this);
    NetWorkManger::request(RequestRankList(m_pageIndex + 1), view(), false, [self, sequence](const ResponData& respon) {
        if (!self || sequence != self->m_billboardSequence)
            return;
        // A failure and an answer that is no list of billboards both offer a retry.
        const std::optional<QList<BillBoard>> billboards = ListDecoding::decodeList<BillBoard>(respon);
        if (!billboards) {
            showFaildView(self->view(), SpaceView::PositionType::center(0), [self](QPushButton*) {
                if (self)
                    self->requestBillboards();
            });
            return;
        }
        self->showBillboards(*billboards);
    });
}

void BookRankChildViewController::showBillboards(const QList<BillBoard>& billboards)
{
    // An empty list shows the empty view and never selects anything.
    if (billboards.isEmpty()) {
        showEmptyView(view(), QStringLiteral("暂无数据~"));
        return;
    }
    m_billboards.append(billboards);
    m_rankTv->reloadData();
    switchFixedLocation();
}

std::optional<BillBoard> BookRankChildViewController::selectedBillBoard() const
{
    // There is no billboard before the first select, or when the index is out of range.
    if (!m_hasSelection || m_selectedIndex < 0 || m_selectedIndex >= m_billboards.size())
        return std::nullopt;
    return m_billboards.at(m_selectedIndex);
}

void BookRankChildViewController::select(int row)
{
    m_selectedIndex = row;
    m_hasSelection = true;
    // Reloading the column moves the highlight, which cellForRow derives from m_selectedIndex.
    m_rankTv->reloadData();
}

void BookRankChildViewController::switchFixedLocation()
{
    if (m_billboards.isEmpty())
        return;
    // A stored selection wins once. Its billboard id is looked up, falling back to row 0 when it
    // carries no id or the id is not listed, and it is then cleared so later appearances keep the
    // current choice.
    if (const std::optional<QString> selection = RankSelection::stored()) {
        const std::optional<qint64> wanted = RankSelection::billboardId(*selection);
        int row = 0;
        for (int i = 0; wanted && i < m_billboards.size(); ++i) {
            if (m_billboards.at(i).id == *wanted) {
                row = i;
                break;
            }
        }
        select(row);
        sendSwitchChannel();
        RankSelection::clear();
        return;
    }
    // Without a stored selection, a page that already shows books is left as it is. Otherwise the
    // first billboard is chosen if none is, and its books are requested.
    if (!m_booklists.isEmpty())
        return;
    if (!m_hasSelection)
        select(0);
    sendSwitchChannel();
}

void BookRankChildViewController::sendSwitchChannel()
{
    const std::optional<BillBoard> billboard = selectedBillBoard();
    // With no selection the state key is 0.
    m_loader->loadState(stateKey(billboard ? billboard->id : 0));
}

void BookRankChildViewController::refreshData()
{
    m_loader->refresh();
}

void BookRankChildViewController::loadMoreData()
{
    m_loader->loadMore();
}

void BookRankChildViewController::showBooks(const QList<BookListModel>& books, const PageRequest& request)
{
    m_bookTv->show();
    // A first page replaces the rows and becomes the cache of each billboard with the requested
    // id; later pages are appended. Only a non-empty first page scrolls back to the top.
    if (request.isFirstPage()) {
        m_booklists = books;
        // The page is the cache of the billboard it was asked for.
        const qint64 billboardId = request.stateKey.toLongLong();
        for (BillBoard& billboard : m_billboards) {
            if (billboard.id == billboardId)
                billboard.bookList = books;
        }
    } else {
        m_booklists.append(books);
    }
    m_bookTv->reloadData();
    if (request.isFirstPage() && !m_booklists.isEmpty())
        m_bookTv->scrollToRow({ 0, 0 }, TableView::ScrollPosition::Top, false);
}

void BookRankChildViewController::chooseBillboard(int row)
{
    select(row);
    const BillBoard& billboard = m_billboards.at(row);
    // A billboard with no cached page is loaded from the service instead.
    if (billboard.bookList.isEmpty()) {
        sendSwitchChannel();
        return;
    }
    // The billboard's last first page shows at once; a page still coming for
    // the former billboard is dropped.
    m_booklists = billboard.bookList;
    // Tells the loader which billboard's rows are now shown and how many there are.
    m_loader->showState(stateKey(billboard.id), int(m_booklists.size()));
    m_bookTv->show();
    m_bookTv->reloadData();
    m_bookTv->scrollToRow({ 0, 0 }, TableView::ScrollPosition::Top, false);
}

int BookRankChildViewController::numberOfRows(TableView* tableView, int)
{
    // Both tables share these callbacks; the billboard column is recognised by pointer.
    return int(tableView == m_rankTv ? m_billboards.size() : m_booklists.size());
}

TableViewCell* BookRankChildViewController::cellForRow(TableView* tableView, const IndexPath& indexPath)
{
    const int row = indexPath.row;
    if (tableView == m_rankTv) {
        auto* cell = tableView->dequeueReusableCell<BookRankCategoryCell>();
        // No row is highlighted before a selection exists.
        cell->setChosen(m_hasSelection && row == m_selectedIndex);
        cell->setBillBoard(m_billboards.value(row));
        return cell;
    }
    auto* cell = tableView->dequeueReusableCell<BookRankCell>();
    cell->setRow(row);
    cell->setBooklist(m_booklists.value(row));
    // Book cells are tagged with the page name and the audience for analytics.
    BookAnalytics::setStatPage(cell, QStringLiteral("榜单"));
    BookAnalytics::setStatModule(cell, audience());
    return cell;
}

qreal BookRankChildViewController::heightForRow(TableView* tableView, const IndexPath&)
{
    return tableView == m_rankTv ? kBillboardRowHeight : kBookRowHeight;
}

void BookRankChildViewController::willDisplayCell(TableView* tableView, TableViewCell* cell, const IndexPath& indexPath)
{
    // Only book rows are counted as shown.
    if (tableView == m_bookTv)
        BookAnalytics::stat(cell, this, indexPath, BookAnalytics::kShowBook, std::nullopt);
}

void BookRankChildViewController::didSelectRow(TableView* tableView, const IndexPath& indexPath)
{
    const int row = indexPath.row;
    if (tableView == m_rankTv) {
        // Billboard taps within range switch billboards; book taps within range record the tap and
        // then open the book by its id.
        if (row >= 0 && row < m_billboards.size())
            chooseBillboard(row);
        return;
    }
    if (row < 0 || row >= m_booklists.size())
        return;
    BookAnalytics::statDidSelect(tableView->cellForRow(indexPath), this, indexPath, std::nullopt);
    QHRoute::open(m_booklists.at(row).bookId);
}

} // namespace moxsdk
