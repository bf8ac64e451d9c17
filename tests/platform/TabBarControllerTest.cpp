/*
 * Exercises a tab bar controller holding three navigation controllers, each wrapping a recording
 * view controller that logs its appearance events into a shared list. SetUp gives each root its
 * index as the tab item's tag and clears the log after the window is shown, so tests see only the
 * events they cause. tap clicks a tab button, which goes through the shouldSelect callback, while
 * setSelectedIndex from code does not consult it.
 */
#include "RecordingViewController.h"
#include "UiTestFixture.h"

#include "ReaderMoxSDK/platform/ui/NavigationController.h"
#include "ReaderMoxSDK/platform/ui/TabBar.h"
#include "ReaderMoxSDK/platform/ui/TabBarController.h"
#include "ReaderMoxSDK/platform/ui/TabBarItem.h"

#include "ReaderMoxSDK/platform/ui/views/Button.h"

namespace moxsdk {

namespace {

class TabBarControllerTest : public UiTestFixture {
protected:
    void SetUp() override
    {
        UiTestFixture::SetUp();
        const QStringList titles { QStringLiteral("书架"), QStringLiteral("书城"), QStringLiteral("分类") };
        tabBar = new TabBarController;
        for (int i = 0; i < titles.size(); ++i) {
            auto* root = new RecordingViewController(titles[i], &log);
            // The tag lets the shouldSelect callback tell which tab it is asked about.
            root->tabBarItem()->setTag(i);
            roots.append(root);
            tabBar->addChild(new NavigationController(root));
        }
        window->setRootViewController(tabBar);
        showWindow();
        log.clear();
    }

    void tap(int index) { QTest::mouseClick(tabBar->tabBar()->button(index), Qt::LeftButton); }

    QStringList log;
    QList<RecordingViewController*> roots;
    TabBarController* tabBar = nullptr;
};

TEST_F(TabBarControllerTest, TabsShowTheirRootsTitlesAndTheFirstIsSelected)
{
    ASSERT_EQ(tabBar->tabBar()->count(), 3);
    EXPECT_EQ(tabBar->tabBar()->button(1)->text(), QStringLiteral("书城"));
    EXPECT_EQ(tabBar->selectedIndex(), 0);
    EXPECT_EQ(roots[0]->tabBarController(), tabBar);
    EXPECT_TRUE(roots[0]->view()->isVisible());
    EXPECT_FALSE(roots[1]->isViewLoaded()) << "a tab's view loads when it is first shown";
}

TEST_F(TabBarControllerTest, ShouldSelectVetoesTapsOnly)
{
    QList<int> asked;
    tabBar->setShouldSelect([&](ViewController* controller) {
        // The callback receives the tab's navigation controller, so the tag is read from its first
        // view controller, the root.
        const int tag = qobject_cast<NavigationController*>(controller)->viewControllers().first()->tabBarItem()->tag();
        asked.append(tag);
        return tag != 2;
    });
    tap(2);
    EXPECT_EQ(tabBar->selectedIndex(), 0);
    EXPECT_TRUE(log.isEmpty()) << "a vetoed tap sends no appearance events";

    tap(1);
    EXPECT_EQ(tabBar->selectedIndex(), 1);
    // Both taps were asked, in the order they happened, including the vetoed one.
    EXPECT_EQ(asked, (QList<int> { 2, 1 }));

    tabBar->setSelectedIndex(2);
    EXPECT_EQ(tabBar->selectedIndex(), 2) << "selection from code is not asked";
    EXPECT_EQ(asked.size(), 2);
}

TEST_F(TabBarControllerTest, IndexOutsideTheTabsIsIgnored)
{
    // With three tabs, -1, 3 and 100 are all out of range; the selection stays on 0 and no
    // appearance events are logged.
    for (int index : { -1, 3, 100 }) {
        tabBar->setSelectedIndex(index);
        EXPECT_EQ(tabBar->selectedIndex(), 0) << index;
    }
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(TabBarControllerTest, RemovingTheSelectedTabSelectsAnother)
{
    // Deleting the selected tab leaves two; the new first tab is selected, and the old tab's
    // disappear events come before the new tab's appear events.
    ViewController* first = tabBar->selectedViewController();
    first->removeFromParent();
    delete first;
    EXPECT_EQ(tabBar->tabBar()->count(), 2);
    EXPECT_EQ(tabBar->selectedViewController(), tabBar->viewControllers().first());
    EXPECT_EQ(log, QStringLiteral("书架.willDisappear 书架.didDisappear 书城.willAppear 书城.didAppear").split(QLatin1Char(' ')));
}

}

} // namespace moxsdk
