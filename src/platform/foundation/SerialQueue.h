#pragma once

#include "DispatchQueue.h"

#include <memory>
#include <thread>

// A serial queue backed by one worker thread. Destroying it runs the tasks
// already submitted, then ends the worker.
class SerialQueue final : public DispatchQueue {
public:
    explicit SerialQueue(QString label);
    ~SerialQueue() override;

    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    QString label() const override { return m_label; }
    void async(Task task) override;
    void sync(Task task) override;
    bool isCurrent() const override;

private:
    struct State;

    const QString m_label;
    // Shared with the worker, so a queue released by one of its own tasks
    // can let the worker finish without touching freed memory.
    std::shared_ptr<State> m_state;
    std::thread m_worker;
};
