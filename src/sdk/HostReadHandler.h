#pragma once

#include "ReaderMoxSDK/core/host/SdkHost.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace moxsdk {

// A host's reading handler with the object it lives with, if the host gave
// one. The kit calls every handler on the main thread, so a context must live
// there: one of another thread is refused, and a context moved to another
// thread later takes its handler with it. Its context is thus only ever
// looked at on the thread it lives in. Main thread only.
class HostReadHandler : public QObject {
public:
    using ReadHandler = SdkHost::ReadHandler;

    // None for an empty handler or a context of another thread (said on the
    // debug output).
    static std::unique_ptr<HostReadHandler> make(const QObject* context, ReadHandler handler);
    ~HostReadHandler() override;

    // None once the context is gone or moved away; else the handler, which
    // checks again when called.
    ReadHandler callable() const;
    // The same, but a bound handler is called on its context's next
    // event-loop turn, and only if it is still the one set then.
    ReadHandler queuedCallable() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HostReadHandler(const QObject* context, ReadHandler handler);
    void release();

    // Shared with the deliveries under way, which call it only while it is
    // still held here.
    std::shared_ptr<const ReadHandler> m_handler;
    QPointer<QObject> m_context;
    bool m_bound = false;
};

} // namespace moxsdk
