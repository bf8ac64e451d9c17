/*
 * Routes a lifecycle message to its matching virtual handler, but only once implements() accepts
 * it.
 */
#include "ReaderMoxSDK/core/host/ReaderLifecycleDelegate.h"

namespace moxsdk {

void ReaderLifecycleDelegate::send(Message message, ViewController* viewController, const QVariantMap& parameter)
{
    // The default implements() answers false, so a delegate that does not override it receives
    // nothing.
    if (!implements(message))
        return;
    switch (message) {
    case Message::ViewWillAppear:
        viewWillAppear(viewController, parameter);
        break;
    case Message::ViewDidAppear:
        viewDidAppear(viewController, parameter);
        break;
    case Message::ViewWillDisappear:
        viewWillDisappear(viewController, parameter);
        break;
    case Message::ViewDidDisappear:
        viewDidDisappear(viewController, parameter);
        break;
    }
}

} // namespace moxsdk
