#include "ReaderMoxSDK/sdk/HostReadHandler.h"

#include "ReaderMoxSDK/platform/foundation/Log.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

namespace moxsdk {

namespace {

QThread* mainThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application ? application->thread() : QThread::currentThread();
}

} // namespace

std::unique_ptr<HostReadHandler> HostReadHandler::make(const QObject* context, ReadHandler handler)
{
    if (!handler)
        return {};
    if (context && context->thread() != mainThread()) {
        MOX_PRINT(QStringLiteral("a reading handler's context must live in the main thread: %1 does not, the handler is not set")
                      .arg(printable(context)));
        return {};
    }
    return std::unique_ptr<HostReadHandler>(new HostReadHandler(context, std::move(handler)));
}

HostReadHandler::HostReadHandler(const QObject* context, ReadHandler handler)
    : m_handler(std::make_shared<const ReadHandler>(std::move(handler)))
    // The kit never changes the context; it only watches it for a move.
    , m_context(const_cast<QObject*>(context))
    , m_bound(context != nullptr)
{
    if (m_context)
        m_context->installEventFilter(this);
}

HostReadHandler::~HostReadHandler()
{
    if (m_context)
        m_context->removeEventFilter(this);
}

bool HostReadHandler::eventFilter(QObject* watched, QEvent* event)
{
    // Sent on the context's old thread, here the main one, just before the
    // move (also when a parent of the context moves).
    if (event->type() == QEvent::ThreadChange && m_handler) {
        MOX_PRINT(QStringLiteral("a reading handler's context left the main thread: %1, the handler is dropped")
                      .arg(printable(watched)));
        release();
    }
    return QObject::eventFilter(watched, event);
}

void HostReadHandler::release()
{
    m_handler.reset();
    if (m_context)
        m_context->removeEventFilter(this);
    m_context.clear();
}

HostReadHandler::ReadHandler HostReadHandler::callable() const
{
    if (!m_handler)
        return {};
    if (!m_bound)
        return *m_handler;
    if (!m_context)
        return {};
    // The handler goes first when the context moves away, so the context is
    // looked at only while it still lives here.
    return [set = std::weak_ptr(m_handler), context = m_context](const QVariantMap& report) {
        const std::shared_ptr<const ReadHandler> current = set.lock();
        if (current && context)
            (*current)(report);
    };
}

HostReadHandler::ReadHandler HostReadHandler::queuedCallable() const
{
    if (!m_bound || !m_handler)
        return callable();
    if (!m_context)
        return {};
    return [set = std::weak_ptr(m_handler), context = m_context](const QVariantMap& report) {
        if (set.expired() || !context)
            return;
        // Qt drops the call with its context. Replaced, closed (at
        // aboutToQuit) or moved away meanwhile, the handler is not called
        // either.
        QMetaObject::invokeMethod(
            context.data(),
            [set, report] {
                if (const std::shared_ptr<const ReadHandler> current = set.lock())
                    (*current)(report);
            },
            Qt::QueuedConnection);
    };
}

} // namespace moxsdk
