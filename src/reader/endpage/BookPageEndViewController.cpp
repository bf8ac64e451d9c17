/*
 * Builds the end-of-book screen as a vertical collection view that serves as its own data source
 * and flow-layout delegate. viewDidLoad configures a PagedListLoader with the request, the decoder
 * and showBooks, then starts it, and the list stays hidden until the first answer arrives. The
 * advertisement section exists only while the host's end-page delegate agrees to show one. The ad
 * cell asks the host for a view, and that view's size reports fix m_adHeight once and reload only
 * that section. Section indices come from the Section enum, and every size, header, footer and
 * selection callback switches on them.
 */
#include "ReaderMoxSDK/reader/endpage/BookPageEndViewController.h"

#include "ReaderMoxSDK/storefront/cells/BookCityVerticalCell.h"
#include "ReaderMoxSDK/storefront/cells/BookEndPageCell.h"
#include "ReaderMoxSDK/storefront/cells/HostAdSlot.h"
#include "ReaderMoxSDK/storefront/cells/StoreFrontStyle.h"
#include "ReaderMoxSDK/storefront/sections/BookCitySectionFooterView.h"
#include "ReaderMoxSDK/storefront/sections/BookCitySectionHeaderView.h"

#include "ReaderMoxSDK/core/analytics/BookAnalytics.h"
#include "ReaderMoxSDK/core/host/AdDelegates.h"
#include "ReaderMoxSDK/core/host/KitHost.h"
#include "ReaderMoxSDK/core/network/NetWorkManger.h"
#include "ReaderMoxSDK/core/network/requests/RequestBookEndPage.h"
#include "ReaderMoxSDK/core/screens/ListDecoding.h"
#include "ReaderMoxSDK/core/user/UserManager.h"
#include "ReaderMoxSDK/core/utils/ScreenConstants.h"

#include "ReaderMoxSDK/platform/ui/image/ImageView.h"

#include <QLabel>
#include <QVBoxLayout>

namespace moxsdk {

namespace {

// adRendered treats the slot as not yet sized only while m_adHeight is exactly this value, so it
// must equal the header's initial 0.01.
constexpr double kNotRendered = 0.01;

} // namespace

BookPageEndViewController::BookPageEndViewController(const QVariantMap&, const RouteCaptures& captures)
{
    bool ok = false;
    const qint64 id = captures.value(0).value_or(QString()).toLongLong(&ok, 10);
    m_bookId = ok ? id : 0;
}

BookEndViewControllerAdDelegate* BookPageEndViewController::adDelegate() const
{
    return KitHost::shared().bookEndAdDelegate;
}

bool BookPageEndViewController::showsAd()
{
    BookEndViewControllerAdDelegate* delegate = adDelegate();
    // The host is asked again on every call, and numberOfSections depends on this answer, so the
    // section count follows the host's current choice.
    return delegate && delegate->bookEndShowAd(this);
}

void BookPageEndViewController::loadView()
{
    auto* view = new QWidget;
    StoreFrontStyle::setBackground(view, Qt::white);
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pageEndCv = new CollectionView(CollectionView::ScrollDirection::Vertical, view);
    m_pageEndCv->setObjectName(QStringLiteral("pageEndCv"));
    m_pageEndCv->setFrameShape(QFrame::NoFrame);
    layout->addWidget(m_pageEndCv);
    setView(view);
}

void BookPageEndViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("阅读完毕"));
    CollectionView* list = m_pageEndCv;
    // The list stays hidden until showBooks runs, and the loader's hasContent check relies on that
    // hidden state.
    list->hide();
    list->registerClass<BookCitySectionHeaderView>();
    list->registerClass<BookCitySectionFooterView>();
    list->registerClass<BookEndPageCell>();
    list->registerClass<BookCityVerticalCell>();
    list->registerClass<ReusableView>();
    list->setDataSource(this);
    list->setDelegate(this);
    m_loader = new PagedListLoader(this);
    // Each page request sends the book id and the current user id; the loader's refresh flag and
    // completion are passed straight through to the network layer.
    m_loader->setRequest([this](const PageRequest& request, PagedListLoader::Completion completion) {
        NetWorkManger::request(RequestBookEndPage(m_bookId, UserManager::shared().currentUserId()), view(),
            request.isRefresh, std::move(completion));
    });
    m_loader->setPageHandlers<BookListModel>(
        [](const ResponData& respon) { return ListDecoding::decodeList<BookListModel>(respon); },
        [this](const QList<BookListModel>& books, const PageRequest& request) { showBooks(books, request); });
    // The page has something to show once an answer came, even an empty one.
    m_loader->setHasContent([this] { return m_pageEndCv && !m_pageEndCv->isHidden(); });
    m_loader->attach(list, PagedListLoader::PullControl::Header);
    sendNetworkRequest({});
}

// The callback argument is unused: results flow through the loader's page handlers into showBooks
// instead.
void BookPageEndViewController::sendNetworkRequest(std::function<void(const ResponData&)>)
{
    m_loader->load();
}

void BookPageEndViewController::refreshData()
{
    m_loader->refresh();
}

void BookPageEndViewController::showBooks(const QList<BookListModel>& books, const PageRequest& request)
{
    // The first page replaces the stored books and later pages append to them, but numberOfItems
    // shows at most kShownBooks of them.
    if (request.isFirstPage())
        m_booksArray.clear();
    m_booksArray.append(books);
    m_pageEndCv->show();
    m_pageEndCv->reloadData();
}

int BookPageEndViewController::numberOfSections(CollectionView*)
{
    // Sections 0 and 1 always exist; section 2, AdSection, is counted only while showsAd() is
    // true.
    return showsAd() ? 3 : 2;
}

int BookPageEndViewController::numberOfItems(CollectionView*, int section)
{
    switch (section) {
    case BannerSection:
    case AdSection:
        return 1;
    case BooksSection:
        // Example: 10 loaded books give 4 cells, and 2 books give 2 cells.
        return int(std::min<qsizetype>(m_booksArray.size(), kShownBooks));
    default:
        return 0;
    }
}

ReusableView* BookPageEndViewController::cellForItem(CollectionView* collectionView, const IndexPath& indexPath)
{
    switch (indexPath.section) {
    case BannerSection:
        return collectionView->dequeueReusableView<BookEndPageCell>();
    case BooksSection: {
        auto* cell = collectionView->dequeueReusableView<BookCityVerticalCell>();
        // The row is checked against the stored books, so an empty cell is returned instead of
        // reading out of range.
        if (cell && indexPath.row >= 0 && indexPath.row < m_booksArray.size())
            cell->setBooklist(m_booksArray.at(indexPath.row));
        return cell;
    }
    case AdSection: {
        ReusableView* cell = collectionView->dequeueReusableView<ReusableView>();
        if (cell)
            configureAdCell(cell);
        return cell;
    }
    default:
        return nullptr;
    }
}

void BookPageEndViewController::configureAdCell(ReusableView* cell)
{
    // A view left from an earlier use is let go, and its size reports count
    // no more; the host is asked again. It goes later, as the host's views
    // do: its own render report may be what reloaded this cell.
    for (QWidget* child : cell->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A reused cell may still hold an ad view from an earlier configuration; the tag property
        // picks out that view among the cell's direct children.
        if (child->property("tag").toInt() == HostAdSlot::kAdViewTag) {
            child->hide();
            child->setParent(nullptr);
            child->deleteLater();
        }
    }
    m_adView = nullptr;
    BookEndViewControllerAdDelegate* delegate = adDelegate();
    if (!delegate)
        return;
    // This state is shared between this call and the host's size callback. The host may report a
    // size before bookEndShowAdView returns, while answered is still false; that size is kept and
    // replayed after the view is attached. Later reports count only while their view is still the
    // current m_adView.
    struct Request {
        bool answered = false;
        QPointer<QWidget> view;
        std::optional<QSize> reportedEarly;
    };
    auto request = std::make_shared<Request>();
    // The host may keep the callback after this controller is destroyed; the guard turns such late
    // reports into no-ops.
    QPointer<BookPageEndViewController> self(this);
    QWidget* adView = delegate->bookEndShowAdView(this, std::nullopt, [self, request](QSize size) {
        if (!request->answered)
            request->reportedEarly = size;
        else if (self && request->view && request->view == self->m_adView)
            self->adRendered(size);
    });
    request->answered = true;
    request->view = adView;
    if (!adView)
        return;
    m_adView = adView;
    adView->setProperty("tag", HostAdSlot::kAdViewTag);
    adView->setParent(cell);
    // A layout left on a reused cell is kept instead of being replaced.
    auto* layout = cell->layout() ? cell->layout() : new QVBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(adView);
    adView->show();
    // A size reported before the view existed here is applied now that m_adView is set.
    if (request->reportedEarly)
        adRendered(*request->reportedEarly);
}

void BookPageEndViewController::adRendered(QSize size)
{
    // The first usable size fixes the slot; a size with no width scales nothing.
    if (m_adHeight != kNotRendered)
        return;
    // The width passed is screen width minus 30, which is the same width sizeForItem gives the ad
    // cell inside the 15-point side insets.
    const std::optional<double> height = HostAdSlot::slotHeight(size, kScreenWidth() - 30);
    if (!height)
        return;
    m_adHeight = *height;
    // The section is reloaded only if it still exists, because the host may have stopped offering
    // the ad since the cell was built.
    if (m_pageEndCv && m_pageEndCv->numberOfSections() > AdSection)
        m_pageEndCv->reloadSections({ AdSection });
}

ReusableView* BookPageEndViewController::viewForSupplementaryElement(
    CollectionView* collectionView, ElementKind kind, const IndexPath&)
{
    if (kind == ElementKind::Footer)
        return collectionView->dequeueReusableView<BookCitySectionFooterView>();
    auto* header = collectionView->dequeueReusableView<BookCitySectionHeaderView>();
    if (!header)
        return nullptr;
    header->lbTitle()->setText(QStringLiteral("你可能还喜欢"));
    header->btnChange()->hide();
    header->containerMoreView()->hide();
    return header;
}

QSizeF BookPageEndViewController::sizeForItem(CollectionView*, const IndexPath& indexPath)
{
    const qreal w = kScreenWidth();
    switch (indexPath.section) {
    case BannerSection:
        // Each cell spans the screen minus the 15-point left and right insets.
        return { w - 30, 80 };
    case BooksSection:
        // Book cells use the shared item width and are twice that tall plus 20.
        return { kItemWidth(), 2 * kItemWidth() + 20 };
    case AdSection:
        // Until a size is reported the ad row is 0.01 tall, so it takes almost no space.
        return { w - 30, m_adHeight };
    default:
        return {};
    }
}

QMarginsF BookPageEndViewController::insetForSection(CollectionView*, int)
{
    return { 15, 0, 15, 0 };
}

qreal BookPageEndViewController::minimumLineSpacing(CollectionView*, int)
{
    return 0;
}

qreal BookPageEndViewController::minimumInteritemSpacing(CollectionView*, int)
{
    return 0;
}

QSizeF BookPageEndViewController::referenceSizeForHeader(CollectionView*, int section)
{
    // Only the books section has a header, and viewForSupplementaryElement always fills it with
    // the recommendation title and hides its buttons.
    return section == BooksSection ? QSizeF(kScreenWidth(), 48) : QSizeF();
}

QSizeF BookPageEndViewController::referenceSizeForFooter(CollectionView*, int section)
{
    // The banner and books sections each get an 8-point footer; the ad section, which comes last,
    // gets none.
    return section == AdSection ? QSizeF() : QSizeF(kScreenWidth(), 8);
}

void BookPageEndViewController::willDisplayCell(CollectionView*, ReusableView* cell, const IndexPath& indexPath)
{
    BookAnalytics::stat(cell, this, indexPath, BookAnalytics::kShowBook, std::nullopt);
}

void BookPageEndViewController::didSelectItem(CollectionView* collectionView, const IndexPath& indexPath)
{
    // Only book rows open anything, and the row is bounds-checked against the loaded books.
    if (indexPath.section != BooksSection || indexPath.row < 0 || indexPath.row >= m_booksArray.size())
        return;
    BookAnalytics::statDidSelect(collectionView->cellForItem(indexPath), this, indexPath, std::nullopt);
    // The book is opened by its id through the route table.
    QHRoute::open(m_booksArray.at(indexPath.row).bookId);
}

} // namespace moxsdk
