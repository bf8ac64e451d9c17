/*
 * Drives how the kit's navigation stack comes up, is reused and goes away: opening from a host,
 * routed pages, tab selection by address, back buttons, the ad config fetch and the embedded home
 * page. Each test uses the KitFixture host, and SetUp swaps the book route for RoutedDetail so
 * routed pages can be identified by type and id. Tests that depend on the tab bar's deferred
 * selection create a ManualClock before opening, so the timer fires only when the test advances
 * it. TearDown puts the kit's own book screens back, so later tests in the same process route to
 * the real pages.
 */
#include "KitFixture.h"

#include "ReaderMoxSDK/books/BooksScreens.h"

#include "ReaderMoxSDK/storefront/bookcity/BookCityContentViewController.h"
#include "ReaderMoxSDK/storefront/cells/BookCityTopBannerCell.h"
#include "ReaderMoxSDK/storefront/rank/BookRankViewController.h"
#include "ReaderMoxSDK/storefront/rankcards/BookCityRankCell.h"
#include "ReaderMoxSDK/storefront/rankcards/BookCityRankItemCell.h"
#include "ReaderMoxSDK/storefront/sections/BookCitySectionHeaderView.h"

#include "ReaderMoxSDK/platform/ui/views/Carousel.h"
#include "ManualClock.h"

#include "ReaderMoxSDK/core/route/QHRoute.h"
#include "ReaderMoxSDK/core/route/UrlRouteProtocol.h"
#include "ReaderMoxSDK/core/screens/BaseViewController.h"
#include "ReaderMoxSDK/core/user/UserManager.h"

#include "ReaderMoxSDK/platform/ui/BarButtonItem.h"
#include "ReaderMoxSDK/platform/ui/NavigationBar.h"
#include "ReaderMoxSDK/platform/ui/NavigationItem.h"
#include "ReaderMoxSDK/platform/ui/TabBar.h"
#include "ReaderMoxSDK/platform/ui/TabBarItem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QToolButton>
#include <QPushButton>

namespace moxsdk {

namespace {

// Stands for the routed detail page.
class RoutedDetail : public BaseViewController {
public:
    // The id comes from the route's first capture; a missing capture becomes an empty string,
    // which toLongLong turns into 0.
    RoutedDetail(const QVariantMap&, const RouteCaptures& captures)
        : bookId(captures.value(0).value_or(QString()).toLongLong())
    {
    }
    static QString routeRegexKey() { return QStringLiteral("moxpath://book/(\\d+)"); }
    qint64 bookId = 0;
};

// Null when the screen has no left item or its custom view is not a button, so callers can assert
// on it instead of crashing.
QAbstractButton* leftButton(ViewController* screen)
{
    BarButtonItem* item = screen->navigationItem()->leftBarButtonItem();
    return item ? qobject_cast<QAbstractButton*>(item->customView()) : nullptr;
}

class KitStackTest : public KitFixture {
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        // From here on, book routes build RoutedDetail, so a test can read the opened book id
        // straight off the pushed screen.
        registerUrlRoute<RoutedDetail>();
    }
    // The kit's own detail page again, for the tests after these in one process.
    void TearDown() override
    {
        // Must run before the base TearDown, while the kit is still set up, so the next fixture
        // starts with the real routes.
        registerBooksScreens();
        KitFixture::TearDown();
    }
};

TEST_F(KitStackTest, TabRootOpensTheStackOnTheShelf)
{
    kit().openTavSdkFromViewController(host);
    ASSERT_NE(tabBar(), nullptr);
    ASSERT_NE(outer(), nullptr);
    // Opening with no route presents the outer navigation stack over the host, with the tab bar as
    // its only screen.
    EXPECT_EQ(host->presentedViewController(), outer());
    EXPECT_NE(qobject_cast<BaseNavController*>(outer()), nullptr);
    EXPECT_EQ(outer()->viewControllers(), QList<ViewController*> { tabBar() });
    EXPECT_TRUE(outer()->isNavigationBarHidden()) << "the outer bar hides over the tab bar";
    EXPECT_EQ(tabBar()->selectedIndex(), 0);

    // The expected class name, title and tag of each tab, in index order; the tag checked below
    // equals the index.
    const QStringList names { "BookShelfViewController", "BookCityViewController", "BookSortViewController" };
    const QStringList titles { "书架", "书城", "分类" };
    ASSERT_EQ(tabBar()->viewControllers().size(), 3);
    for (int index = 0; index < 3; ++index) {
        auto* root = qobject_cast<BaseViewController*>(tabRoot(index));
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->className(), names[index]);
        EXPECT_EQ(root->title(), titles[index]);
        EXPECT_EQ(root->tabBarItem()->tag(), index);
        EXPECT_FALSE(root->tabBarItem()->image().isNull());
        EXPECT_NE(qobject_cast<BaseNavController*>(tabBar()->viewControllers()[index]), nullptr);
        root->view(); // a tab root sets its bar up when its view loads
        EXPECT_NE(leftButton(root), nullptr) << "the tab root's own back button";
        EXPECT_NE(root->navigationItem()->rightBarButtonItem(), nullptr) << "search (and the shelf's menu) on every tab";
    }
    EXPECT_TRUE(tabBar()->isTabBarVisible());
    // A tab bar created after the kit opened must already use the kit's theme colour for its
    // button titles.
    TabBarController later;
    later.setViewControllers({ new ViewController });
    EXPECT_EQ(later.tabBar()->button(0)->currentTitleColor(), QColor(0xE9, 0x44, 0x16))
        << "tab bars made afterwards take the theme colour";
}

// No phone screen shows a focus frame: the kit's buttons, tabs and bar
// items take no focus from a tap, so none keeps a frame after it.
TEST_F(KitStackTest, TapsLeaveNoFocusOnTheKitsButtons)
{
    kit().openTavSdkFromViewController(host);
    ASSERT_NE(tabBar(), nullptr);
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        Button* tab = tabBar()->tabBar()->button(index);
        // The click goes to the window at the button's mapped centre, so it reaches the button
        // through normal hit testing, as a finger tap would.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, tab->mapTo(window.get(), tab->rect().center()));
        ASSERT_TRUE(waitFor([&] { return tabBar()->selectedIndex() == index; }));
        tabRoot(index)->view();
        drainMainQueue();
        // Every button in the window is checked, including buttons outside the current tab, after
        // each tab switch.
        const QList<QAbstractButton*> buttons = window->findChildren<QAbstractButton*>();
        ASSERT_FALSE(buttons.isEmpty());
        for (QAbstractButton* button : buttons)
            EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << button->metaObject()->className() << " " << button->text().toStdString();
        QWidget* focused = QApplication::focusWidget();
        EXPECT_EQ(qobject_cast<QAbstractButton*>(focused), nullptr) << "a tap left focus on a button";
    }
}

TEST_F(KitStackTest, ATabTappedBeforeTheDeferredSelectionStays)
{
    // Created before the open, so the tab bar's deferred selection waits for the clock to be
    // advanced.
    ManualClock clock;
    kit().openTavSdkFromViewController(host);
    ASSERT_NE(tabBar(), nullptr);
    Button* tab = tabBar()->tabBar()->button(2);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, tab->mapTo(window.get(), tab->rect().center()));
    ASSERT_EQ(tabBar()->selectedIndex(), 2);
    // 100 ms past the deferred selection deadline; if the deferred choice were applied, it would
    // replace tab 2.
    clock.advance(kit::TabBarController::kDeferredSelectionMs + 100);
    EXPECT_EQ(tabBar()->selectedIndex(), 2) << "the tab the user chose is not taken back";
}

TEST_F(KitStackTest, BackButtonOfATabRootDismissesTheWholeStack)
{
    kit().openTavSdkFromViewController(host);
    // A QPointer, because the stack is deleted after dismissal and the check at the end must not
    // read a dangling pointer.
    QPointer<NavigationController> stack = outer();
    tabBar()->setSelectedIndex(1);
    QAbstractButton* back = leftButton(tabRoot(1));
    ASSERT_NE(back, nullptr);
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(host->presentedViewController(), nullptr);
    EXPECT_TRUE(host->view()->isVisible());
    // The tab bar getter must also return null, which shows the kit dropped its reference together
    // with the stack.
    EXPECT_TRUE(waitFor([&] { return stack.isNull() && !tabBar(); })) << "the stack goes with its tab bar";

    kit().openTavSdkFromViewController(host);
    ASSERT_NE(tabBar(), nullptr) << "a later open builds a fresh stack";
    EXPECT_EQ(host->presentedViewController(), outer());
}

TEST_F(KitStackTest, RoutedScreenIsPushedWithTheBackButtonThatPopsOneScreen)
{
    // The second argument is the book to route to; on a first open it becomes the screen pushed
    // above the tab bar.
    kit().openTavSdkFromViewController(host, 42);
    ASSERT_NE(outer(), nullptr);
    // Two screens: the tab bar at the bottom and RoutedDetail on top.
    ASSERT_EQ(outer()->viewControllers().size(), 2) << "the first open brings the stack up with the page on top";
    auto* detail = dynamic_cast<RoutedDetail*>(outer()->topViewController());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->bookId, 42);
    EXPECT_TRUE(detail->hidesBottomBarWhenPushed());
    QAbstractButton* back = leftButton(detail);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->size(), QSize(60, 40));

    // With the stack already shown, a second routed open pushes a third screen and does not
    // rebuild the stack.
    kit().openTavSdkFromViewController(host, 43);
    ASSERT_EQ(outer()->viewControllers().size(), 3) << "later routes push onto the shown stack";

    // The top screen's own back button pops only that screen and leaves the first detail page in
    // place.
    QTest::mouseClick(leftButton(outer()->topViewController()), Qt::LeftButton);
    EXPECT_EQ(outer()->topViewController(), detail) << "one screen back";
    // Going back from the first detail page returns to the tab bar alone, and the stack stays
    // presented.
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(outer()->viewControllers(), QList<ViewController*> { tabBar() });
    EXPECT_EQ(host->presentedViewController(), outer());
}

TEST_F(KitStackTest, TabIndexOnlyAsTextSelectsATab)
{
    struct Case {
        const char* name;
        QString url;
        std::optional<QVariantMap> params;
        int expected;
    };
    // tabIndex counts only as text. The caller's "1" wins over the query's 2. The number 2 from a
    // caller, 7 (there are only three tabs) and "x" all leave tab 0.
    const Case cases[] = {
        { "query text", QStringLiteral("moxpath://none?tabIndex=2"), std::nullopt, 2 },
        { "caller text over query", QStringLiteral("moxpath://none?tabIndex=2"),
            QVariantMap { { "tabIndex", QStringLiteral("1") } }, 1 },
        { "caller number", QStringLiteral("moxpath://none"), QVariantMap { { "tabIndex", 2 } }, 0 },
        { "outside the tabs", QStringLiteral("moxpath://none?tabIndex=7"), std::nullopt, 0 },
        { "not a number", QStringLiteral("moxpath://none?tabIndex=x"), std::nullopt, 0 },
    };
    ManualClock clock;
    kit().setPresentingViewController(host);
    for (const Case& c : cases) {
        // The address matches no registered route, so the only visible effect is the stack coming
        // up and the tab choice.
        QHRoute::open(c.url, std::nullopt, c.params);
        ASSERT_NE(tabBar(), nullptr) << c.name;
        EXPECT_EQ(host->presentedViewController(), outer()) << c.name << ": an unmatched address brings the stack up";
        EXPECT_EQ(outer()->viewControllers().size(), 1) << c.name << ": nothing pushed";
        // A new tab bar selects 0.3 s after it is made, and the choice stands.
        QPointer<kit::TabBarController> bar = tabBar();
        // Exactly at the deadline the choice is applied; advancing another second checks that
        // nothing later replaces it.
        clock.advance(kit::TabBarController::kDeferredSelectionMs);
        EXPECT_EQ(bar->selectedIndex(), c.expected) << c.name;
        clock.advance(1000);
        EXPECT_EQ(bar->selectedIndex(), c.expected) << c.name;

        // Reset to 0 first, so the reopen has to select the expected tab itself, without the
        // deferred timer.
        tabBar()->setSelectedIndex(0);
        QHRoute::open(c.url, std::nullopt, c.params);
        EXPECT_EQ(tabBar(), bar.data()) << c.name << ": the shown stack is reused";
        EXPECT_EQ(bar->selectedIndex(), c.expected) << c.name << ": at once on a shown tab bar";
        // Dismissing lets each case start with a freshly built tab bar, which the wait for a null
        // QPointer confirms.
        host->dismiss(false);
        ASSERT_TRUE(waitFor([&] { return bar.isNull(); })) << c.name;
    }
}

TEST_F(KitStackTest, SecondTabRootOpenOnlySelectsTheShelf)
{
    kit().openTavSdkFromViewController(host);
    QPointer<kit::TabBarController> bar = tabBar();
    tabBar()->setSelectedIndex(2);
    // A second plain open reuses the same tab bar, returns to the shelf at index 0 and pushes
    // nothing.
    kit().openTavSdkFromViewController(host);
    EXPECT_EQ(tabBar(), bar.data());
    EXPECT_EQ(bar->selectedIndex(), 0);
    EXPECT_EQ(outer()->viewControllers().size(), 1);
    EXPECT_EQ(host->presentedViewController(), outer());
}

TEST_F(KitStackTest, ModalRouteIsPresentedOnlyOverAShownStack)
{
    kit().setPresentingViewController(host);
    // A modal route opened while no stack is shown: the stack is still presented, but the routed
    // screen is discarded.
    QHRoute::open(QStringLiteral("moxpath://book/3"), true);
    ASSERT_NE(outer(), nullptr);
    EXPECT_EQ(host->presentedViewController(), outer()) << "the stack still comes up";
    EXPECT_EQ(outer()->viewControllers().size(), 1);
    EXPECT_EQ(tabBar()->presentedViewController(), nullptr) << "the screen is dropped";

    // Now that the stack is shown, the same kind of route is presented over the tab bar instead of
    // pushed.
    QHRoute::open(QStringLiteral("moxpath://book/4"), true);
    auto* detail = dynamic_cast<RoutedDetail*>(tabBar()->presentedViewController());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->bookId, 4);
    EXPECT_EQ(outer()->viewControllers().size(), 1) << "presented, not pushed";
}

TEST_F(KitStackTest, WithoutPresenterNothingIsShownAndNothingLingers)
{
    // The fixture cleared the presenter, so this route has nothing to show over.
    QHRoute::open(QStringLiteral("moxpath://book/1"));
    EXPECT_EQ(host->presentedViewController(), nullptr);
    EXPECT_TRUE(waitFor([&] { return !tabBar(); })) << "a stack that never came up is not kept";
}

TEST_F(KitStackTest, TabBarAppearanceStoresTheReadDocumentEachTime)
{
    kit().openTavSdkFromViewController(host);
    ASSERT_TRUE(waitFor([] { return ReadAdConfig::read().has_value(); }));
    // The document the local service returns for this partner; period, initial delay and read
    // interval are compared as a whole object.
    const QVariantMap expected { { "period", 1800 }, { "initialDelay", 600 }, { "readIntervalNum", 4 } };
    EXPECT_EQ(QJsonObject::fromVariantMap(*ReadAdConfig::read()), QJsonObject::fromVariantMap(expected));
    EXPECT_EQ(ReadAdConfig::period(), 1800);
    EXPECT_EQ(configRequests(), 1);

    // A failing document keeps the stored one.
    service.setFault(QJsonObject { { "path", "/lisToRead/sdk/mox-demo/config" }, { "code", 500 }, { "msg", "boom" } });
    // Opening book 7 pushes a detail page; popping it brings the tab level back, which fetches the
    // config a second time.
    kit().openTavSdkFromViewController(host, 7);
    outer()->popViewController(false);
    ASSERT_TRUE(waitFor([&] { return configRequests() == 2; })) << "each return to the tab level fetches again";
    drainMainQueue();
    // The second fetch failed with 500, so the period stays at the 1800 stored by the first fetch.
    EXPECT_EQ(ReadAdConfig::period(), 1800);
}

TEST_F(KitStackTest, EmbeddedHomePageOpensTheStoreFrontTab)
{
    // With no stored user, asking for the home page has to register one, which the wait below
    // checks.
    UserManager::shared().setSdkuser(std::nullopt);
    auto* hostTabs = new TabBarController;
    BaseViewController* home = kit().getHomePageVc();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->className(), QStringLiteral("BookCityContentViewController"));
    // The embedded page is the store-front content screen configured with type 4.
    EXPECT_EQ(home->property("bookCityType").toInt(), 4);
    EXPECT_TRUE(waitFor([&] { return UserManager::shared().sdkuser().has_value(); }))
        << "the device user is registered when none is stored";
    hostTabs->setViewControllers({ new ViewController, home });
    window->setRootViewController(hostTabs);
    hostTabs->setSelectedIndex(1);

    // A tap on the banner opens its book on the kit's store-front tab.
    BookCityTopBannerCell* banner = nullptr;
    ASSERT_TRUE(waitFor([&] {
        banner = home->view()->findChild<BookCityTopBannerCell*>();
        return banner && banner->isVisible();
    }));
    // The tap lands on the banner's pager at the banner's centre, which opens the item shown
    // there.
    QTest::mouseClick(banner->pagerView(), Qt::LeftButton, {}, banner->rect().center());
    EXPECT_EQ(kit().presentingViewController(), home) << "the page becomes the presenter when none is set";
    ASSERT_NE(outer(), nullptr);
    EXPECT_EQ(hostTabs->presentedViewController(), outer());
    auto* detail = dynamic_cast<RoutedDetail*>(outer()->viewControllers().last());
    ASSERT_NE(detail, nullptr);
    // The pushed page carries the id of the banner's first item.
    EXPECT_EQ(detail->bookId, banner->bkModel().items.value(0).bookId);
}

// What the embedded page opens comes up over its tab bar before the tabs are
// built; back from it, the store-front tab it asked for is shown.
TEST_F(KitStackTest, BackFromWhatTheEmbeddedPageOpenedLandsOnTheStoreFrontTab)
{
    ManualClock clock;
    auto* home = qobject_cast<BookCityContentViewController*>(kit().getHomePageVc());
    ASSERT_NE(home, nullptr);
    window->setRootViewController(home);
    ASSERT_TRUE(waitFor([&] { return !home->bookCityModels().isEmpty(); }));
    // Section index of the first module with this type, or -1 when no module has it.
    const auto sectionOf = [&](const char* key) {
        for (int s = 0; s < home->bookCityModels().size(); ++s) {
            if (home->bookCityModels().at(s)->moduleType == QLatin1String(key))
                return s;
        }
        return -1;
    };
    // Scrolls the element into view and gives its view.
    const auto shown = [&](ElementKind kind, int section) -> ReusableView* {
        CollectionView* list = home->bookCityCv();
        list->layoutIfNeeded();
        const auto frame = list->frame({ kind, { section, 0 } });
        if (!frame)
            return nullptr;
        // Scrolls so the element's top sits 60 points below the top of the visible list, then lays
        // out again so its view exists.
        list->setContentOffset(QPointF(0, frame->top() - 60));
        list->layoutIfNeeded();
        return list->visibleView({ kind, { section, 0 } });
    };
    struct Case {
        const char* name;
        std::function<QWidget*()> target;
        QPoint at;
        std::function<bool(ViewController*)> isOpened;
    };
    const auto detail = [](ViewController* top) { return dynamic_cast<RoutedDetail*>(top) != nullptr; };
    const auto rank = [](ViewController* top) { return qobject_cast<BookRankViewController*>(top) != nullptr; };
    const QList<Case> cases = {
        { "a book", [&] { return shown(ElementKind::Cell, sectionOf("eight_book_more")); }, QPoint(2, 2), detail },
        { "the section's 更多",
            [&]() -> QWidget* {
                auto* header = qobject_cast<BookCitySectionHeaderView*>(shown(ElementKind::Header, sectionOf("eight_book_more")));
                return header ? header->btnChange() : nullptr;
            },
            QPoint(), rank },
        { "a rank card's 更多",
            [&]() -> QWidget* {
                auto* strip = qobject_cast<BookCityRankCell*>(shown(ElementKind::Cell, sectionOf("group_billboard")));
                if (!strip)
                    return nullptr;
                strip->rankCv()->layoutIfNeeded();
                auto* card = qobject_cast<BookCityRankItemCell*>(strip->rankCv()->cellForItem({ 0, 0 }));
                return card ? card->btnMore() : nullptr;
            },
            QPoint(), rank },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before each case, so each tap has to make the home page the presenter again.
        kit().setPresentingViewController(nullptr);
        QWidget* target = c.target();
        ASSERT_NE(target, nullptr);
        // A null point means the target's centre; the book cell is tapped at (2, 2), near its
        // top-left corner.
        QTest::mouseClick(target, Qt::LeftButton, {}, c.at.isNull() ? target->rect().center() : c.at);
        ASSERT_NE(outer(), nullptr);
        // Two screens: the not yet built tab bar and the screen the tap opened on top of it.
        ASSERT_EQ(outer()->viewControllers().size(), 2);
        EXPECT_EQ(kit().presentingViewController(), home);
        ViewController* top = outer()->topViewController();
        EXPECT_TRUE(c.isOpened(top)) << top->metaObject()->className();
        // The deferred selection is due while the tab bar is still covered.
        clock.advance(kit::TabBarController::kDeferredSelectionMs + 100);
        // Even after the deferred selection is due, the covered tab bar still has no tab screens.
        ASSERT_TRUE(tabBar()->viewControllers().isEmpty()) << "the tabs are built only when the tab bar shows";

        QAbstractButton* back = leftButton(top);
        ASSERT_NE(back, nullptr);
        QTest::mouseClick(back, Qt::LeftButton);
        ASSERT_EQ(outer()->topViewController(), tabBar());
        // Going back reveals the tab bar with store-front tab 1 selected and shown, and the shelf
        // at 0 not visible.
        EXPECT_EQ(tabBar()->selectedIndex(), 1);
        EXPECT_EQ(tabBar()->selectedViewController(), tabBar()->viewControllers().value(1));
        EXPECT_TRUE(tabRoot(1)->view()->isVisible());
        EXPECT_FALSE(tabRoot(0)->isViewLoaded() && tabRoot(0)->view()->isVisible());

        // The store-front tab's back button leaves the kit for the next case.
        QPointer<kit::TabBarController> bar = tabBar();
        // The tab root's back button dismisses the whole stack, so the next case starts with no
        // stack shown.
        QTest::mouseClick(leftButton(tabRoot(1)), Qt::LeftButton);
        ASSERT_TRUE(waitFor([&] { return bar.isNull(); }));
    }
}

} // namespace

} // namespace moxsdk
