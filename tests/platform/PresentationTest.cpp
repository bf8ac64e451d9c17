/*
 * Tests for presenting and dismissing view controllers in a window. The UiTestFixture supplies the
 * window and a plain host controller as its root. The cases present nested stacks and dismiss them
 * from inside. They also check refused presentations and what happens when a dismissal or the
 * window's destruction interrupts an animation. The checks cover the links between presenter and
 * presented, view parenting and visibility, ownership, and whether completion callbacks run.
 */
#include "UiTestFixture.h"
#include "WaitFor.h"

#include "ReaderMoxSDK/platform/ui/NavigationController.h"
#include "ReaderMoxSDK/platform/ui/TabBarController.h"

namespace moxsdk {

namespace {

class PresentationTest : public UiTestFixture {
protected:
    void SetUp() override
    {
        UiTestFixture::SetUp();
        host = new ViewController;
        window->setRootViewController(host);
        showWindow();
    }

    ViewController* host = nullptr;
};

TEST_F(PresentationTest, PresentedStackCoversTheWindowAndKnowsItsPresenter)
{
    auto* shelf = new ViewController;
    auto* tabBar = new TabBarController;
    tabBar->setViewControllers({ new NavigationController(shelf) });
    auto* outer = new NavigationController(tabBar);
    bool completed = false;
    // By the time present returns, the completion has already run, as the next check shows.
    host->present(outer, true, [&] { completed = true; });

    EXPECT_TRUE(completed);
    EXPECT_EQ(host->presentedViewController(), outer);
    // The shelf sits three levels deep (nav, tab bar, nav) and still reports the host as its
    // presenter.
    EXPECT_EQ(shelf->presentingViewController(), host) << "screens inside the stack share its presenter";
    EXPECT_EQ(shelf->window(), window.get());
    EXPECT_EQ(tabBar->navigationController(), outer);
    // The presented stack's view is parented straight to the window with the window's full rect.
    EXPECT_EQ(outer->view()->parentWidget(), window.get());
    EXPECT_EQ(outer->view()->geometry(), window->rect());
    EXPECT_FALSE(host->view()->isVisible()) << "a full-screen presentation hides what it covers";
    EXPECT_EQ(window->topViewController(), outer);
}

TEST_F(PresentationTest, DismissFromInsideTheStackRemovesAndDeletesTheWholeStack)
{
    auto* shelf = new ViewController;
    auto* tabBar = new TabBarController;
    tabBar->setViewControllers({ new NavigationController(shelf) });
    QPointer<NavigationController> outer = new NavigationController(tabBar);
    host->present(outer, false);
    auto* above = new ViewController;
    outer->present(above, false);

    bool completed = false;
    // The tab bar is inside a stack that itself presents `above`. Dismissing from the tab bar
    // first removes `above` and leaves the stack presented.
    tabBar->dismiss(false, [&] { completed = true; });
    EXPECT_EQ(outer->presentedViewController(), nullptr) << "the screen presented by the stack goes first";
    EXPECT_EQ(host->presentedViewController(), outer.data());

    // A second dismissal from the same stack removes the stack itself, shows the host again and
    // later deletes the stack.
    shelf->dismiss(true, [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(host->presentedViewController(), nullptr);
    EXPECT_TRUE(host->view()->isVisible());
    EXPECT_TRUE(waitFor([&] { return outer.isNull(); })) << "the presentation owned the stack";
}

TEST_F(PresentationTest, PresentIsRefusedOutsideAWindowOrWhilePresenting)
{
    ViewController detached;
    QPointer<ViewController> refused = new ViewController;
    // `detached` is in no window, so the presentation is refused and `refused` keeps no presenter.
    detached.present(refused, false);
    EXPECT_EQ(detached.presentedViewController(), nullptr);
    EXPECT_EQ(refused->presentingViewController(), nullptr);

    auto* first = new ViewController;
    host->present(first, false);
    // The host already presents `first`, so a second presentation is refused. That is why the test
    // deletes `refused` itself.
    host->present(refused, false);
    EXPECT_EQ(host->presentedViewController(), first);
    EXPECT_EQ(refused->presentingViewController(), nullptr);
    delete refused.data();

    // Presenting null changes nothing. The first dismiss removes `first`, and the second finds
    // nothing to remove.
    host->present(nullptr, false);
    host->dismiss(false);
    EXPECT_EQ(host->presentedViewController(), nullptr);
    host->dismiss(false) ;
    EXPECT_EQ(window->rootViewController(), host) << "dismissing with nothing presented does nothing";
}

TEST_F(PresentationTest, DismissDuringThePresentingSlideLeavesThePresenterOnScreen)
{
    PlatformUI::setAnimationsEnabled(true);
    QPointer<ViewController> presented = new ViewController;
    // The presentation is animated and still appearing when dismiss is called.
    host->present(presented, true);
    EXPECT_EQ(presented->appearanceState(), ViewController::AppearanceState::Appearing);
    presented->dismiss(true);
    // The host ends the interrupted slide appeared and visible, with nothing presented.
    ASSERT_TRUE(waitFor([&] { return presented.isNull(); }));
    EXPECT_TRUE(host->isAppeared());
    EXPECT_TRUE(host->view()->isVisible());
    EXPECT_EQ(host->presentedViewController(), nullptr);
}

TEST_F(PresentationTest, WindowClosedDuringAnimatedTransitions)
{
    auto* screen = new ViewController;
    QPointer<NavigationController> nav = new NavigationController(screen);
    host->present(nav, false);
    PlatformUI::setAnimationsEnabled(true);
    // A push and an alert presentation are left running with animations on. Destroying the window
    // then deletes the nav stack at once.
    nav->pushViewController(new ViewController, true);
    auto* alert = new ViewController;
    alert->setModalPresentationStyle(ViewController::PresentationStyle::OverFullScreen);
    bool completed = false;
    nav->present(alert, true, [&] { completed = true; });
    window.reset();
    EXPECT_TRUE(nav.isNull());
    // Pending queued work is run so that a late completion would show up here.
    drainMainQueue();
    EXPECT_FALSE(completed) << "a transition whose screens are gone never completes";
}

}

} // namespace moxsdk
