#include "UiTestFixture.h"
#include "WaitFor.h"

#include "ui/NavigationController.h"
#include "ui/TabBarController.h"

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
    host->present(outer, true, [&] { completed = true; });

    EXPECT_TRUE(completed);
    EXPECT_EQ(host->presentedViewController(), outer);
    EXPECT_EQ(shelf->presentingViewController(), host) << "screens inside the stack share its presenter";
    EXPECT_EQ(shelf->window(), window.get());
    EXPECT_EQ(tabBar->navigationController(), outer);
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
    tabBar->dismiss(false, [&] { completed = true; });
    EXPECT_EQ(outer->presentedViewController(), nullptr) << "the screen presented by the stack goes first";
    EXPECT_EQ(host->presentedViewController(), outer.data());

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
    detached.present(refused, false);
    EXPECT_EQ(detached.presentedViewController(), nullptr);
    EXPECT_EQ(refused->presentingViewController(), nullptr);

    auto* first = new ViewController;
    host->present(first, false);
    host->present(refused, false);
    EXPECT_EQ(host->presentedViewController(), first);
    EXPECT_EQ(refused->presentingViewController(), nullptr);
    delete refused.data();

    host->present(nullptr, false);
    host->dismiss(false);
    EXPECT_EQ(host->presentedViewController(), nullptr);
    host->dismiss(false) ;
    EXPECT_EQ(window->rootViewController(), host) << "dismissing with nothing presented does nothing";
}

}
