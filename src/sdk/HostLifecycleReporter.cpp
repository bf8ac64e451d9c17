/*
 * Passes the kit's lifecycle reports to the lifecycle delegate the host set on the shared facade.
 * The delegate is looked up afresh on each call, because the facade holds it only weakly. A report
 * is dropped when no delegate is alive or it does not implement that message.
 */
#include "HostLifecycleReporter.h"

#include "ReaderTavSDK.h"

bool HostLifecycleReporter::implements(LifecycleMessage message) const
{
    // Locking the weak reference on each call means a delegate the host has destroyed simply stops
    // answering true.
    const std::shared_ptr<ReaderLifecycleDelegate> delegate = ReaderTavSDK::shared().readerLifecycleDelegate();
    return delegate && delegate->implements(message);
}

void HostLifecycleReporter::send(LifecycleMessage message, ViewController* viewController, const QVariantMap& parameter)
{
    const std::shared_ptr<ReaderLifecycleDelegate> delegate = ReaderTavSDK::shared().readerLifecycleDelegate();
    // Checked again here because send may be called without a prior implements check.
    if (!delegate || !delegate->implements(message))
        return;
    // Each message maps to exactly one delegate method.
    switch (message) {
    case LifecycleMessage::ViewWillAppear:
        delegate->viewWillAppear(viewController, parameter);
        break;
    case LifecycleMessage::ViewDidAppear:
        delegate->viewDidAppear(viewController, parameter);
        break;
    case LifecycleMessage::ViewWillDisappear:
        delegate->viewWillDisappear(viewController, parameter);
        break;
    case LifecycleMessage::ViewDidDisappear:
        delegate->viewDidDisappear(viewController, parameter);
        break;
    }
}

const QList<QVariantMap>& HostLifecycleReporter::pageMap() const
{
    // The same static table the facade exposes to the host.
    return ReaderTavSDK::pageMap();
}
