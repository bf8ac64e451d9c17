/*
 * Holds async tasks in a deque under a mutex and runs them only when the test calls runOne or
 * runAll, oldest first on the calling thread, while sync runs its task at once.
 */
#pragma once

#include "ReaderMoxSDK/platform/foundation/DispatchQueue.h"

#include <deque>
#include <mutex>

namespace moxsdk {

// A queue that runs nothing until the test says so, to step through queued
// work one task at a time.
class ManualQueue final : public DispatchQueue {
public:
    explicit ManualQueue(QString label = QStringLiteral("manual"))
        : m_label(std::move(label))
    {
    }

    QString label() const override { return m_label; }
    void async(Task task) override
    {
        std::lock_guard lock(m_mutex);
        m_tasks.push_back(std::move(task));
    }
    void sync(Task task) override { task(); }
    bool isCurrent() const override { return m_running; }

    size_t pending() const
    {
        std::lock_guard lock(m_mutex);
        return m_tasks.size();
    }
    bool runOne()
    {
        Task task;
        {
            std::lock_guard lock(m_mutex);
            if (m_tasks.empty())
                return false;
            // The task is taken out and the lock released before it runs, so a task may post more
            // tasks without deadlock, and runAll runs those too.
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
        }
        // isCurrent is true only while runOne is running a task; sync does not set it.
        m_running = true;
        task();
        m_running = false;
        return true;
    }
    void runAll()
    {
        while (runOne()) { }
    }

private:
    QString m_label;
    mutable std::mutex m_mutex;
    std::deque<Task> m_tasks;
    bool m_running = false;
};

} // namespace moxsdk
