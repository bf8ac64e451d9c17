/*
 * Routing for the store front. openBook chooses between the kit's own detail page and a route by
 * page kind, and on the home page it adopts a presenter first. adoptPresenter fills the host's
 * presenter only when it is empty, so the first caller wins. The rank helpers store the rank
 * selection as a user default and open the rank screen by address.
 */
#include "ReaderMoxSDK/storefront/cells/StoreFrontRouting.h"

#include "ReaderMoxSDK/core/host/KitHost.h"
#include "ReaderMoxSDK/core/route/QHRoute.h"
#include "ReaderMoxSDK/core/route/RouteTargetBookDetail.h"
#include "ReaderMoxSDK/core/screens/ViewExtensions.h"

#include "ReaderMoxSDK/platform/foundation/UserDefaults.h"
#include "ReaderMoxSDK/platform/ui/Window.h"

namespace moxsdk {

namespace StoreFrontRouting {

void adoptPresenter(ViewController* screen)
{
    KitHost& host = KitHost::shared();
    // An existing presenter is never replaced. A null screen leaves an empty presenter empty.
    if (!host.presentingViewController)
        host.presentingViewController = screen;
}

void adoptPresenter(const QWidget* view)
{
    ViewController* owner = currentVC(view);
    // A view outside any screen falls back to its window's root controller, but only when that
    // window is a Window.
    if (!owner && view) {
        if (auto* window = qobject_cast<Window*>(view->window()))
            owner = window->rootViewController();
    }
    adoptPresenter(owner);
}

void openBook(qint64 bookId, std::optional<BookCityType> pageKind, const QWidget* from)
{
    // An empty pageKind compares unequal here, so it is opened by route.
    if (pageKind == BookCityType::bkHome) {
        // The presenter is adopted before the detail page opens, so there is a screen to bring the
        // kit's stack up over.
        adoptPresenter(from);
        RouteTargetBookDetail(bookId).open(1);
        return;
    }
    QHRoute::open(bookId);
}

void storeSelectedRank(const QString& topLabelType, const QString& targetBillboardId)
{
    // The two values are joined with a comma, so "a" and "7" give "a,7". The key must keep the
    // exact spelling the rank screen reads.
    UserDefaults::standard().setString(kSeletedRank, topLabelType + QLatin1Char(',') + targetBillboardId);
}

void openRankRoute()
{
    QHRoute::open(QStringLiteral("moxpath://rank?rank=0"));
}

} // namespace StoreFrontRouting

} // namespace moxsdk
