/*
 * Shows the device's shelf rows as a cover grid or a list, each followed by an add tile that
 * switches to the store-front tab. An empty state sits behind the grid and shows when there are no
 * rows. Rows are read from the local database on load, on each appearance and on
 * ShelfRowReadNotification while visible. Each appearance and each pull-to-refresh run ShelfSync,
 * whose outcome decides between reloading, keeping the local rows, or showing a failure view with
 * a retry. The more button opens a popup menu whose indices follow BookShelfMenu::Index: history,
 * batch management, a layout switch stored in UserDefaults, and customer service.
 */
#include "ReaderMoxSDK/books/shelf/BookShelfViewController.h"

#include "ReaderMoxSDK/books/shelf/BookHistoryViewController.h"
#include "ReaderMoxSDK/books/shelf/BookManageViewController.h"
#include "ReaderMoxSDK/books/shelf/BookShelfAddCell.h"
#include "ReaderMoxSDK/books/shelf/BookShelfHorizonCell.h"
#include "ReaderMoxSDK/books/shelf/BookShelfMenu.h"
#include "ReaderMoxSDK/books/shelf/BookShelfVerticalCell.h"
#include "ReaderMoxSDK/books/shelf/ShelfSync.h"

#include "ReaderMoxSDK/core/analytics/BookAnalytics.h"
#include "ReaderMoxSDK/core/db/WCDBManager.h"
#include "ReaderMoxSDK/core/route/QHRoute.h"
#include "ReaderMoxSDK/core/screens/BarItems.h"
#include "ReaderMoxSDK/core/screens/SpaceViews.h"
#include "ReaderMoxSDK/core/screens/ViewExtensions.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"
#include "ReaderMoxSDK/core/utils/SDKImageLoader.h"
#include "ReaderMoxSDK/core/utils/ScreenConstants.h"
#include "ReaderMoxSDK/core/utils/ScrollViewRefresh.h"

#include "ReaderMoxSDK/platform/foundation/DispatchQueue.h"
#include "ReaderMoxSDK/platform/foundation/NotificationCenter.h"
#include "ReaderMoxSDK/platform/foundation/UserDefaults.h"
#include "ReaderMoxSDK/platform/text/SystemFont.h"
#include "ReaderMoxSDK/platform/ui/BarButtonItem.h"
#include "ReaderMoxSDK/platform/ui/NavigationController.h"
#include "ReaderMoxSDK/platform/ui/NavigationItem.h"
#include "ReaderMoxSDK/platform/ui/TabBarController.h"
#include "ReaderMoxSDK/platform/ui/list/CollectionView.h"
#include "ReaderMoxSDK/platform/ui/refresh/RefreshHeader.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace moxsdk {

namespace {

const QString kStatName = QStringLiteral("书架");
// The tab bar index the add tile and the empty-state button switch to.
constexpr int kStoreFrontTab = 1;

Button* barButton(int tag, const QString& imageName, QWidget* parent)
{
    auto* button = new Button(parent);
    button->setTag(tag);
    button->setFixedSize(40, 40);
    button->setImage(SDKImageLoader::image(imageName, QSize(22, 22)));
    return button;
}

} // namespace

BookShelfViewController::BookShelfViewController(QObject* parent)
    : BaseViewController(parent)
    , m_btnMore(barButton(kMoreTag, QStringLiteral("mox_sdk_shelf_more"), nullptr))
    , m_isEnableService(BookShelfMenu::isServiceEnabled())
{
    m_btnMore->setObjectName(QStringLiteral("btnMore"));
}

void BookShelfViewController::loadView()
{
    auto* view = new QWidget;
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, Qt::white);
    view->setPalette(palette);

    m_containerView = new QWidget(view);
    m_containerView->setObjectName(QStringLiteral("containerView"));
    auto* empty = new QVBoxLayout(m_containerView);
    empty->setAlignment(Qt::AlignCenter);
    empty->setSpacing(16);
    auto* picture = new QLabel(m_containerView);
    picture->setPixmap(SDKImageLoader::image(QStringLiteral("mox_sdk_shelf_empty"), QSize(120, 120)));
    picture->setAlignment(Qt::AlignCenter);
    auto* text = new QLabel(QStringLiteral("书架空空如也，去书城找本好书吧"), m_containerView);
    text->setObjectName(QStringLiteral("emptyText"));
    text->setAlignment(Qt::AlignCenter);
    text->setFont(systemFont(14));
    text->setStyleSheet(QStringLiteral("color: #999999;"));
    m_btnFindBook = new Button(m_containerView);
    m_btnFindBook->setObjectName(QStringLiteral("btnFindBook"));
    m_btnFindBook->setTag(kFindBookTag);
    m_btnFindBook->setTitle(QStringLiteral("去书城逛逛"));
    m_btnFindBook->setTitleColor(Qt::white);
    m_btnFindBook->setFont(systemFont(15));
    m_btnFindBook->setFixedSize(150, 36);
    empty->addWidget(picture);
    empty->addWidget(text);
    empty->addWidget(m_btnFindBook, 0, Qt::AlignHCenter);

    m_collectionView = new CollectionView(CollectionView::ScrollDirection::Vertical, view);
    m_collectionView->setObjectName(QStringLiteral("collectionView"));
    // The add tile after a short last row of covers stays in the grid.
    m_collectionView->setLastLineFollowsGrid(true);

    // Both children share cell 0,0. The collection view is added last, so it lies on top and hides
    // the empty state while it shows rows.
    auto* layout = new QGridLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    // The empty state lies behind the collection view and shows when it hides.
    layout->addWidget(m_containerView, 0, 0);
    layout->addWidget(m_collectionView, 0, 0);
    setView(view);
}

void BookShelfViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    BookAnalytics::setStatPage(this, kStatName);
    BookAnalytics::setStatModule(this, kStatName);
    createLeftBarItem(this, [this] { disMiss(); });

    m_btnFindBook->setCornerRadius(18);
    m_btnFindBook->setBackgroundColor(kColorTheme);

    m_collectionView->registerClass<BookShelfHorizonCell>();
    m_collectionView->registerClass<BookShelfVerticalCell>();
    m_collectionView->registerClass<BookShelfAddCell>();
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);

    // The first button stands at the outer right edge.
    auto* rightItems = new QWidget;
    auto* row = new QHBoxLayout(rightItems);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_btnSearch = barButton(kSearchTag, QStringLiteral("mox_sdk_shelf_search"), rightItems);
    m_btnSearch->setObjectName(QStringLiteral("btnSearch"));
    m_btnMore->setParent(rightItems);
    row->addWidget(m_btnSearch);
    row->addWidget(m_btnMore);
    // Both buttons go through btnDidClicked, which picks the action by tag.
    for (Button* button : { m_btnMore, m_btnSearch })
        connect(button, &Button::clicked, this, [this, button] { btnDidClicked(button); });
    navigationItem()->setRightBarButtonItem(new BarButtonItem(rightItems));

    UserDefaults& defaults = UserDefaults::standard();
    // An unset key reads as empty, so it is first stored as true. The shelf opens in the grid
    // unless the user chose the list. A stored false is left as it is.
    if (!defaults.boolean(kShowModeKey))
        defaults.setBoolean(kShowModeKey, true);
    m_isVertical = defaults.boolean(kShowModeKey).value_or(true);

    QPointer<BookShelfViewController> self(this);
    // The refresh closure holds only a QPointer, so a pull that ends after the screen is gone does
    // nothing.
    m_header = refreshHeader(m_collectionView, [self] {
        if (self)
            self->refreshData();
    });
    connect(m_btnFindBook, &Button::clicked, this, [this] { btnDidClicked(m_btnFindBook); });
    // A reader leaving this shelf may write its place only after the shelf
    // has begun to show again; hidden, the next appearance reads it.
    NotificationCenter::defaultCenter().addObserver(this, ShelfRowReadNotification, [this](const Notification&) {
        if (view()->isVisible())
            reloadShelfIfChanged();
    });

    // The device's rows show at once, before any sync has answered.
    reloadShelf();
}

void BookShelfViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // Rows changed elsewhere (a book added on its detail page, the place a
    // reader left) show as the device holds them before the sync answers,
    // which may keep them as they are.
    reloadShelfIfChanged();
    refreshData();
    // Every appearance scrolls back to the top without animation.
    m_collectionView->setContentOffset(QPointF(0, 0), false);
}

void BookShelfViewController::reloadShelf()
{
    // A failed database read counts as an empty shelf. The collection view then hides and the
    // empty state behind it shows.
    m_bookshelfs = WCDBManager::selectAllBooks().value_or(QList<BookShelfDBModel>());
    m_collectionView->setHidden(m_bookshelfs.isEmpty());
    m_collectionView->reloadData();
}

void BookShelfViewController::reloadShelfIfChanged()
{
    // Compares the whole list row by row. An identical result skips reloadData, so the cells are
    // not rebuilt.
    if (WCDBManager::selectAllBooks().value_or(QList<BookShelfDBModel>()) != m_bookshelfs)
        reloadShelf();
}

void BookShelfViewController::refreshData()
{
    QPointer<BookShelfViewController> self(this);
    // Runs on the main queue's next turn and is dropped if the screen is gone by then. The refresh
    // flag tells the sync whether rows are already shown.
    DispatchQueue::main().async([self] {
        if (!self)
            return;
        self->setIsRefresh(!self->m_bookshelfs.isEmpty());
        self->sendNetworkRequest({});
    });
}

void BookShelfViewController::sendNetworkRequest(std::function<void(const ResponData&)> callback)
{
    // The callback is carried unchanged to syncFinished, which passes it on only to a retry.
    ShelfSync::start(view(), isRefresh(), this,
        [this, callback = std::move(callback)](bool synced) { syncFinished(synced, callback); });
}

void BookShelfViewController::syncFinished(bool synced, std::function<void(const ResponData&)> callback)
{
    // The pull-to-refresh spinner stops whatever the outcome.
    if (m_header)
        m_header->endRefreshing();
    if (synced) {
        // A failure shown by an earlier sync gives way to the shelf.
        hideSpaceView(view());
        m_containerView->show();
        reloadShelf();
        return;
    }
    // A failed sync over a non-empty shelf shows no failure view.
    if (!m_bookshelfs.isEmpty()) {
        // Without the service's list the device's rows stand, as they are
        // now: a reader may have moved its book's place since they were read.
        reloadShelfIfChanged();
        return;
    }
    // An empty shelf with a failed sync hides the empty state so that the failure view stands
    // alone. Retry shows the empty state again and starts a new sync with the same callback.
    m_containerView->hide();
    QPointer<BookShelfViewController> self(this);
    showFaildView(view(), SpaceView::PositionType::center(0), [self, callback](QPushButton*) {
        if (!self)
            return;
        self->m_containerView->show();
        self->sendNetworkRequest(callback);
    });
}

void BookShelfViewController::btnDidClicked(Button* sender)
{
    // A null sender reads as tag 0 and falls to the default, which does nothing.
    switch (sender ? sender->tag() : 0) {
    case kFindBookTag:
        selectStoreFront();
        break;
    case kSearchTag:
        QHRoute::open(QStringLiteral("moxpath://search"));
        break;
    case kMoreTag:
        showMenu();
        break;
    default:
        break;
    }
}

void BookShelfViewController::selectStoreFront()
{
    // Off a tab bar this does nothing.
    if (TabBarController* tabBar = tabBarController())
        tabBar->setSelectedIndex(kStoreFrontTab);
}

int BookShelfViewController::numberOfItems(CollectionView*, int)
{
    // One extra item for the add tile. Five books give six items, and item 5 is the tile. With no
    // books there are no items, not even the tile.
    return m_bookshelfs.isEmpty() ? 0 : int(m_bookshelfs.size()) + 1;
}

ReusableView* BookShelfViewController::cellForItem(CollectionView* collectionView, const IndexPath& indexPath)
{
    // Rows past the last book, which is the add tile's row, fall through to the add cell. A
    // dequeue that yields null is returned as null.
    if (indexPath.row >= 0 && indexPath.row < m_bookshelfs.size()) {
        BookShelfBookCell* cell = m_isVertical
            ? static_cast<BookShelfBookCell*>(collectionView->dequeueReusableView<BookShelfVerticalCell>())
            : collectionView->dequeueReusableView<BookShelfHorizonCell>();
        if (cell)
            cell->setBookShelf(m_bookshelfs.at(indexPath.row));
        return cell;
    }
    auto* cell = collectionView->dequeueReusableView<BookShelfAddCell>();
    if (cell)
        cell->setGridMode(m_isVertical);
    return cell;
}

QSizeF BookShelfViewController::sizeForItem(CollectionView*, const IndexPath&)
{
    if (m_isVertical) {
        // The 60 is the section's 30-point left and right insets, and 40 more is kept for the gaps
        // between three columns. A width of 375 gives 91.7 wide and 91.7 × 4 / 3 + 80 ≈ 202 tall.
        // The extra 80 holds the name and status lines under the cover.
        const qreal width = (kScreenWidth() - 60 - 40) / 3;
        return { width, width * 4 / 3 + 60 + 20 };
    }
    // The list cell spans the screen, and its height is kItemWidth scaled by 146 / 110.
    return { kScreenWidth(), kItemWidth() * 146 / 110 };
}

QMarginsF BookShelfViewController::insetForSection(CollectionView*, int)
{
    // QMarginsF runs left, top, right, bottom.
    return m_isVertical ? QMarginsF(30, 20, 30, 0) : QMarginsF();
}

void BookShelfViewController::willDisplayCell(CollectionView*, ReusableView* cell, const IndexPath& indexPath)
{
    // Runs for every cell shown, the add tile included.
    BookAnalytics::stat(cell, this, indexPath, BookAnalytics::kShowBook, std::nullopt);
}

void BookShelfViewController::didSelectItem(CollectionView* collectionView, const IndexPath& indexPath)
{
    // The item after the last book is the add tile.
    if (indexPath.row == m_bookshelfs.size()) {
        selectStoreFront();
        return;
    }
    if (indexPath.row < 0 || indexPath.row > m_bookshelfs.size())
        return;
    // The analytics event is sent from the cell before the reader opens the book.
    BookAnalytics::statDidSelect(collectionView->cellForItem(indexPath), this, indexPath, std::nullopt);
    QHRoute::openReader(m_bookshelfs.at(indexPath.row));
}

void BookShelfViewController::showMenu()
{
    const QList<BookShelfMenu::Entry> entries = BookShelfMenu::entries(m_isVertical, m_isEnableService);
    // Titles and icons are built in entry order, so the popup's index matches
    // BookShelfMenu::Index.
    QStringList titles;
    QList<QIcon> icons;
    for (const BookShelfMenu::Entry& entry : entries) {
        titles.append(entry.title);
        icons.append(QIcon(SDKImageLoader::image(entry.imageName, QSize(20, 20))));
    }
    m_dropMenu = PopupMenu::showRelyOnView(m_btnMore, titles, icons, kMenuWidth, this);
}

void BookShelfViewController::popupMenuDidSelect(PopupMenu*, int index)
{
    switch (index) {
    case BookShelfMenu::History:
        push(loadFromNib<BookHistoryViewController>());
        break;
    case BookShelfMenu::Manage:
        push(loadFromNib<BookManageViewController>());
        break;
    case BookShelfMenu::Layout:
        toggleLayout();
        break;
    case BookShelfMenu::Service:
        // Index 3 exists only when the service entry was added, and the flag is checked again
        // before opening it.
        if (m_isEnableService)
            openCustomerService();
        break;
    default:
        break;
    }
}

void BookShelfViewController::toggleLayout()
{
    m_isVertical = !m_isVertical;
    // Stored so the next viewDidLoad opens in the same mode. Reloading makes the grid dequeue the
    // other cell class and sizes.
    UserDefaults::standard().setBoolean(kShowModeKey, m_isVertical);
    m_collectionView->reloadData();
}

void BookShelfViewController::openCustomerService()
{
    // The help event is sent even when no web page screen can be made. push then ignores the null
    // screen.
    BookShelfMenu::sendHelpEvent();
    push(BookShelfMenu::customerServiceScreen());
}

void BookShelfViewController::push(ViewController* screen)
{
    // push takes ownership of the screen. With no navigation controller to receive it, it is
    // deleted here rather than leaked.
    if (!screen)
        return;
    NavigationController* navigation = navigationController();
    if (!navigation) {
        delete screen;
        return;
    }
    navigation->pushViewController(screen, true);
}

} // namespace moxsdk
