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

    // Waits until every serial queue alive has run the tasks submitted so
    // far, and what they queued in turn. For the end of a program, on the
    // main thread: a layout or page draw still queued must not outlive the
    // application object whose fonts it uses.
    static void finishAll();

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
