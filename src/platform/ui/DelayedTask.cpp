#include "ReaderMoxSDK/platform/ui/DelayedTask.h"

#include "ReaderMoxSDK/platform/ui/ClockTimer.h"

namespace moxsdk {

namespace {

// The wait itself, a child of the context so that it goes with it.
class Wait final : public QObject {
public:
    Wait(QObject* context, qint64 delayMs, std::function<void()> task)
        : QObject(context)
        , m_task(std::move(task))
    {
        m_timer.start(delayMs, delayMs, [this] { run(); });
    }

private:
    void run()
    {
        m_timer.stop();
        auto task = std::move(m_task);
        // Gone before the task runs, so the task sees itself no longer pending
        // and may schedule again.
        delete this;
        if (task)
            task();
    }

    std::function<void()> m_task;
    ClockTimer m_timer;
};

} // namespace

DelayedTask DelayedTask::schedule(qint64 delayMs, QObject* context, std::function<void()> task)
{
    DelayedTask handle;
    if (context)
        handle.m_wait = new Wait(context, std::max<qint64>(delayMs, 0), std::move(task));
    return handle;
}

void DelayedTask::cancel()
{
    delete m_wait.data();
}

} // namespace moxsdk
