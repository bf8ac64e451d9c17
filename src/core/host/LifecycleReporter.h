#pragma once

#include "LifecycleMessage.h"

#include <QList>
#include <QVariantMap>

class ViewController;

// How a screen reaches the host's lifecycle delegate and the page table. The
// facade implements it; without one nothing is reported.
class LifecycleReporter {
public:
    virtual ~LifecycleReporter() = default;

    // Whether a host delegate is there and implements the message.
    virtual bool implements(LifecycleMessage message) const = 0;
    virtual void send(LifecycleMessage message, ViewController* viewController, const QVariantMap& parameter) = 0;
    // The names of the screens: entries with "calssName", "type" and "title".
    virtual const QList<QVariantMap>& pageMap() const = 0;
};
