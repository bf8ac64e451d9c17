#include "SerialQueue.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <vector>

struct SerialQueue::State {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Task> tasks;
    // Tasks ever submitted, so finishAll() sees work queued while it waits.
    quint64 submitted = 0;
    bool stopping = false;

    void run()
    {
        for (;;) {
            Task task;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !tasks.empty(); });
                if (tasks.empty())
                    return;
                task = std::move(tasks.front());
                tasks.pop_front();
            }
            task();
        }
    }
};

namespace {

// Every queue's state, so the end of a program can wait for their work.
template <typename State>
struct LiveStates {
    std::mutex mutex;
    std::vector<std::weak_ptr<State>> states;

    static LiveStates& shared()
    {
        static LiveStates live;
        return live;
    }
};

// Queues a marker behind the work queued so far and waits for it. A queue
// being destroyed is left alone: its destructor runs what it holds.
template <typename State>
void waitForQueuedWork(State& state)
{
    std::promise<void> reached;
    auto future = reached.get_future();
    {
        std::lock_guard lock(state.mutex);
        if (state.stopping)
            return;
        state.tasks.push_back([&reached] { reached.set_value(); });
    }
    state.wake.notify_one();
    future.wait();
}

} // namespace

SerialQueue::SerialQueue(QString label)
    : m_label(std::move(label))
    , m_state(std::make_shared<State>())
    , m_worker([state = m_state] { state->run(); })
{
    auto& live = LiveStates<State>::shared();
    std::lock_guard lock(live.mutex);
    std::erase_if(live.states, [](const std::weak_ptr<State>& state) { return state.expired(); });
    live.states.push_back(m_state);
}

void SerialQueue::finishAll()
{
    // A task may hand work to another queue: go round until no queue was
    // given anything while the round waited.
    for (;;) {
        std::vector<std::pair<std::shared_ptr<State>, quint64>> states;
        {
            auto& live = LiveStates<State>::shared();
            std::lock_guard lock(live.mutex);
            for (const std::weak_ptr<State>& weak : live.states) {
                if (auto state = weak.lock()) {
                    std::lock_guard stateLock(state->mutex);
                    const quint64 submitted = state->submitted;
                    states.emplace_back(std::move(state), submitted);
                }
            }
        }
        for (const auto& [state, submitted] : states)
            waitForQueuedWork(*state);
        const bool settled = std::all_of(states.begin(), states.end(), [](const auto& entry) {
            std::lock_guard lock(entry.first->mutex);
            return entry.first->stopping || entry.first->submitted == entry.second;
        });
        if (settled)
            return;
    }
}

SerialQueue::~SerialQueue()
{
    {
        std::lock_guard lock(m_state->mutex);
        m_state->stopping = true;
    }
    m_state->wake.notify_one();
    if (isCurrent())
        m_worker.detach();
    else
        m_worker.join();
}

void SerialQueue::async(Task task)
{
    {
        std::lock_guard lock(m_state->mutex);
        m_state->tasks.push_back(std::move(task));
        ++m_state->submitted;
    }
    m_state->wake.notify_one();
}

void SerialQueue::sync(Task task)
{
    if (isCurrent()) {
        task();
        return;
    }
    std::promise<void> done;
    auto finished = done.get_future();
    async([&] {
        task();
        done.set_value();
    });
    finished.wait();
}

bool SerialQueue::isCurrent() const
{
    return m_worker.get_id() == std::this_thread::get_id();
}
