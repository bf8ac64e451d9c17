/*
 * Builds the screenshot tour's steps for one sample book: open its detail page from the host
 * screen, scroll it, open its chapter list, then close that list and return to the host. The steps
 * only work in order, because each later step looks for the screen the earlier one left on top and
 * does nothing if that screen is not there.
 */
#include "DetailTourSteps.h"

#include "HostApp.h"
#include "HostScreen.h"
#include "ReaderMoxSDK/sdk/ReaderTavSDK.h"

#include "ReaderMoxSDK/books/chapters/ChapterListViewController.h"
#include "ReaderMoxSDK/books/detail/BookDetailViewController.h"

#include "ReaderMoxSDK/core/route/QHRoute.h"
#include "ReaderMoxSDK/core/screens/TabBarController.h"
#include "ReaderMoxSDK/platform/ui/NavigationController.h"

namespace moxsdk {

namespace {

// The sample book with the longest catalogue.
constexpr qint64 kTourBookId = 1003;

template <class T>
T* topScreen()
{
    // Returns the kit's screen on top of its tab bar's navigation stack. It returns null when
    // there is no tab bar or stack, or when the top screen is of another type.
    kit::TabBarController* tabBar = ReaderTavSDK::shared().tabBarController();
    NavigationController* navigation = tabBar ? tabBar->navigationController() : nullptr;
    return navigation ? qobject_cast<T*>(navigation->topViewController()) : nullptr;
}

} // namespace

QList<ScreenshotTour::Step> detailTourSteps(HostApp* app)
{
    return {
        { QStringLiteral("60-book-detail.png"),
            [app] {
                app->showHostScreen();
                ReaderTavSDK::shared().openTavSdkFromViewController(app->hostScreen(), kTourBookId);
            } },
        { QStringLiteral("61-book-detail-scrolled.png"),
            [] {
                if (auto* page = topScreen<BookDetailViewController>())
                    page->detailTv()->setContentOffset(QPointF(0, BookDetailViewController::kFadeDistance + 40));
            } },
        { QStringLiteral("62-chapter-list.png"),
            [] {
                if (auto* page = topScreen<BookDetailViewController>())
                    QHRoute::open(kTourBookId, page->title(), false);
            } },
        { QStringLiteral("63-host-after-book.png"),
            [app] {
                if (auto* list = topScreen<ChapterListViewController>())
                    list->dismiss(false);
                app->showHostScreen();
            } },
    };
}

} // namespace moxsdk
