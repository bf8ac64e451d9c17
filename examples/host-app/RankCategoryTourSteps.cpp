/*
 * Builds the rank-and-category steps of the screenshot tour, each a file name paired with an
 * action to run before that shot. The first step opens the rank screen by route from the host
 * screen. Later steps look on the kit's stack, through kitStack and topScreen, for the screen the
 * earlier steps left there, so they rely on running in order. Each lookup gives null when the tab
 * bar or the expected screen is missing, and the step then does nothing.
 */
#include "RankCategoryTourSteps.h"

#include "HostApp.h"
#include "HostScreen.h"
#include "ReaderMoxSDK/sdk/ReaderTavSDK.h"

#include "ReaderMoxSDK/storefront/category/BookCategoryViewController.h"
#include "ReaderMoxSDK/storefront/filter/KDDropView.h"
#include "ReaderMoxSDK/storefront/filter/KDFilterView.h"
#include "ReaderMoxSDK/storefront/rank/BookRankViewController.h"

#include "ReaderMoxSDK/core/route/QHRoute.h"
#include "ReaderMoxSDK/core/screens/TabBarController.h"
#include "ReaderMoxSDK/platform/ui/NavigationController.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"

namespace moxsdk {

namespace {

// The kit's stack: its tab bar at the root, routed screens pushed above.
NavigationController* kitStack()
{
    kit::TabBarController* tabBar = ReaderTavSDK::shared().tabBarController();
    return tabBar ? tabBar->navigationController() : nullptr;
}

// Gives the top screen only when it is of type T. qobject_cast yields null for any other screen,
// so a step run out of order finds nothing.
template <class T>
T* topScreen()
{
    NavigationController* stack = kitStack();
    return stack ? qobject_cast<T*>(stack->topViewController()) : nullptr;
}

// Back to the tab's root, then the tab.
void showTab(int index)
{
    // Popping first drops routed screens such as the rank screen or a category list, so the chosen
    // tab's root is what shows.
    if (NavigationController* stack = kitStack())
        stack->popToRootViewController(false);
    if (kit::TabBarController* tabBar = ReaderTavSDK::shared().tabBarController())
        tabBar->setSelectedIndex(index);
}

} // namespace

QList<ScreenshotTour::Step> rankCategoryTourSteps(HostApp* app)
{
    return {
        { QStringLiteral("50-rank-boys.png"),
            [app] {
                app->showHostScreen();
                // The host screen becomes the presenting screen before the route opens, so the kit
                // is shown from it.
                ReaderTavSDK::shared().setPresentingViewController(app->hostScreen());
                QHRoute::open(QStringLiteral("moxpath://rank"));
            } },
        { QStringLiteral("51-rank-girls.png"),
            [] {
                // Index 1 is the second page of the rank screen's pager. The step acts only while
                // the rank screen from the step before is still on top.
                if (auto* rank = topScreen<BookRankViewController>(); rank && rank->pageViewController())
                    rank->pageViewController()->setSelectedIndex(1);
            } },
        { QStringLiteral("52-category-index.png"), [] { showTab(2); } },
        { QStringLiteral("53-category-list.png"),
            [] { QHRoute::openCategory(11, QStringLiteral("东方玄幻"), 0); } },
        { QStringLiteral("54-category-finished.png"),
            [] {
                // Popping to the root first keeps the sub-category list from the step before out
                // from under the new list.
                if (NavigationController* stack = kitStack())
                    stack->popToRootViewController(false);
                // The finished books' list, as a host's address opens it.
                QHRoute::open(QStringLiteral("moxpath://category/0?name=完结&isOver=1"));
            } },
        { QStringLiteral("55-category-filter-open.png"),
            [] {
                auto* list = topScreen<BookCategoryViewController>();
                if (!list)
                    return;
                // The filter view is shown before its buttons are read. value(1) gives null when
                // the word-count row has fewer than two buttons, and the click is then skipped.
                list->showFilterView();
                KDFilterView* filter = list->dropView()->filterView();
                // A chosen word count shows the chosen look.
                if (Button* words = filter->bookWorkCountArray().value(1))
                    words->click();
            } },
    };
}

} // namespace moxsdk
