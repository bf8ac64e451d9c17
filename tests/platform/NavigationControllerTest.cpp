/*
 * Tests NavigationController's stack, its NavigationBar, and how it works with TabBarController
 * and presented screens. The fixture gives a root ViewController a title, wraps it in a
 * NavigationController, makes that the window's root and shows the window, so every test starts
 * with a visible one-screen stack. The tests read the stack through viewControllers and
 * topViewController. They check the visibility of views and bar parts, and view geometry mapped
 * into the window. For bar looks they poll window pixels until the expected colour appears.
 */
#include "UiTestFixture.h"
#include "WaitFor.h"
#include "WindowPixels.h"

#include "ReaderMoxSDK/platform/ui/BarButtonItem.h"
#include "ReaderMoxSDK/platform/ui/NavigationBar.h"
#include "ReaderMoxSDK/platform/ui/NavigationController.h"
#include "ReaderMoxSDK/platform/ui/NavigationItem.h"
#include "ReaderMoxSDK/platform/ui/ScreenMetrics.h"
#include "ReaderMoxSDK/platform/ui/TabBar.h"
#include "ReaderMoxSDK/platform/ui/TabBarController.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <functional>

namespace moxsdk {

namespace {

// Returns a new controller with no parent; the tests expect the stack to delete it once it is
// popped or replaced.
ViewController* titled(const QString& title)
{
    auto* controller = new ViewController;
    controller->setTitle(title);
    return controller;
}

class NavigationControllerTest : public UiTestFixture {
protected:
    void SetUp() override
    {
        UiTestFixture::SetUp();
        root = titled(QStringLiteral("书架"));
        nav = new NavigationController(root);
        window->setRootViewController(nav);
        showWindow();
    }

    ViewController* root = nullptr;
    NavigationController* nav = nullptr;
};

TEST_F(NavigationControllerTest, PushPopAndSetKeepTheStackAndShowOnlyTheTop)
{
    // QPointer, so a deleted screen reads as null and can be waited for instead of dangling.
    QPointer<ViewController> second = titled(QStringLiteral("书籍详情"));
    QPointer<ViewController> third = titled(QStringLiteral("目录"));
    nav->pushViewController(second, true);
    nav->pushViewController(third, true);
    // second is already on the stack, so this push leaves the stack as root, second, third.
    nav->pushViewController(second, true);
    EXPECT_EQ(nav->viewControllers(), (QList<ViewController*> { root, second, third })) << "a screen on the stack is not pushed again";
    EXPECT_EQ(third->navigationController(), nav);
    EXPECT_TRUE(third->view()->isVisible());
    EXPECT_FALSE(second->view()->isVisible());

    // pop returns the removed screen; it is compared before the deferred deletion that the next
    // line waits for.
    EXPECT_EQ(nav->popViewController(true), third.data());
    EXPECT_TRUE(waitFor([&] { return third.isNull(); })) << "a popped screen is deleted";
    EXPECT_TRUE(second->view()->isVisible());

    // Removes second; the root stays on top.
    nav->popToRootViewController(false);
    EXPECT_TRUE(waitFor([&] { return second.isNull(); }));
    EXPECT_EQ(nav->popViewController(true), nullptr) << "the root stays";
    EXPECT_EQ(nav->viewControllers(), QList<ViewController*> { root });

    // The raw root pointer would dangle once setViewControllers deletes the old root; this guarded
    // copy turns null instead.
    QPointer<ViewController> formerRoot = root;
    QPointer<ViewController> replaced = titled(QStringLiteral("搜索"));
    // The duplicate entries collapse to one screen.
    nav->setViewControllers({ replaced, replaced }, false);
    EXPECT_EQ(nav->viewControllers(), QList<ViewController*> { replaced.data() }) << "repeated screens count once";
    EXPECT_TRUE(waitFor([&] { return formerRoot.isNull(); }));
    // An empty list is ignored and the current stack is kept.
    nav->setViewControllers({}, false);
    EXPECT_EQ(nav->viewControllers(), QList<ViewController*> { replaced.data() }) << "an empty stack is refused";
}

TEST_F(NavigationControllerTest, BarShowsTitleBackButtonAndItems)
{
    NavigationBar* bar = nav->navigationBar();
    EXPECT_EQ(bar->titleText(), QStringLiteral("书架"));
    EXPECT_FALSE(bar->backButton()->isVisible()) << "no back button on the root";

    auto* detail = titled(QStringLiteral("书籍详情"));
    nav->pushViewController(detail, false);
    EXPECT_EQ(bar->titleText(), QStringLiteral("书籍详情"));
    EXPECT_TRUE(bar->backButton()->isVisible());
    // Changing the title of the top screen updates the bar at once.
    detail->setTitle(QStringLiteral("详情"));
    EXPECT_EQ(bar->titleText(), QStringLiteral("详情")) << "the bar follows the top screen's title";

    auto* search = new QPushButton(QStringLiteral("搜索"));
    // Sized before it becomes a bar item, to check that the bar keeps that size.
    search->resize(40, 40);
    auto* right = new BarButtonItem(search);
    QSignalSpy triggered(right, &BarButtonItem::triggered);
    detail->navigationItem()->setRightBarButtonItem(right);
    EXPECT_EQ(bar->rightView(), search);
    EXPECT_EQ(search->size(), QSize(40, 40)) << "a custom view keeps its size";
    auto* back = new QPushButton(QStringLiteral("<"));
    // The nav is the context object, so the connection ends if nav is destroyed.
    QObject::connect(back, &QPushButton::clicked, nav, [this] { nav->popViewController(true); });
    detail->navigationItem()->setLeftBarButtonItem(new BarButtonItem(back));
    EXPECT_FALSE(bar->backButton()->isVisible()) << "a left item replaces the back button";

    QPointer<QLabel> titleView = new QLabel(QStringLiteral("书城"));
    detail->navigationItem()->setTitleView(titleView);
    EXPECT_EQ(titleView->parentWidget(), bar);
    EXPECT_TRUE(titleView->isVisible());

    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(nav->topViewController(), root);
    EXPECT_TRUE(titleView.isNull() || !titleView->isVisible()) << "the title view leaves with its screen";
    EXPECT_EQ(bar->titleText(), QStringLiteral("书架"));
    EXPECT_FALSE(search->isVisible()) << "the popped screen's items leave the bar";
}

TEST_F(NavigationControllerTest, BackButtonPopsOneScreen)
{
    nav->pushViewController(titled(QStringLiteral("一")), false);
    nav->pushViewController(titled(QStringLiteral("二")), false);
    // Three screens on the stack; one back tap leaves two, with the first pushed screen on top.
    QTest::mouseClick(nav->navigationBar()->backButton(), Qt::LeftButton);
    EXPECT_EQ(nav->viewControllers().size(), 2);
    EXPECT_EQ(nav->topViewController()->title(), QStringLiteral("一"));
}

TEST_F(NavigationControllerTest, HiddenBarGivesTheTopScreenTheWholeView)
{
    // With the bar shown, the root view starts below the status bar plus the navigation bar.
    const int barHeight = ScreenMetrics::current().statusBarHeight + ScreenMetrics::kNavigationBarHeight;
    EXPECT_EQ(root->view()->mapTo(window.get(), QPoint(0, 0)).y(), barHeight);
    // Hiding is set on the root screen's item, and the controller follows that item.
    root->navigationItem()->setBarHidden(true);
    EXPECT_TRUE(nav->isNavigationBarHidden());
    EXPECT_FALSE(nav->navigationBar()->isVisible());
    EXPECT_EQ(root->view()->mapTo(window.get(), QPoint(0, 0)).y(), 0);
    // The root view then takes the full screen height.
    EXPECT_EQ(root->view()->height(), ScreenMetrics::current().height());

    // The pushed screen's own item does not hide the bar, so the bar shows again.
    nav->pushViewController(titled(QStringLiteral("详情")), false);
    EXPECT_TRUE(nav->navigationBar()->isVisible()) << "the bar follows the top screen";
}

TEST_F(NavigationControllerTest, ScreensThatHideTheBottomBarHideTheTabBar)
{
    auto* shelf = new NavigationController(titled(QStringLiteral("书架")));
    auto* tabBar = new TabBarController;
    tabBar->setViewControllers({ shelf, new NavigationController(titled(QStringLiteral("书城"))) });
    // Replaces the fixture's navigation controller as the window root.
    window->setRootViewController(tabBar);
    EXPECT_TRUE(tabBar->tabBar()->isVisible());

    auto* pushed = titled(QStringLiteral("阅读历史"));
    // Set before the push, so the push itself hides the tab bar.
    pushed->setHidesBottomBarWhenPushed(true);
    shelf->pushViewController(pushed, false);
    EXPECT_FALSE(tabBar->isTabBarVisible());
    EXPECT_FALSE(tabBar->tabBar()->isVisible());
    // With the tab bar gone, the shelf stack takes the full screen height.
    EXPECT_EQ(shelf->view()->height(), ScreenMetrics::current().height());

    shelf->popViewController(false);
    EXPECT_TRUE(tabBar->tabBar()->isVisible());
    // Hiding the tab bar directly works apart from any pushed screen.
    tabBar->setTabBarHidden(true);
    EXPECT_FALSE(tabBar->tabBar()->isVisible());
}

TEST_F(NavigationControllerTest, OuterStackOverATabBarShowsItsBarOnlyAbovePushedScreens)
{
    auto* shelf = titled(QStringLiteral("书架"));
    auto* tabBar = new TabBarController;
    tabBar->addChild(new NavigationController(shelf));
    // Hides the outer stack's bar while the tab level is its top screen.
    tabBar->navigationItem()->setBarHidden(true);
    auto* outer = new NavigationController(tabBar);
    // The outer stack is presented over the fixture's root.
    root->present(outer, false);

    EXPECT_FALSE(outer->navigationBar()->isVisible());
    EXPECT_EQ(shelf->navigationController()->navigationBar()->titleText(), QStringLiteral("书架"));
    // With the outer bar hidden, the tab level fills the whole window.
    EXPECT_EQ(tabBar->view()->geometry(), window->rect());

    auto* routed = titled(QStringLiteral("书籍详情"));
    // Pushes onto the outer stack, above the entire tab level.
    outer->pushViewController(routed, false);
    EXPECT_TRUE(outer->navigationBar()->isVisible());
    EXPECT_TRUE(outer->navigationBar()->backButton()->isVisible());
    EXPECT_FALSE(tabBar->view()->isVisible()) << "the whole tab level is covered";
    // Screens inside the covered tab level stop counting as appeared.
    EXPECT_FALSE(shelf->isAppeared());
    EXPECT_TRUE(routed->isAppeared());
}


// Each screen's bar look shows while it is on top and gives way to the next
// screen's own look, across pushes and pops.
TEST_F(NavigationControllerTest, EachScreensBarLookShowsWhileItIsOnTop)
{
    NavigationBar* bar = nav->navigationBar();
    // Takes the first QLabel under the bar; the title-alpha checks below read its palette.
    auto* title = bar->findChild<QLabel*>();
    ASSERT_NE(title, nullptr);
    auto* detail = titled(QStringLiteral("书籍详情"));
    // Red Window colour on the detail view. With the bar fully transparent and content under the
    // bar, the bar's area shows this red.
    QPalette red = detail->view()->palette();
    red.setColor(QPalette::Window, Qt::red);
    detail->view()->setPalette(red);
    NavigationItem* look = detail->navigationItem();
    look->setBarAlpha(0);
    look->setContentUnderBar(true);
    // A fully transparent title colour, so the title's alpha reads 0 in the steps where detail is
    // on top.
    look->setTitleColor(QColor(0, 0, 0, 0));
    look->setTintColor(Qt::white);
    look->setHidesBackButton(true);
    auto* chapters = titled(QStringLiteral("目录"));
    // The expected top of a screen laid out below the bar.
    const int barHeight = bar->sizeHint().height();
    // A window point inside the bar's area, where the bar or the content under it shows.
    const QPoint inBar(300, 20);

    // One action, then the expected top screen, back button visibility, the screen's top edge in
    // the window, the title alpha and the bar colour.
    struct Step {
        const char* name;
        std::function<void()> act;
        ViewController* top;
        bool backVisible;
        int viewTop;
        int titleAlpha;
        QColor barPixel;
    };
    // The steps run in order and each builds on the last. The final step changes the look of the
    // screen already on top: alpha 1 and a black title, while the content stays under the bar at
    // 0.
    const Step steps[] = {
        { "root", [] {}, root, false, barHeight, 255, Qt::white },
        { "push a see-through screen", [&] { nav->pushViewController(detail, false); }, detail, false, 0, 0, Qt::red },
        { "push a plain screen", [&] { nav->pushViewController(chapters, false); }, chapters, true, barHeight, 255, Qt::white },
        { "pop back", [&] { nav->popViewController(false); }, detail, false, 0, 0, Qt::red },
        { "scroll fades the bar in", [&] { look->setBarAlpha(1); look->setTitleColor(Qt::black); }, detail, false, 0, 255, Qt::white },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        ASSERT_EQ(nav->topViewController(), step.top);
        EXPECT_EQ(bar->backButton()->isVisible(), step.backVisible);
        EXPECT_EQ(step.top->view()->mapTo(window.get(), QPoint(0, 0)).y(), step.viewTop);
        EXPECT_EQ(title->palette().color(QPalette::WindowText).alpha(), step.titleAlpha);
        EXPECT_EQ(waitForPixel(window.get(), inBar, [&](const QColor& colour) { return colour == step.barPixel; }), step.barPixel);
    }
    // The back button is hidden on this screen, yet it takes the screen's white tint.
    EXPECT_EQ(bar->backButton()->currentTitleColor(), QColor(Qt::white)) << "the see-through screen's tint";
}

}

} // namespace moxsdk
