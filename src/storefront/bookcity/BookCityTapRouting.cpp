/*
 * Sends a tap on a store-front cell where it leads. route drops taps on banners, rank strips and
 * ads. It then looks up the tapped book through BookCityModuleLayout::item, so the row is checked
 * against the same list the cells show. Guidance tiles are routed by their row, and every other
 * tap opens the book.
 */
#include "ReaderMoxSDK/storefront/bookcity/BookCityTapRouting.h"

#include "ReaderMoxSDK/storefront/bookcity/BookCityModuleItem.h"
#include "ReaderMoxSDK/storefront/bookcity/BookCityModuleLayout.h"
#include "ReaderMoxSDK/storefront/cells/StoreFrontRouting.h"

#include "ReaderMoxSDK/core/route/QHRoute.h"
#include "ReaderMoxSDK/core/route/RouteTargetRank.h"
#include "ReaderMoxSDK/core/route/RouteTargetTab.h"
#include "ReaderMoxSDK/core/screens/BarItems.h"
#include "ReaderMoxSDK/core/screens/BaseViewController.h"

#include "ReaderMoxSDK/platform/ui/TabBarController.h"

namespace moxsdk {

namespace {

// The guidance tiles of the kit's own channels.
void routeNavigation(int row, BaseViewController* page)
{
    // The row is the tile's position; rows past 3 do nothing.
    switch (row) {
    case 0:
        // Without a tab bar, the first tile does nothing.
        if (TabBarController* tabs = page->tabBarController())
            tabs->setSelectedIndex(2);
        return;
    case 1:
        StoreFrontRouting::openRankRoute();
        return;
    case 2:
        QHRoute::openCategory(0, QStringLiteral("完结作品"), 1);
        return;
    case 3:
        toSearch();
        return;
    default:
        return;
    }
}

// The guidance tiles of the embedded home page.
void routeHomeGuidance(int row)
{
    // Row 0, and any row other than 1 or 2, opens the same tab.
    if (row == 2)
        RouteTargetRank().open(1);
    else if (row == 1)
        RouteTargetTab().open(2);
    else
        RouteTargetTab().open(0);
}

} // namespace

namespace BookCityTapRouting {

void route(const BookCityModel& module, int row, BookCityType pageKind, BaseViewController* page)
{
    const bool home = pageKind == BookCityType::bkHome;
    const std::optional<BookCityModuleItem> kind = bookCityModuleItem(module.moduleType);
    // Checked before the lookup because these modules show one cell whose row does not name a
    // book.
    if (kind == BookCityModuleItem::topBanner || kind == BookCityModuleItem::groupBillboard
        || kind == BookCityModuleItem::sdkAdvert || kind == BookCityModuleItem::sdkAdvertBold)
        return;
    const std::optional<BookListModel> item = BookCityModuleLayout::item(module, row);
    // A row past the shown list ends here, before the presenter is touched.
    if (!item)
        return;
    // Done before branching, so guidance routes and book openings on the home page both present
    // from page.
    if (home)
        StoreFrontRouting::adoptPresenter(page);
    // Each guidance module takes its tile route only on its own page kind. On the other kind it
    // falls through and opens the tapped item as a book.
    if (kind == BookCityModuleItem::newCmsGuidance && !home) {
        routeNavigation(row, page);
        return;
    }
    if (kind == BookCityModuleItem::homeGuidance && home) {
        routeHomeGuidance(row);
        return;
    }
    // A null page passes a null view.
    StoreFrontRouting::openBook(item->bookId, pageKind, page ? page->view() : nullptr);
}

} // namespace BookCityTapRouting

} // namespace moxsdk
