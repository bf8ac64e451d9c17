/*
 * Navigation controller that gives each screen pushed or set above the stack's root the kit's back
 * button, which pops one screen, and hides the tab bar for it. The button is installed before the
 * base class takes the screen.
 */
#include "ReaderMoxSDK/core/screens/BaseNavController.h"

#include "ReaderMoxSDK/core/screens/BackButton.h"

#include "ReaderMoxSDK/platform/text/SystemFont.h"
#include "ReaderMoxSDK/platform/ui/BarButtonItem.h"
#include "ReaderMoxSDK/platform/ui/NavigationItem.h"

#include <QPushButton>

namespace moxsdk {

BaseNavController::BaseNavController(ViewController* root, QObject* parent)
    : NavigationController(root, parent)
{
    setViewFont(kitFont());
}

void BaseNavController::pushViewController(ViewController* controller, bool animated)
{
    // A push onto an empty stack makes the root and gets no button, and pushing the root again
    // gets none either.
    if (controller && !viewControllers().isEmpty() && viewControllers().first() != controller)
        installBackButton(controller);
    NavigationController::pushViewController(controller, animated);
}

void BaseNavController::setViewControllers(const QList<ViewController*>& controllers, bool animated)
{
    // Only the new top screen gets a button, a one-screen list gets none, and the screens in
    // between keep their own items.
    if (!controllers.isEmpty() && controllers.last() != controllers.first())
        installBackButton(controllers.last());
    NavigationController::setViewControllers(controllers, animated);
}

void BaseNavController::btnDidClicked()
{
    popViewController(true);
}

void BaseNavController::installBackButton(ViewController* controller)
{
    // Wider than the 40-point back button of the tab roots.
    QPushButton* button = makeBackButton(QSize(60, 40));
    connect(button, &QPushButton::clicked, this, &BaseNavController::btnDidClicked);
    controller->navigationItem()->setLeftBarButtonItem(new BarButtonItem(button));
    controller->setHidesBottomBarWhenPushed(true);
}

} // namespace moxsdk
