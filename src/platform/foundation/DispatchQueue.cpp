#include "ReaderMoxSDK/platform/foundation/DispatchQueue.h"

#include "ReaderMoxSDK/platform/foundation/SerialQueue.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <mutex>
#include <vector>

namespace moxsdk {

namespace {

class MainQueue final : public DispatchQueue {
public:
    QString label() const override { return QStringLiteral("main"); }

    void async(Task task) override
    {
        // Qt's event queue already orders the poster before the task; the lock
        // makes that edge visible to ThreadSanitizer, which cannot see into Qt.
        { std::lock_guard handOff(m_handOff); }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this, task = std::move(task)] {
                { std::lock_guard handOff(m_handOff); }
                task();
            },
            Qt::QueuedConnection);
    }

    void sync(Task task) override
    {
        if (isCurrent()) {
            task();
            return;
        }
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(task), Qt::BlockingQueuedConnection);
    }

    bool isCurrent() const override
    {
        auto* app = QCoreApplication::instance();
        return app && QThread::currentThread() == app->thread();
    }

private:
    std::mutex m_handOff;
};

// Every serial queue's worker ends with the application object, before the
// statics that often hold the queue: a worker that outlived it would tear its
// thread-local Qt state (the font cache) down after Qt's own, a crash at exit.
class LiveSerialQueues {
public:
    void add(const std::shared_ptr<SerialQueue>& queue)
    {
        std::lock_guard lock(m_mutex);
        std::erase_if(m_queues, [](const std::weak_ptr<SerialQueue>& live) { return live.expired(); });
        m_queues.push_back(queue);
        // Called once per application object: the list empties as it goes.
        if (!m_stopRegistered) {
            qAddPostRoutine(&LiveSerialQueues::stopAll);
            m_stopRegistered = true;
        }
    }

    static LiveSerialQueues& shared()
    {
        static LiveSerialQueues queues;
        return queues;
    }

private:
    static void stopAll()
    {
        std::vector<std::weak_ptr<SerialQueue>> queues;
        {
            std::lock_guard lock(shared().m_mutex);
            queues.swap(shared().m_queues);
            shared().m_stopRegistered = false;
        }
        for (const std::weak_ptr<SerialQueue>& live : queues) {
            if (const std::shared_ptr<SerialQueue> queue = live.lock())
                queue->stop();
        }
    }

    std::mutex m_mutex;
    std::vector<std::weak_ptr<SerialQueue>> m_queues;
    bool m_stopRegistered = false;
};

} // namespace

DispatchQueue& DispatchQueue::main()
{
    static MainQueue queue;
    return queue;
}

std::shared_ptr<DispatchQueue> DispatchQueue::serial(const QString& label)
{
    auto queue = std::make_shared<SerialQueue>(label);
    LiveSerialQueues::shared().add(queue);
    return queue;
}

void DispatchQueue::utilityAsync(Task task)
{
    // The shared pool ends with the application object; what comes later
    // (a view released at the very end) runs at once.
    QThreadPool* pool = QThreadPool::globalInstance();
    if (!pool) {
        task();
        return;
    }
    pool->start(std::move(task), QThread::LowPriority);
}

} // namespace moxsdk
