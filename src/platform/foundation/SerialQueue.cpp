/*
 * Runs tasks one at a time, in submission order, on a single worker thread that loops in
 * State::run. The queue and its worker share State. The mutex guards the deque and the flags, and
 * the condition variable wakes the worker. The destructor sets only stopping, so queued tasks
 * still run. stop() also sets stopped, empties the deque and turns later async calls into no-ops.
 */
#include "ReaderMoxSDK/platform/foundation/SerialQueue.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>

namespace moxsdk {

struct SerialQueue::State {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Task> tasks;
    bool stopping = false;
    bool stopped = false;

    void run()
    {
        for (;;) {
            Task task;
            {
                std::unique_lock lock(mutex);
                // The worker wakes for a task or for shutdown. While stopping is set and tasks
                // remain, it keeps running them until the deque is empty.
                wake.wait(lock, [this] { return stopping || !tasks.empty(); });
                if (tasks.empty())
                    return;
                task = std::move(tasks.front());
                tasks.pop_front();
            }
            // The task runs outside the lock, so it may call async on this queue without
            // deadlocking.
            task();
        }
    }
};

SerialQueue::SerialQueue(QString label)
    : m_label(std::move(label))
    , m_state(std::make_shared<State>())
    , m_worker([state = m_state] { state->run(); })
{
}

SerialQueue::~SerialQueue()
{
    {
        std::lock_guard lock(m_state->mutex);
        m_state->stopping = true;
    }
    m_state->wake.notify_one();
    if (!m_worker.joinable())
        return;
    // Joining from the worker itself would deadlock, so a queue destroyed by one of its own tasks
    // detaches instead.
    if (isCurrent())
        m_worker.detach();
    else
        m_worker.join();
}

void SerialQueue::stop()
{
    std::deque<Task> dropped;
    {
        std::lock_guard lock(m_state->mutex);
        if (m_state->stopped)
            return;
        m_state->stopping = true;
        m_state->stopped = true;
        dropped.swap(m_state->tasks);
    }
    m_state->wake.notify_one();
    // Released outside the lock: what a task holds may send work here as it goes.
    dropped.clear();
    if (isCurrent())
        m_worker.detach();
    else
        m_worker.join();
}

bool SerialQueue::isStopped() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->stopped;
}

void SerialQueue::async(Task task)
{
    {
        std::lock_guard lock(m_state->mutex);
        if (m_state->stopped)
            return; // the task goes when this returns, outside the lock
        m_state->tasks.push_back(std::move(task));
    }
    m_state->wake.notify_one();
}

void SerialQueue::sync(Task task)
{
    if (isCurrent()) {
        task();
        return;
    }
    // The queued task alone owns the promise: dropped unrun by stop(), it
    // breaks the promise and the wait ends.
    auto done = std::make_shared<std::promise<void>>();
    auto finished = done->get_future();
    async([&task, done = std::move(done)] {
        task();
        done->set_value();
    });
    finished.wait();
}

bool SerialQueue::isCurrent() const
{
    return m_worker.get_id() == std::this_thread::get_id();
}

} // namespace moxsdk
