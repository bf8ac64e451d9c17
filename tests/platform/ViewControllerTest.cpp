/*
 * Checks the view controller lifecycle. The view is loaded lazily through `loadView` and
 * `viewDidLoad`. `owning` walks from a widget up to the screen it belongs to. Controllers are
 * added to and removed from a parent, and navigation and tab bar containers are found up the
 * parent chain. The layout hook runs on the first show and on each resize. Two subclasses record
 * their hook calls and layout sizes so the tests can check order and timing.
 */
#include "ReaderMoxSDK/platform/ui/NavigationController.h"
#include "ReaderMoxSDK/platform/ui/TabBarController.h"
#include "ReaderMoxSDK/platform/ui/ViewController.h"

#include <QLabel>
#include <QTest>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace moxsdk {

namespace {

// Builds its own root view holding a label, so tests can find a widget inside the screen and see
// the order in which the hooks ran.
class LoadingScreen : public ViewController {
public:
    QStringList calls;
    QLabel* label = nullptr;

protected:
    void loadView() override
    {
        calls.append(QStringLiteral("loadView"));
        auto* root = new QWidget;
        label = new QLabel(QStringLiteral("书名"), root);
        setView(root);
    }
    void viewDidLoad() override { calls.append(QStringLiteral("viewDidLoad")); }
};

TEST(ViewControllerTest, ViewLoadsOnceOnFirstAccess)
{
    LoadingScreen screen;
    EXPECT_FALSE(screen.isViewLoaded());
    // The first `view()` call runs both hooks once. Later calls return the same widget without
    // running them again.
    QWidget* view = screen.view();
    EXPECT_EQ(screen.view(), view);
    EXPECT_EQ(screen.calls, (QStringList { QStringLiteral("loadView"), QStringLiteral("viewDidLoad") }));

    ViewController plain;
    EXPECT_NE(plain.view(), nullptr) << "the default root view";
}

TEST(ViewControllerTest, OwningFindsTheNearestScreenAboveAView)
{
    LoadingScreen parent;
    auto* child = new LoadingScreen;
    parent.addChild(child);
    // The child's root is placed inside the parent's root so that `owning` can walk up the widget
    // parents.
    child->view()->setParent(parent.view());

    EXPECT_EQ(ViewController::owning(child->label), child);
    // Lookup starts above a root view, so the child's root resolves to the parent, and the
    // parent's own root finds nothing.
    EXPECT_EQ(ViewController::owning(child->view()), &parent) << "a root view looks above itself";
    EXPECT_EQ(ViewController::owning(parent.view()), nullptr);
    QLabel loose;
    EXPECT_EQ(ViewController::owning(&loose), nullptr);
    EXPECT_EQ(ViewController::owning(nullptr), nullptr);
}

TEST(ViewControllerTest, ChildrenBelongToTheirParentUntilRemoved)
{
    auto parent = std::make_unique<ViewController>();
    auto* child = new ViewController;
    parent->addChild(child);
    // Adding a child twice, or a controller to itself, leaves the list unchanged.
    parent->addChild(child);
    EXPECT_EQ(parent->childViewControllers(), QList<ViewController*> { child });
    EXPECT_EQ(child->parentViewController(), parent.get());
    parent->addChild(parent.get());
    EXPECT_EQ(parent->childViewControllers().size(), 1) << "a controller is not its own child";

    auto other = std::make_unique<ViewController>();
    // Adding the child to another controller takes it away from its old parent.
    other->addChild(child);
    EXPECT_TRUE(parent->childViewControllers().isEmpty()) << "a child has one parent";

    child->removeFromParent();
    // After `removeFromParent` the child has no owner, so the test takes ownership of it.
    std::unique_ptr<ViewController> owned(child);
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_TRUE(other->childViewControllers().isEmpty());
}

TEST(ViewControllerTest, ContainersAreFoundUpTheParentChain)
{
    auto* screen = new ViewController;
    auto* inner = new NavigationController(screen);
    auto* tabBar = new TabBarController;
    tabBar->addChild(inner);
    // The chain is screen, then `inner`, then `tabBar`, then `outer`.
    NavigationController outer(tabBar);

    EXPECT_EQ(screen->navigationController(), inner);
    EXPECT_EQ(screen->tabBarController(), tabBar);
    EXPECT_EQ(inner->navigationController(), &outer) << "a container looks above itself";
    EXPECT_EQ(tabBar->navigationController(), &outer);
    // A tab bar controller's lookup starts above itself and finds none.
    EXPECT_EQ(tabBar->tabBarController(), nullptr);
    EXPECT_EQ(screen->window(), nullptr);
}


class FrameLaidScreen : public ViewController {
public:
    QList<QSize> layouts;

protected:
    // Records the view's size each time layout runs.
    void viewDidLayoutSubviews() override { layouts.append(view()->size()); }
};

TEST(ViewControllerTest, LayoutHookRunsOnFirstShowAndOnEachResize)
{
    FrameLaidScreen screen;
    QWidget* view = screen.view();
    EXPECT_TRUE(screen.layouts.isEmpty()) << "nothing is laid out before the view is shown or sized";
    view->resize(320, 480);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    // A resize made while hidden causes no layout; the size arrives with the show, once.
    EXPECT_EQ(screen.layouts, QList<QSize> { QSize(320, 480) }) << "a size given while hidden arrives with the show";
    view->resize(375, 812);
    EXPECT_EQ(screen.layouts.last(), QSize(375, 812));
    const auto count = screen.layouts.size();
    view->hide();
    view->show();
    // Showing again at the same size does not run layout.
    EXPECT_EQ(screen.layouts.size(), count) << "showing again at the same size lays out nothing";

    FrameLaidScreen unsized;
    unsized.view()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(unsized.view()));
    // A view never given a size is still laid out once on its first show.
    EXPECT_EQ(unsized.layouts.size(), 1) << "the first show lays out once";
}

}

} // namespace moxsdk
