#pragma once

#include "ReaderMoxSDK/core/host/ReaderAdDelegate.h"
#include "ReaderMoxSDK/core/host/ReaderLifecycleDelegate.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace moxsdk {

// What the host gave the kit beyond its credentials (see SdkCredentials), as
// the screens read it: the facade implements this and registers itself when
// it is first touched. Main thread only.
class SdkHost {
public:
    using ReadHandler = std::function<void(const QVariantMap&)>;

    virtual ~SdkHost() = default;

    // None until the facade exists.
    static SdkHost* shared();
    static void setShared(SdkHost* host);

    virtual bool isEnableService() const = 0;
    virtual QString contactService() const = 0;
    virtual qint64 readCycle() const = 0;
    virtual ReadHandler readCycleHandler() const = 0;
    virtual ReadHandler readQuitHandler() const = 0;
    // The quit handler for a report made in a destructor, while a host object
    // may be half destroyed (a host window whose own destructor has run
    // deletes the kit's screens): one bound to a context object hears it on
    // the context's next event-loop turn, so a context going in the same
    // teardown never does. Unbound handlers are called at once, as always.
    virtual ReadHandler teardownQuitHandler() const { return readQuitHandler(); }
    virtual std::shared_ptr<ReaderAdDelegate> readerAdDelegate() const = 0;
    virtual std::shared_ptr<ReaderLifecycleDelegate> readerLifecycleDelegate() const = 0;
};

} // namespace moxsdk
