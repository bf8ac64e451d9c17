#pragma once

#include "ReaderMoxSDK/core/host/LifecycleMessage.h"

#include <QVariantMap>

namespace moxsdk {

class ViewController;

// The host's screen lifecycle delegate. Every message is optional: the kit
// sends only those that implements() answers true for, with the screen and
// its parameter dictionary (time stamps and page-table entry).
class ReaderLifecycleDelegate {
public:
    using Message = LifecycleMessage;

    virtual ~ReaderLifecycleDelegate() = default;

    virtual bool implements(Message) const { return false; }

    virtual void viewWillAppear(ViewController*, const QVariantMap&) { }
    virtual void viewDidAppear(ViewController*, const QVariantMap&) { }
    virtual void viewWillDisappear(ViewController*, const QVariantMap&) { }
    virtual void viewDidDisappear(ViewController*, const QVariantMap&) { }

    // Sends the message when the delegate implements it.
    void send(Message message, ViewController* viewController, const QVariantMap& parameter);
};

} // namespace moxsdk
