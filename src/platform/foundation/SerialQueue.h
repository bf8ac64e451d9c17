#pragma once

#include "ReaderMoxSDK/platform/foundation/DispatchQueue.h"

#include <memory>
#include <thread>

namespace moxsdk {

// A serial queue backed by one worker thread. Destroying it runs the tasks
// already submitted, then ends the worker.
class SerialQueue final : public DispatchQueue {
public:
    explicit SerialQueue(QString label);
    ~SerialQueue() override;

    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    QString label() const override { return m_label; }
    // Once stopped, a task is dropped unrun (sync returns at once).
    void async(Task task) override;
    void sync(Task task) override;
    bool isCurrent() const override;

    // Drops the tasks still waiting, lets the running one finish and ends the
    // worker (without waiting when called from the worker itself). For the
    // application's end, when the workers must go before Qt does.
    void stop();
    bool isStopped() const;

private:
    struct State;

    const QString m_label;
    // Shared with the worker, so a queue released by one of its own tasks
    // can let the worker finish without touching freed memory.
    std::shared_ptr<State> m_state;
    std::thread m_worker;
};

} // namespace moxsdk
