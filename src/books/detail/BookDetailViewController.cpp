/*
 * A book's detail page. viewDidLoad builds the table, the bottom bar and the floating "收起" button
 * once, then sends the first request. takeAnswer either passes a decoded module list to
 * showModules or shows the empty or failure view. showModules stores the modules as shared
 * pointers, takes the book from the first one, finds the first-chapter section and reloads, and
 * the header fills 100 ms later. The controller holds both expand flags and pushes them into cells
 * on each cellForRow; cells flip them through their expandBlock callbacks, which reload the
 * section. Scrolling drives the bar fade, the backdrop and the shrink button.
 */
#include "ReaderMoxSDK/books/detail/BookDetailViewController.h"

#include "ReaderMoxSDK/books/detail/BookCopyRightCell.h"
#include "ReaderMoxSDK/books/detail/BookDetailAdCell.h"
#include "ReaderMoxSDK/books/detail/BookDetailBackdrop.h"
#include "ReaderMoxSDK/books/detail/BookDetailHeaderView.h"
#include "ReaderMoxSDK/books/detail/BookDetailIntroCell.h"
#include "ReaderMoxSDK/books/detail/BookFirstChapterCell.h"

#include "ReaderMoxSDK/core/analytics/BookAnalytics.h"
#include "ReaderMoxSDK/core/db/WCDBManager.h"
#include "ReaderMoxSDK/core/network/NetWorkManger.h"
#include "ReaderMoxSDK/core/network/requests/RequestBookDetail.h"
#include "ReaderMoxSDK/core/screens/ListDecoding.h"
#include "ReaderMoxSDK/core/screens/SpaceViews.h"
#include "ReaderMoxSDK/core/shelf/AddBookShelf.h"
#include "ReaderMoxSDK/core/user/UserManager.h"
#include "ReaderMoxSDK/core/utils/ImageWithColor.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"
#include "ReaderMoxSDK/core/utils/SDKImageLoader.h"
#include "ReaderMoxSDK/core/utils/ScreenConstants.h"
#include "ReaderMoxSDK/core/utils/ScrollViewRefresh.h"

#include "ReaderMoxSDK/platform/text/SystemFont.h"
#include "ReaderMoxSDK/platform/ui/BarButtonItem.h"
#include "ReaderMoxSDK/platform/ui/DelayedTask.h"
#include "ReaderMoxSDK/platform/ui/NavigationItem.h"
#include "ReaderMoxSDK/platform/ui/ScreenMetrics.h"
#include "ReaderMoxSDK/platform/ui/image/ImageView.h"
#include "ReaderMoxSDK/platform/ui/refresh/RefreshHeader.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"

#include <QGraphicsDropShadowEffect>

namespace moxsdk {

namespace {

// A near-zero height for bookTop and unknown sections, so they take no visible space.
constexpr double kEmptyRowHeight = 0.01;
// The same delay applies before a pull-down's request and before the header fills.
constexpr qint64 kHeaderDelayMs = 100;
constexpr int kBottomBarHeight = 60;
const QColor kOnShelfTitleColor(151, 151, 151);

// Parses the first route capture as a 64-bit id. An empty list, a null first capture or text such
// as "12a" gives none, which bookIdValue turns into 0; "123" gives 123.
std::optional<qint64> firstCapture(const RouteCaptures& captures)
{
    if (captures.isEmpty() || !captures.first())
        return std::nullopt;
    bool ok = false;
    const qint64 id = captures.first()->toLongLong(&ok);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

qreal statusBarHeight()
{
    return ScreenMetrics::current().statusBarHeight;
}

} // namespace

BookDetailViewController::BookDetailViewController(const QVariantMap&, const RouteCaptures& captures)
    : m_bookId(firstCapture(captures))
{
}

BookDetailViewController::~BookDetailViewController() = default;

void BookDetailViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    QWidget* root = view();
    // This white palette is reused for the bottom bar and for every cell.
    root->setAutoFillBackground(true);
    QPalette white = root->palette();
    white.setColor(QPalette::Window, Qt::white);
    root->setPalette(white);

    NavigationItem* item = navigationItem();
    // The bar starts clear with a white tint and an invisible title, which matches what
    // fadeNavigationBar sets at offset 0.
    item->setContentUnderBar(true);
    item->setBarAlpha(0);
    item->setTintColor(Qt::white);
    item->setTitleColor(QColor(255, 255, 255, 0));

    m_buttonBack = new Button;
    m_buttonBack->setFixedSize(60, 40);
    m_buttonBack->setContentAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_buttonBack->setContentInsets(QMargins(4, 0, 0, 0));
    setBackTint(Qt::white);
    connect(m_buttonBack, &Button::clicked, this, [this] { backAction(); });
    item->setLeftBarButtonItem(new BarButtonItem(m_buttonBack.data(), item));

    m_detailTv = new TableView(root);
    m_backdrop = new BookDetailBackdrop(root);
    // A clear table over the backdrop; its rows paint their own white.
    m_detailTv->setAutoFillBackground(false);
    m_detailTv->viewport()->setAutoFillBackground(false);
    // The header is sized to the screen width and kHeight before the table takes it, so the table
    // reads that height.
    m_headerView = new BookDetailHeaderView;
    m_headerView->resize(int(kScreenWidth()), BookDetailHeaderView::kHeight);
    // Setting the header again makes the table take its shorter height once the tag row is gone.
    connect(m_headerView, &BookDetailHeaderView::heightChanged, this, [this] {
        m_detailTv->setTableHeaderView(m_headerView);
        m_detailTv->reloadData();
    });
    m_detailTv->setTableHeaderView(m_headerView);
    m_detailTv->setEstimatedRowHeight(200);
    m_detailTv->registerClass<TableViewCell>();
    m_detailTv->registerClass<BookDetailIntroCell>();
    m_detailTv->registerClass<BookFirstChapterCell>();
    m_detailTv->registerClass<BookCopyRightCell>();
    m_detailTv->registerClass<BookDetailAdCell>();
    m_detailTv->setDataSource(this);
    m_detailTv->setDelegate(this);
    refreshHeader(m_detailTv, [this] { refreshData(); });
    // The table and the bottom bar stay hidden until showModules; the shrink button stays hidden
    // until placeShrinkButton finds the expanded chapter filling the screen.
    m_detailTv->hide();

    m_containerBottomView = new QWidget(root);
    m_containerBottomView->setAutoFillBackground(true);
    m_containerBottomView->setPalette(white);
    auto* shadow = new QGraphicsDropShadowEffect(m_containerBottomView);
    shadow->setColor(QColor::fromRgbF(0.6, 0.6, 0.6, 0.3));
    shadow->setOffset(0, 1);
    shadow->setBlurRadius(2 * 2);
    m_containerBottomView->setGraphicsEffect(shadow);

    m_btnAddShelf = new Button(m_containerBottomView);
    m_btnAddShelf->setTag(kAddShelfTag);
    m_btnAddShelf->setImageTitleSpacing(6);
    m_btnAddShelf->setFont(systemFont(15));
    showShelfState();

    m_btnStartRead = new Button(m_containerBottomView);
    m_btnStartRead->setTag(kStartReadTag);
    m_btnStartRead->setTitle(QStringLiteral("开始阅读"));
    m_btnStartRead->setTitleColor(Qt::white);
    m_btnStartRead->setBackgroundColor(kColorTheme);
    m_btnStartRead->setCornerRadius(22);
    QFont bold = systemFont(16);
    bold.setBold(true);
    m_btnStartRead->setFont(bold);
    m_containerBottomView->hide();

    m_btnShrink = new Button(root);
    m_btnShrink->setTag(kShrinkTag);
    m_btnShrink->setTitle(QStringLiteral("收起"));
    m_btnShrink->setTitleColor(kColorTheme);
    m_btnShrink->setBackgroundColor(Qt::white);
    m_btnShrink->setBorder(1, kColorTheme);
    m_btnShrink->setCornerRadius(16);
    m_btnShrink->setFont(systemFont(14));
    m_btnShrink->hide();

    // All three buttons go through btnDidClicked by their tags.
    for (Button* button : { m_btnAddShelf.data(), m_btnStartRead.data(), m_btnShrink.data() })
        connect(button, &Button::clicked, this, [this, button] { btnDidClicked(button->tag()); });

    sendNetworkRequest({});
}

void BookDetailViewController::viewDidLayoutSubviews()
{
    const QRect bounds = view()->rect();
    // Example at 375 wide: "加入书架" takes 150, and "开始阅读" starts at x 150 with width 205 and height
    // 44 at y 8, centred in the 60-high bar. The table fills the space between the top safe area
    // and the bar, and the shrink button sits 20 from the right edge and 16 above the bar.
    const int bottomHeight = kBottomBarHeight + int(kSafeAreaBottomHeight());
    const int top = int(kSafeAreaTopHeight());
    m_containerBottomView->setGeometry(0, bounds.height() - bottomHeight, bounds.width(), bottomHeight);
    m_btnAddShelf->setGeometry(0, 0, bounds.width() * 2 / 5, kBottomBarHeight);
    m_btnStartRead->setGeometry(bounds.width() * 2 / 5, 8, bounds.width() * 3 / 5 - 20, 44);
    m_detailTv->setGeometry(0, top, bounds.width(), bounds.height() - bottomHeight - top);
    m_btnShrink->setGeometry(bounds.width() - 20 - 72, bounds.height() - bottomHeight - 16 - 32, 72, 32);
}

void BookDetailViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    navigationItem()->setBarHidden(false);
    // The shelf state is checked again on each appearance, since the book's row may have been
    // added or removed while another page was on top.
    showShelfState();
}

void BookDetailViewController::sendNetworkRequest(std::function<void(const ResponData&)>)
{
    // The callback parameter is not used; the answer goes only to takeAnswer, and only while the
    // controller still exists.
    QPointer<BookDetailViewController> self(this);
    NetWorkManger::request(RequestBookDetail(bookIdValue(), UserManager::shared().currentUserId()), view(),
        isRefresh(), [self](const ResponData& respon) {
            if (self)
                self->takeAnswer(respon);
        });
}

void BookDetailViewController::refreshData()
{
    // After 100 ms this resets to page 1 and marks the request as a refresh, which later makes
    // updateHeader skip the covers.
    DelayedTask::schedule(kHeaderDelayMs, this, [this] {
        setPageNum(1);
        setIsRefresh(true);
        sendNetworkRequest({});
    });
}

void BookDetailViewController::takeAnswer(const ResponData& respon)
{
    // An answer that is no list of modules fails like any failure.
    const std::optional<QList<BookDetailModel>> modules = ListDecoding::decodeList<BookDetailModel>(respon);
    // Modules without a book would make one up: no name, "已完结", and a
    // start-reading button that opens book 0.
    if (modules && !modules->isEmpty() && modules->first().data) {
        showModules(*modules);
        return;
    }
    // From here the answer failed or held no book. A page that already shows modules keeps them,
    // and only the pull-down ends.
    RefreshHeader::of(m_detailTv)->endRefreshing();
    if (!m_dataArray.isEmpty())
        return;
    // With nothing shown, the back arrow takes kColor4A for the empty or failure view.
    setBackTint(kColor4A);
    // A decoded but empty or bookless list shows the empty view; a decode failure shows the
    // failure view with a retry.
    if (modules) {
        showEmptyView(view(), QStringLiteral("没有数据~"));
        return;
    }
    QPointer<BookDetailViewController> self(this);
    showFaildView(view(), SpaceView::PositionType::center(0), [self](QPushButton*) {
        if (self)
            self->sendNetworkRequest({});
    });
}

void BookDetailViewController::showModules(const QList<BookDetailModel>& modules)
{
    hideSpaceView(view());
    m_detailTv->show();
    m_containerBottomView->show();
    m_backdrop->shadowView()->show();
    // Each module becomes a shared pointer that the cells keep; the ad cell also reads its height
    // from it.
    m_dataArray.clear();
    for (const BookDetailModel& module : modules)
        m_dataArray.append(std::make_shared<BookDetailModel>(module));
    // takeAnswer checked that the first module carries a book, so this dereference has data.
    m_booklist = m_dataArray.first()->data;
    setTitle(m_booklist->bookName);
    RefreshHeader::of(m_detailTv)->endRefreshing();
    BookAnalytics::stat(this, nullptr, IndexPath { 0, 0 }, BookAnalytics::kShowBook, m_booklist);
    // This is the first firstChapter section, or 0 when there is none. shrinkFirstChapter reloads
    // this section.
    m_idxBookFirstChapter = 0;
    for (int section = 0; section < m_dataArray.size(); ++section) {
        if (kind(section) == BookDetailModuleItem::firstChapter) {
            m_idxBookFirstChapter = section;
            break;
        }
    }
    m_detailTv->reloadData();
    DelayedTask::schedule(kHeaderDelayMs, this, [this] { updateHeader(); });
}

void BookDetailViewController::updateHeader()
{
    m_headerView->updateHeader(m_booklist);
    // A pull-down refreshes the texts but keeps the covers already shown.
    if (isRefresh())
        return;
    // With no book the URL is empty and the default image is what shows.
    const QUrl cover(m_booklist ? m_booklist->coverImageUrl : QString());
    m_headerView->ivCover()->setImageUrl(cover, SDKImageLoader::image(QStringLiteral("mox_sdk_default")).toImage());
    m_backdrop->setCoverUrl(cover);
}

std::optional<BookDetailModuleItem> BookDetailViewController::kind(int section) const
{
    // An out-of-range section yields a null pointer from value(), and so none.
    const std::shared_ptr<BookDetailModel> module = m_dataArray.value(section);
    return module ? bookDetailModuleItem(module->moduleType) : std::nullopt;
}

int BookDetailViewController::numberOfSections(TableView*)
{
    return int(m_dataArray.size());
}

int BookDetailViewController::numberOfRows(TableView*, int)
{
    return 1;
}

TableViewCell* BookDetailViewController::cellForRow(TableView* tableView, const IndexPath& indexPath)
{
    const int section = indexPath.section;
    const std::shared_ptr<BookDetailModel> module = m_dataArray.value(section);
    TableViewCell* cell = nullptr;
    // An unknown kind falls to bookTop and gets a plain, near-zero-height cell.
    switch (kind(section).value_or(BookDetailModuleItem::bookTop)) {
    case BookDetailModuleItem::bookIntro: {
        auto* intro = tableView->dequeueReusableCell<BookDetailIntroCell>();
        // The expanded flag goes in before setBookdetail, which reads it. The closures capture the
        // section index, and prepareForReuse clears them on reuse.
        intro->setIntroExpand(m_isBookIntroExpand);
        intro->expandBlock = [this, section](bool expand) { expandIntro(section, expand); };
        intro->setBookdetail(module);
        cell = intro;
        break;
    }
    case BookDetailModuleItem::firstChapter: {
        auto* chapter = tableView->dequeueReusableCell<BookFirstChapterCell>();
        chapter->setExpand(m_isFirstChapterExpand);
        chapter->expandBlock = [this, section](bool expand) { expandFirstChapter(section, expand); };
        chapter->setBookdetail(module);
        cell = chapter;
        break;
    }
    case BookDetailModuleItem::copyRight: {
        auto* rights = tableView->dequeueReusableCell<BookCopyRightCell>();
        rights->setBookdetail(module);
        cell = rights;
        break;
    }
    case BookDetailModuleItem::sdkAdvertNormal:
    case BookDetailModuleItem::sdkAdvertBold: {
        auto* ad = tableView->dequeueReusableCell<BookDetailAdCell>();
        QPointer<TableView> table(tableView);
        // The ad cell's reported height is ignored here; reloading the row makes heightForRow read
        // adHeight from the shared module. The QPointer guards against a table already destroyed.
        ad->updateAdHeight = [table, section](double) {
            if (table)
                table->reloadRows({ IndexPath { section, 0 } });
        };
        ad->setBookdetail(module);
        cell = ad;
        break;
    }
    case BookDetailModuleItem::bookTop:
        cell = tableView->dequeueReusableCell<TableViewCell>();
        break;
    }
    // Each cell paints the page's white so the rows cover the backdrop.
    cell->setAutoFillBackground(true);
    cell->setPalette(view()->palette());
    return cell;
}

qreal BookDetailViewController::heightForRow(TableView*, const IndexPath& indexPath)
{
    const std::optional<BookDetailModuleItem> item = kind(indexPath.section);
    // bookTop or unknown gives 0.01, an ad gives its module's adHeight, and the other kinds size
    // themselves.
    if (!item || item == BookDetailModuleItem::bookTop)
        return kEmptyRowHeight;
    if (item == BookDetailModuleItem::sdkAdvertNormal || item == BookDetailModuleItem::sdkAdvertBold)
        return m_dataArray.at(indexPath.section)->adHeight;
    return TableView::automaticDimension;
}

void BookDetailViewController::expandIntro(int section, bool expand)
{
    m_isBookIntroExpand = expand;
    // After the reload, didScroll runs again so the bar, the backdrop and the shrink button match
    // the new layout without a scroll.
    reloadSectionQuietly(section);
    didScroll(m_detailTv);
}

void BookDetailViewController::expandFirstChapter(int section, bool expand)
{
    m_isFirstChapterExpand = expand;
    // The offset is saved so that shrinking returns the table to where the user expanded.
    m_lastOffSet = m_detailTv->contentOffset().y();
    reloadSectionQuietly(section);
}

void BookDetailViewController::shrinkFirstChapter()
{
    m_isFirstChapterExpand = false;
    m_btnShrink->hide();
    reloadSectionQuietly(m_idxBookFirstChapter);
    // The offset is set without animation, after the collapsed section has been laid out.
    m_detailTv->setContentOffset(QPointF(0, m_lastOffSet), false);
}

void BookDetailViewController::reloadSectionQuietly(int section)
{
    // The section is reloaded only if the table has it. layoutIfNeeded applies the new heights at
    // once, so offsets read next are current.
    if (section < m_detailTv->numberOfSections())
        m_detailTv->reloadSections({ section });
    m_detailTv->layoutIfNeeded();
}

void BookDetailViewController::btnDidClicked(int tag)
{
    switch (tag) {
    case kAddShelfTag:
        executeAddBookShelf();
        break;
    case kStartReadTag:
        // With no book the reader opens with a default model.
        QHRoute::openReader(m_booklist.value_or(BookListModel()), false);
        break;
    case kShrinkTag:
        shrinkFirstChapter();
        break;
    default:
        break;
    }
}

void BookDetailViewController::executeAddBookShelf()
{
    QPointer<BookDetailViewController> self(this);
    AddBookShelf::addBook(m_booklist.value_or(BookListModel()), { bookIdValue(), 0, 0 }, QStringLiteral("书首页"), view(),
        [self](bool added) {
            if (self && added)
                self->showShelfState();
        });
}

void BookDetailViewController::showShelfState()
{
    // The button says "已在书架" only while the device holds the book's row:
    // an add whose row was not written, or a row removed since (batch
    // manage, the shelf's sync), offers the add again.
    const bool onShelf = WCDBManager::selectBook(bookIdValue()).has_value();
    // Disabling the button on the shelf keeps the book from being added twice.
    m_btnAddShelf->setEnabled(!onShelf);
    m_btnAddShelf->setTitle(onShelf ? QStringLiteral("已在书架") : QStringLiteral("加入书架"));
    m_btnAddShelf->setImage(SDKImageLoader::image(
        onShelf ? QStringLiteral("mox_sdk_detail_added") : QStringLiteral("mox_sdk_detail_add"), QSize(16, 16)));
    m_btnAddShelf->setTitleColor(onShelf ? kOnShelfTitleColor : kColor4A);
}

void BookDetailViewController::didScroll(TableView* tableView)
{
    const qreal y = tableView->contentOffset().y();
    fadeNavigationBar(y);
    m_backdrop->follow(y);
    // The shrink button is tracked only while the first chapter is expanded.
    if (m_isFirstChapterExpand)
        placeShrinkButton();
}

void BookDetailViewController::fadeNavigationBar(qreal y)
{
    // Past the fade the bar is whole, also when one scroll step jumped over
    // the last points of the fade.
    const qreal r = std::min(y, kFadeDistance) / kFadeDistance;
    NavigationItem* item = navigationItem();
    // Pulled down, the bar stays clear.
    item->setBarAlpha(std::max(r, 0.0));
    setBackTint(r > 0.5 ? kColor4A : QColor(Qt::white));
    // Below a tenth of the fade the tint stays white and the title hidden, as at the start.
    if (r < 0.1) {
        item->setTintColor(Qt::white);
        item->setTitleColor(QColor(0, 0, 0, 0));
        return;
    }
    const qreal alpha = std::clamp(r, 0.0, 1.0);
    item->setTintColor(QColor::fromRgbF(0, 0, 0, alpha));
    item->setTitleColor(QColor::fromRgbF(0, 0, 0, alpha));
}

void BookDetailViewController::placeShrinkButton()
{
    // The first-chapter cell may be scrolled off or absent; then the button keeps its current
    // state.
    TableViewCell* cell = m_detailTv->cellForRow({ m_idxBookFirstChapter, 0 });
    if (!qobject_cast<BookFirstChapterCell*>(cell))
        return;
    const QPoint top = cell->mapTo(view(), QPoint(0, 0));
    m_btnShrink->hide();
    // The expanded chapter covers the screen from near the top to below the bottom bar.
    if (top.y() <= 64 && top.y() + cell->height() > kScreenHeight() - 44 - statusBarHeight()) {
        m_btnShrink->show();
        m_btnShrink->raise();
    }
}

void BookDetailViewController::setBackTint(const QColor& color)
{
    const QPixmap image = imageWithColor(SDKImageLoader::image(QStringLiteral("btn_back")), color);
    // Both states get the same image, so a press does not change the arrow's colour.
    m_buttonBack->setImage(image, Button::State::Normal);
    m_buttonBack->setImage(image, Button::State::Highlighted);
}

} // namespace moxsdk
