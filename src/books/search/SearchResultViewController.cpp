/*
 * Shows the search results as a paged, one-column list, with a PagedListLoader doing the paging.
 * setKeyWord passes the query to loadState. The loader's request callback then sends
 * RequestSearchResult with the request's state key and page number. decodePage turns each answer
 * into books and records hasMore and the result count. showPage then replaces or extends
 * m_booklists and reloads. The collection view reads m_booklists through the data-source and
 * delegate methods below. The list and loader exist only after the view has loaded, which
 * setKeyWord forces first.
 */
#include "ReaderMoxSDK/books/search/SearchResultViewController.h"

#include "ReaderMoxSDK/storefront/cells/BookCityHorizonCell.h"

#include "ReaderMoxSDK/core/analytics/AnalyticsClient.h"
#include "ReaderMoxSDK/core/analytics/BookAnalytics.h"
#include "ReaderMoxSDK/core/network/NetWorkManger.h"
#include "ReaderMoxSDK/core/network/requests/RequestSearchResult.h"
#include "ReaderMoxSDK/core/route/QHRoute.h"
#include "ReaderMoxSDK/core/screens/ListDecoding.h"
#include "ReaderMoxSDK/core/screens/PagedListLoader.h"
#include "ReaderMoxSDK/core/utils/ScreenConstants.h"

#include "ReaderMoxSDK/platform/ui/refresh/RefreshFooter.h"

#include <QJsonObject>
#include <QVBoxLayout>

namespace moxsdk {

SearchResultViewController::SearchResultViewController(QObject* parent)
    : BaseViewController(parent)
{
}

void SearchResultViewController::loadView()
{
    auto* view = new QWidget;
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, Qt::white);
    view->setPalette(palette);
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    m_searchResultCv = new CollectionView(CollectionView::ScrollDirection::Vertical, view);
    m_searchResultCv->setObjectName(QStringLiteral("searchResultCv"));
    m_searchResultCv->setFrameShape(QFrame::NoFrame);
    // With the viewport's own fill turned off, the white of the root view shows behind the rows.
    m_searchResultCv->viewport()->setAutoFillBackground(false);
    layout->addWidget(m_searchResultCv);
    setView(view);
}

void SearchResultViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // The cell class is registered before the data source is set, so cellForItem can dequeue it.
    m_searchResultCv->registerClass<BookCityHorizonCell>();
    m_searchResultCv->setDataSource(this);
    m_searchResultCv->setDelegate(this);
    m_loader = new PagedListLoader(this);
    // The completion passes straight through to the network call. request.isRefresh and the root
    // view go along with it.
    m_loader->setRequest([this](const PageRequest& request, PagedListLoader::Completion completion) {
        NetWorkManger::request(RequestSearchResult(request.stateKey, request.pageNum), view(), request.isRefresh,
            std::move(completion));
    });
    // Each answer is first decoded by decodePage and then shown by showPage.
    m_loader->setPageHandlers<BookListModel>([this](const ResponData& respon) { return decodePage(respon); },
        [this](const QList<BookListModel>& books, const PageRequest& request) { showPage(books, request); });
    m_loader->setReadsHasMore(true);
    m_loader->setEmptyView(QStringLiteral("暂无搜索结果"), QStringLiteral("mox_search_empty"));
    // Tells the loader whether any rows are held.
    m_loader->setHasContent([this] { return !m_booklists.isEmpty(); });
    m_loader->attach(m_searchResultCv);
}

void SearchResultViewController::setKeyWord(const QString& keyWord)
{
    // Called for its side effect of loading the view, since m_searchResultCv and m_loader are
    // created only in loadView and viewDidLoad.
    view();
    m_keyWord = keyWord;
    // Scrolls back to the top, so a new query's results start at the first row.
    m_searchResultCv->setContentOffset(QPointF(0, 0));
    // The former query's last page must not keep the new one from loading more.
    if (RefreshFooter* footer = RefreshFooter::of(m_searchResultCv))
        footer->resetNoMoreData();
    // A repeated keyword still loads again from the start.
    m_loader->loadState(keyWord);
}

void SearchResultViewController::refreshData()
{
    // Both pull actions go through the loader, so their requests carry its page state.
    m_loader->refresh();
}

void SearchResultViewController::loadMoreData()
{
    m_loader->loadMore();
}

std::optional<QList<BookListModel>> SearchResultViewController::decodePage(const ResponData& respon)
{
    // Books are read from the "items" field. A failed decode returns none, leaving m_hasMore and
    // analytics untouched.
    std::optional<QList<BookListModel>> books = ListDecoding::decodeList<BookListModel>(respon, QLatin1String("items"));
    if (!books)
        return std::nullopt;
    // showPage reads this value to decide how the footer fades.
    m_hasMore = ListDecoding::hasMore(respon);
    if (AnalyticsClient* analytics = AnalyticsClient::sharedInstance()) {
        // A missing data object or total field reports the text "0" as the result quantity.
        const QJsonValue total = respon.data.value_or(QJsonValue()).toObject().value(QStringLiteral("total"));
        analytics->track(QStringLiteral("search_result"),
            { { QStringLiteral("result_quantity"), total.isUndefined() ? QVariant(QStringLiteral("0")) : total.toVariant() } });
    }
    return books;
}

void SearchResultViewController::showPage(const QList<BookListModel>& books, const PageRequest& request)
{
    // An empty first page keeps the former rows under the empty view.
    if (request.isFirstPage() && !books.isEmpty()) {
        // Only a non-empty first page replaces the rows, and any later page is appended. An empty
        // first page appends nothing and just reloads.
        m_booklists.clear();
        // A last page shows its no-more-data footer whole; otherwise the
        // footer fades in as it is pulled into view.
        if (RefreshFooter* footer = RefreshFooter::of(m_searchResultCv))
            footer->setAutomaticallyChangeAlpha(m_hasMore != false);
    }
    m_booklists.append(books);
    m_searchResultCv->reloadData();
}

int SearchResultViewController::numberOfItems(CollectionView*, int)
{
    // The list has one section, so the section argument is ignored.
    return int(m_booklists.size());
}

ReusableView* SearchResultViewController::cellForItem(CollectionView* collectionView, const IndexPath& indexPath)
{
    auto* cell = collectionView->dequeueReusableView<BookCityHorizonCell>();
    // An out-of-range row gets the cell back unconfigured.
    if (!cell || indexPath.row < 0 || indexPath.row >= m_booklists.size())
        return cell;
    // The shared store-front cell is put in search mode and given the current keyword along with
    // its book.
    cell->setIsSearch(true);
    cell->setKeyword(m_keyWord);
    cell->setBooklist(m_booklists.at(indexPath.row));
    return cell;
}

QSizeF SearchResultViewController::sizeForItem(CollectionView*, const IndexPath&)
{
    // The width plus the 20 insets on each side equals the screen width. Each row is as tall as a
    // 97:74 cover of item width plus 24, so an item width of 74 gives 121.
    return QSizeF(kScreenWidth() - 40, kItemWidth() * 97.0 / 74.0 + 24);
}

QMarginsF SearchResultViewController::insetForSection(CollectionView*, int)
{
    return QMarginsF(20, 0, 20, 0);
}

qreal SearchResultViewController::minimumLineSpacing(CollectionView*, int)
{
    // Rows sit flush, with no gap between them.
    return 0;
}

qreal SearchResultViewController::minimumInteritemSpacing(CollectionView*, int)
{
    return 0;
}

QSizeF SearchResultViewController::referenceSizeForHeader(CollectionView*, int)
{
    // Zero height means no header or footer is shown.
    return QSizeF(kScreenWidth(), 0);
}

QSizeF SearchResultViewController::referenceSizeForFooter(CollectionView*, int)
{
    return QSizeF(kScreenWidth(), 0);
}

void SearchResultViewController::willDisplayCell(CollectionView*, ReusableView* cell, const IndexPath& indexPath)
{
    // Records a show-book event each time a cell comes into view.
    BookAnalytics::stat(cell, this, indexPath, BookAnalytics::kShowBook, std::nullopt);
}

void SearchResultViewController::didSelectItem(CollectionView* collectionView, const IndexPath& indexPath)
{
    if (indexPath.row < 0 || indexPath.row >= m_booklists.size())
        return;
    // The tap is recorded before the detail page opens.
    BookAnalytics::statDidSelect(collectionView->cellForItem(indexPath), this, indexPath, std::nullopt);
    QHRoute::open(m_booklists.at(indexPath.row).bookId);
}

} // namespace moxsdk
