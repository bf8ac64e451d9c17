/*
 * Builds the store-front steps of the screenshot tour. The first step opens the kit on its
 * store-front tab and, after a short delay, starts loading every image of the first channel into
 * the image cache. Later steps pick channels with channel(), which selects both the tab and the
 * page. scrollTo then finds a module by its type and scrolls to it. The last two steps close the
 * kit to show the host's embedded home page, then open the kit on a book's end page.
 */
#include "StorefrontTourSteps.h"

#include "HostApp.h"
#include "HostScreen.h"
#include "ReaderMoxSDK/sdk/ReaderTavSDK.h"

#include "ReaderMoxSDK/storefront/bookcity/BookCityContentViewController.h"
#include "ReaderMoxSDK/storefront/bookcity/BookCityViewController.h"

#include "ReaderMoxSDK/core/route/RouteTargetTab.h"
#include "ReaderMoxSDK/core/screens/TabBarController.h"
#include "ReaderMoxSDK/platform/ui/NavigationController.h"
#include "ReaderMoxSDK/platform/ui/image/ImageLoader.h"

#include <QTimer>

namespace moxsdk {

namespace {

BookCityViewController* storeFrontTab()
{
    kit::TabBarController* tabBar = ReaderTavSDK::shared().tabBarController();
    if (!tabBar)
        return nullptr;
    // Selecting index 1 on every lookup also brings the store-front tab forward.
    tabBar->setSelectedIndex(1);
    auto* navigation = qobject_cast<NavigationController*>(tabBar->selectedViewController());
    return navigation ? qobject_cast<BookCityViewController*>(navigation->viewControllers().value(0)) : nullptr;
}

// Shows the channel and gives its page.
BookCityContentViewController* channel(int index)
{
    BookCityViewController* pager = storeFrontTab();
    if (!pager || !pager->pageViewController())
        return nullptr;
    pager->pageViewController()->setSelectedIndex(index);
    // loadedPage may give null for a page not yet loaded, and the cast gives null for another
    // type. The callers then do nothing.
    return qobject_cast<BookCityContentViewController*>(pager->pageViewController()->loadedPage(index));
}

// Scrolls the page so that the first module with the key is at the top.
void scrollTo(BookCityContentViewController* page, const QString& key)
{
    if (!page)
        return;
    // Only the first module whose type equals the key is used. An unknown key leaves the page
    // where it was.
    for (int section = 0; section < page->bookCityModels().size(); ++section) {
        if (page->bookCityModels().at(section)->moduleType != key)
            continue;
        CollectionView* list = page->bookCityCv();
        // Layout comes first so the header frame below matches the current modules. When the frame
        // is absent, the page does not scroll.
        list->layoutIfNeeded();
        if (const auto frame = list->frame({ ElementKind::Header, { section, 0 } }))
            list->setContentOffset(QPointF(0, frame->top()));
        return;
    }
}

// Loads every image of the page's modules into the image cache, so that the
// shots further down the page show them at once rather than fading in.
void prefetchImages(BookCityContentViewController* page)
{
    if (!page)
        return;
    const auto fetch = [page](const QString& address) {
        // Empty addresses are skipped. The empty callback only asks for the image to be loaded,
        // with the page passed along to the loader.
        if (!address.isEmpty())
            ImageLoader::shared().load(QUrl(address), page, [](const QImage&, bool, ImageLoader::Source) { });
    };
    for (const std::shared_ptr<BookCityModel>& module : page->bookCityModels()) {
        for (const BookListModel& item : std::as_const(module->items)) {
            fetch(item.coverImageUrl);
            fetch(item.imgPath);
            // An item's nested books are fetched too, one level deep.
            for (const BookListModel& book : item.items)
                fetch(book.coverImageUrl);
        }
    }
}

} // namespace

QList<ScreenshotTour::Step> storefrontTourSteps(HostApp* app)
{
    return {
        { QStringLiteral("20-bookcity-choice.png"),
            [app] {
                app->showHostScreen();
                // The kit's stack opened on its store-front tab.
                ReaderTavSDK::shared().setPresentingViewController(app->hostScreen());
                // Index 1 is the store-front tab, the same one storeFrontTab selects.
                RouteTargetTab().open(1);
                // Once the channel has its modules (the tab shows after the
                // tab bar's deferred selection).
                QTimer::singleShot(450, app, [] { prefetchImages(channel(0)); });
            } },
        { QStringLiteral("21-bookcity-choice-billboards.png"),
            [] { scrollTo(channel(0), QStringLiteral("eight_book_more")); } },
        { QStringLiteral("22-bookcity-choice-more.png"),
            [] { scrollTo(channel(0), QStringLiteral("five_book")); } },
        { QStringLiteral("23-bookcity-boy.png"), [] { channel(1); } },
        { QStringLiteral("24-bookcity-girl.png"), [] { channel(2); } },
        { QStringLiteral("25-host-embedded-home-page.png"),
            [app] {
                // Closing the kit from the store-front tab leaves the host showing for its
                // embedded home.
                if (BookCityViewController* pager = storeFrontTab())
                    pager->dismiss(false);
                app->showEmbeddedHome();
            } },
        { QStringLiteral("26-end-of-book-page.png"),
            [app] {
                app->showHostScreen();
                // Book 1001 is the same sample book the reader steps open.
                ReaderTavSDK::shared().openTavSdkFromViewController(app->hostScreen(), QStringLiteral("moxpath://endpage/1001"));
            } },
    };
}

} // namespace moxsdk
