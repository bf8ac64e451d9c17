#include "ScreenAnalytics.h"

#include "analytics/AnalyticsClient.h"
#include "screens/BaseViewController.h"
#include "ui/NavigationController.h"
#include "ui/TabBarController.h"

namespace ScreenAnalytics {

namespace {

// The screen a container shows.
ViewController* visibleScreen(ViewController* controller)
{
    for (;;) {
        if (auto* navigation = qobject_cast<NavigationController*>(controller)) {
            if (!navigation->topViewController())
                return controller;
            controller = navigation->topViewController();
        } else if (auto* tabBar = qobject_cast<TabBarController*>(controller)) {
            if (!tabBar->selectedViewController())
                return controller;
            controller = tabBar->selectedViewController();
        } else {
            return controller;
        }
    }
}

} // namespace

BaseViewController* screenOf(const QWidget* element)
{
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

} // namespace ScreenAnalytics
