#include "DispatchQueue.h"

#include "SerialQueue.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <mutex>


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

} // namespace

DispatchQueue& DispatchQueue::main()
{
    static MainQueue queue;
    return queue;
}

std::shared_ptr<DispatchQueue> DispatchQueue::serial(const QString& label)
{
    return std::make_shared<SerialQueue>(label);
}

void DispatchQueue::utilityAsync(Task task)
{
    QThreadPool::globalInstance()->start(std::move(task), QThread::LowPriority);
}
