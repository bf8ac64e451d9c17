#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

namespace moxsdk {

// A main-thread task run once after a delay on the current clock. The context
// owns the wait: when it is destroyed first, the task never runs. Copies of a
// handle refer to the same wait; cancelling is safe any time, also after the
// task ran or from a default handle.
class DelayedTask {
public:
    DelayedTask() = default;

    static DelayedTask schedule(qint64 delayMs, QObject* context, std::function<void()> task);

    void cancel();
    // Still waiting: neither run, cancelled nor dropped with its context.
    bool isPending() const { return !m_wait.isNull(); }

private:
    QPointer<QObject> m_wait;
};

} // namespace moxsdk
