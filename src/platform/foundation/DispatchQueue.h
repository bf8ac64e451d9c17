#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace moxsdk {

// A queue of tasks, the stand-in for a dispatch queue. Tasks submitted to one
// queue run one after another in submission order.
class DispatchQueue {
public:
    using Task = std::function<void()>;

    virtual ~DispatchQueue() = default;

    virtual QString label() const = 0;
    virtual void async(Task task) = 0;
    // Runs the task on the queue and waits for it. Calling it from a task of
    // the same queue runs the task at once instead of deadlocking.
    virtual void sync(Task task) = 0;
    virtual bool isCurrent() const = 0;

    // The main queue: the Qt event loop of the application object.
    static DispatchQueue& main();
    // A new serial queue with its own worker thread. The worker ends when the
    // application object is destroyed: tasks still waiting are dropped, later
    // ones refused (see SerialQueue::stop).
    static std::shared_ptr<DispatchQueue> serial(const QString& label);
    // Shared pool for low-priority work whose order does not matter; after
    // the application object has ended, the task runs at once.
    static void utilityAsync(Task task);
};

} // namespace moxsdk
