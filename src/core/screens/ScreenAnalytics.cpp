/*
 * Sends screen views and clicks for the kit's own screens to AnalyticsClient's shared instance,
 * and does nothing while there is none. screenOf attributes a click: from the element's owning
 * controller it descends through kit containers to the visible screen, then climbs parents to the
 * first BaseViewController.
 */
#include "ReaderMoxSDK/core/screens/ScreenAnalytics.h"

#include "ReaderMoxSDK/core/analytics/AnalyticsClient.h"
#include "ReaderMoxSDK/core/screens/BaseViewController.h"
#include "ReaderMoxSDK/core/screens/BaseNavController.h"
#include "ReaderMoxSDK/core/screens/TabBarController.h"
#include "ReaderMoxSDK/platform/ui/UiInteractions.h"

namespace moxsdk {

namespace ScreenAnalytics {

namespace {

// The screen one of the kit's containers shows (its bars are the kit's);
// a host's container stays as it is.
ViewController* visibleScreen(ViewController* controller)
{
    // Descends one level per pass, to a navigation stack's top or a tab bar's selected child; any
    // other controller, or a container showing nothing, ends the walk.
    for (;;) {
        ViewController* shown = nullptr;
        if (auto* navigation = qobject_cast<BaseNavController*>(controller))
            shown = navigation->topViewController();
        else if (auto* tabBar = qobject_cast<kit::TabBarController*>(controller))
            shown = tabBar->selectedViewController();
        if (!shown)
            return controller;
        controller = shown;
    }
}

} // namespace

BaseViewController* screenOf(const QWidget* element)
{
    // Host controllers that are no BaseViewController are climbed past; a null owner returns
    // nullptr.
    for (ViewController* controller = visibleScreen(ViewController::owning(element)); controller;
         controller = controller->parentViewController()) {
        if (auto* screen = qobject_cast<BaseViewController*>(controller))
            return screen;
    }
    return nullptr;
}

void screenDidAppear(const BaseViewController& screen)
{
    if (AnalyticsClient* analytics = AnalyticsClient::sharedInstance())
        analytics->trackViewScreen(screen.className(), screen.title());
}

void elementClicked(const QWidget* element, const QString& text)
{
    AnalyticsClient* analytics = AnalyticsClient::sharedInstance();
    if (!analytics)
        return;
    if (const BaseViewController* screen = screenOf(element))
        analytics->trackClick(screen->className(), screen->title(), text);
}

void watchClicks()
{
    // The function-local static runs the connect only on the first call, so later calls add no
    // second connection.
    static const bool watching = [] {
        UiInteractions& interactions = UiInteractions::shared();
        QObject::connect(&interactions, &UiInteractions::elementClicked, &interactions,
            [](QWidget* element, const QString& text) { elementClicked(element, text); });
        return true;
    }();
    Q_UNUSED(watching);
}

} // namespace ScreenAnalytics

} // namespace moxsdk
