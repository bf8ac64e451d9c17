/*
 * Category book list screen. The constructor reads the route's name, its isOver flag and the
 * captured category id, then seeds the filter. viewDidLoad connects the table to a PagedListLoader
 * whose request reads m_categoryId and m_filter each time it runs. Pages arrive through showPage
 * into m_booklists, which the table callbacks read. Only the finished list also fetches
 * sub-categories, shows any copy stored by CategoryArchive, and lets the filter choose the
 * category id. The drop-down is made lazily and calls back through a QPointer, so it cannot reach
 * a destroyed screen.
 */
#include "ReaderMoxSDK/storefront/category/BookCategoryViewController.h"

#include "ReaderMoxSDK/storefront/category/BookCategoryCell.h"
#include "ReaderMoxSDK/storefront/category/CategoryArchive.h"
#include "ReaderMoxSDK/storefront/cells/StoreFrontStyle.h"
#include "ReaderMoxSDK/storefront/filter/KDDropView.h"
#include "ReaderMoxSDK/storefront/filter/KDFilterView.h"

#include "ReaderMoxSDK/core/analytics/BookAnalytics.h"
#include "ReaderMoxSDK/core/models/BookCityModel.h"
#include "ReaderMoxSDK/core/network/NetWorkManger.h"
#include "ReaderMoxSDK/core/network/requests/RequestBookCity.h"
#include "ReaderMoxSDK/core/network/requests/RequestCategoryWorksList.h"
#include "ReaderMoxSDK/core/screens/ListDecoding.h"
#include "ReaderMoxSDK/core/screens/PagedListLoader.h"
#include "ReaderMoxSDK/core/user/UserManager.h"
#include "ReaderMoxSDK/core/utils/SDKImageLoader.h"
#include "ReaderMoxSDK/core/utils/ScreenConstants.h"

#include "ReaderMoxSDK/platform/foundation/Log.h"
#include "ReaderMoxSDK/platform/ui/BarButtonItem.h"
#include "ReaderMoxSDK/platform/ui/NavigationItem.h"
#include "ReaderMoxSDK/platform/ui/list/TableView.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"

#include <QVBoxLayout>

namespace moxsdk {

namespace {

// The moduleType of the book-city modules whose items are sub-categories.
const QLatin1String kSubCategory("sub_category");

// The flag as text. The router's own category open hands it over as an
// integer (the book city's finished-works tile gives 1), which must open the
// finished list just as "isOver=1" in an address does.
QString isOverText(const QVariant& isOver)
{
    // A missing key, or any type other than a string or integer, gives "0", so the screen is not
    // the finished list.
    switch (isOver.typeId()) {
    case QMetaType::QString:
        return isOver.toString();
    case QMetaType::Int:
    case QMetaType::LongLong:
        return QString::number(isOver.toLongLong());
    default:
        return QStringLiteral("0");
    }
}

} // namespace

BookCategoryViewController::BookCategoryViewController(
    const QVariantMap& params, const RouteCaptures& captures, QObject* parent)
    : BaseViewController(parent)
{
    const QVariant name = params.value(QStringLiteral("name"));
    // Only a string is taken. Otherwise m_name stays empty and the title becomes an empty string.
    if (name.metaType() == QMetaType::fromType<QString>())
        m_name = name.toString();
    m_isOver = isOverText(params.value(QStringLiteral("isOver")));
    // The first capture holds the id. A missing or non-numeric capture leaves m_categoryId unset,
    // and requests then send 0.
    if (!captures.isEmpty() && captures.first()) {
        bool ok = false;
        const qint64 id = captures.first()->toLongLong(&ok);
        if (ok)
            m_categoryId = id;
    }
    // Must follow the m_isOver assignment, since the initial filter depends on whether this is the
    // finished list.
    m_filter = CategoryFilter::initial(isFinishedList());
}

BookCategoryViewController::~BookCategoryViewController() = default;

void BookCategoryViewController::loadView()
{
    auto* view = new QWidget;
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, Qt::white);
    view->setPalette(palette);
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    m_categoryTv = new TableView(view);
    m_categoryTv->setObjectName(QStringLiteral("categoryTv"));
    m_categoryTv->setFrameShape(QFrame::NoFrame);
    layout->addWidget(m_categoryTv);
    setView(view);
}

KDDropView* BookCategoryViewController::dropView()
{
    if (m_dropView)
        return m_dropView;
    // Sized to the screen when made, then refitted to the view by viewDidLayoutSubviews and
    // showFilterView. The constructor's callback ignores its arguments; the filter's sureBlock
    // carries the choice.
    m_dropView = new KDDropView(QRect(0, 0, qRound(kScreenWidth()), qRound(kScreenHeight())), [](int, int) { }, view());
    m_dropView->hide();
    const QPointer<BookCategoryViewController> self(this);
    // Guarded by a QPointer because the filter view can fire after this screen is gone.
    m_dropView->filterView()->sureBlock = [self](int statusIndex, qint64 categoryId, int wordCountIndex) {
        if (self)
            self->filterConfirmed(statusIndex, categoryId, wordCountIndex);
    };
    return m_dropView;
}

void BookCategoryViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(m_name.value_or(QString()));
    auto* filterButton = new Button;
    filterButton->setObjectName(QStringLiteral("filterButton"));
    filterButton->setFixedSize(40, 40);
    filterButton->setImage(SDKImageLoader::image(QStringLiteral("mox_sdk_filter")));
    filterButton->setTapHandler([this](Button*) { showFilterView(); });
    m_filterButton = filterButton;
    navigationItem()->setRightBarButtonItem(new BarButtonItem(filterButton));

    // Made up front so setCategorys has a drop-down to fill whenever the categories arrive.
    dropView();
    m_categoryTv->registerClass<BookCategoryCell>();
    m_categoryTv->setDataSource(this);
    m_categoryTv->setDelegate(this);
    m_loader = new PagedListLoader(this);
    // m_categoryId and m_filter are read when each request runs, so a confirmed filter applies to
    // the next load without rebuilding the loader.
    m_loader->setRequest([this](const PageRequest& request, PagedListLoader::Completion completion) {
        NetWorkManger::request(RequestCategoryWorksList(m_categoryId.value_or(0), request.pageNum, m_filter.bookStatus,
                                   m_filter.startWord, m_filter.endWord),
            view(), request.isRefresh, std::move(completion));
    });
    m_loader->setPageHandlers<BookListModel>(
        [](const ResponData& respon) { return ListDecoding::decodeList<BookListModel>(respon, QLatin1String("items")); },
        [this](const QList<BookListModel>& books, const PageRequest& request) { showPage(books, request.isFirstPage()); });
    m_loader->setEmptyView(QString::fromUtf8(kEmptyTitle), QStringLiteral("mox_sdk_filter_empty"));
    m_loader->attach(m_categoryTv);
    // Loads under the key of the current category and filter.
    m_loader->loadState(stateKey());

    if (!isFinishedList())
        return;
    // The network reply and the stored copy both go through setCategorys; whichever arrives last
    // decides what the filter offers.
    requestCategory();
    if (const std::optional<QList<BookListModel>> cached = CategoryArchive::read()) {
        MOX_PRINT(QString::number(cached->size()));
        setCategorys(*cached);
    }
}

void BookCategoryViewController::viewDidLayoutSubviews()
{
    BaseViewController::viewDidLayoutSubviews();
    // The drop-down covers the list, below the navigation bar.
    if (m_dropView)
        m_dropView->setGeometry(view()->rect());
}

QString BookCategoryViewController::stateKey() const
{
    // For example, category 12 gives "12|" followed by the filter's key. An unset id gives "0|…".
    return QString::number(m_categoryId.value_or(0)) + QLatin1Char('|') + m_filter.key();
}

void BookCategoryViewController::sendNetworkRequest(std::function<void(const ResponData&)>)
{
    // The callback is not used; results come back through the loader's page handlers.
    m_loader->load();
}

void BookCategoryViewController::refreshData()
{
    m_loader->refresh();
}

void BookCategoryViewController::loadMoreData()
{
    m_loader->loadMore();
}

void BookCategoryViewController::showPage(const QList<BookListModel>& books, bool firstPage)
{
    if (firstPage) {
        // An empty first page lays the empty view over the rows it keeps.
        if (books.isEmpty())
            return;
        // A non-empty first page replaces the rows, and later pages append to them.
        m_booklists.clear();
    }
    m_booklists.append(books);
    m_categoryTv->reloadData();
}

void BookCategoryViewController::requestCategory()
{
    const QPointer<BookCategoryViewController> self(this);
    NetWorkManger::request(RequestBookCity(UserManager::shared().currentUserId(), pageNum(), BookCityType::bkCategory),
        nullptr, true, [self](const ResponData& respon) {
            if (!self)
                return;
            const std::optional<QList<BookCityModel>> modules = ListDecoding::decodeList<BookCityModel>(respon);
            // A reply that fails to decode leaves the current sub-categories as they are.
            if (!modules)
                return;
            QList<BookListModel> categorys;
            for (const BookCityModel& module : *modules) {
                // The items of every sub_category module are joined in response order.
                if (module.moduleType == kSubCategory)
                    categorys.append(module.items);
            }
            self->setCategorys(categorys);
            // An empty reply still clears the filter's choices, but only a non-empty list
            // overwrites the stored file.
            if (!categorys.isEmpty() && !CategoryArchive::write(categorys))
                MOX_PRINT(QStringLiteral("could not store the sub-categories"));
        });
}

void BookCategoryViewController::setCategorys(const QList<BookListModel>& categorys)
{
    // Both the drop-down and its filter view get the same list.
    m_categorys = categorys;
    dropView()->setCategorys(categorys);
    dropView()->filterView()->setCategorys(categorys);
}

void BookCategoryViewController::showFilterView()
{
    // The filter opens whatever the list shows: an empty first page is
    // exactly when a wider filter is wanted.
    KDDropView* drop = dropView();
    drop->setGeometry(view()->rect());
    drop->raise();
    // Toggles: the menu opens if it is closed and closes if it is open.
    drop->showMenu(!drop->isSelected());
}

void BookCategoryViewController::filterConfirmed(int statusIndex, qint64 categoryId, int wordCountIndex)
{
    KDDropView* drop = dropView();
    // Closes the open menu with the same toggle used to open it.
    drop->showMenu(!drop->isSelected());
    m_filter.confirm(statusIndex, wordCountIndex, isFinishedList());
    // Only the finished list chooses its sub-category in the filter; any
    // other list keeps the one it was opened for.
    if (isFinishedList())
        m_categoryId = categoryId;
    // Scrolls back to the top before the new filter's rows replace the old ones.
    m_categoryTv->setContentOffset(m_categoryTv->minimumContentOffset());
    // The key changes with the filter, so the loader loads under the new key.
    m_loader->loadState(stateKey());
}

int BookCategoryViewController::numberOfRows(TableView*, int)
{
    return int(m_booklists.size());
}

TableViewCell* BookCategoryViewController::cellForRow(TableView* tableView, const IndexPath& indexPath)
{
    auto* cell = tableView->dequeueReusableCell<BookCategoryCell>();
    // An out-of-range row gets a default-constructed book instead of failing.
    cell->setBooklist(m_booklists.value(indexPath.row));
    BookAnalytics::setStatModule(cell, m_name);
    BookAnalytics::setStatPage(cell, m_name);
    return cell;
}

qreal BookCategoryViewController::heightForRow(TableView*, const IndexPath&)
{
    // Every row is the same height, taken from the screen-wide item width.
    return kItemWidth() * StoreFrontStyle::kCoverRatio + 24;
}

void BookCategoryViewController::willDisplayCell(TableView*, TableViewCell* cell, const IndexPath& indexPath)
{
    BookAnalytics::stat(cell, this, indexPath, BookAnalytics::kShowBook, std::nullopt);
}

void BookCategoryViewController::didSelectRow(TableView* tableView, const IndexPath& indexPath)
{
    // Guards against taps on rows that a reload has removed.
    if (indexPath.row < 0 || indexPath.row >= m_booklists.size())
        return;
    BookAnalytics::statDidSelect(tableView->cellForRow(indexPath), this, indexPath, std::nullopt);
    QHRoute::open(m_booklists.at(indexPath.row).bookId);
}

} // namespace moxsdk
