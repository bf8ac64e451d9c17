#pragma once

#include "ReaderMoxSDK/platform/ui/Clock.h"

#include <functional>

namespace moxsdk {

// A repeating timer on the current clock that stops itself when destroyed.
// It keeps the clock it was started on, so stopping reaches the same clock.
class ClockTimer {
public:
    ClockTimer() = default;
    ~ClockTimer() { stop(); }
    ClockTimer(const ClockTimer&) = delete;
    ClockTimer& operator=(const ClockTimer&) = delete;

    // Fires every interval. Restarts when already running.
    void start(qint64 intervalMs, std::function<void()> fire) { start(intervalMs, intervalMs, std::move(fire)); }
    // Fires first after `firstDelayMs`, then every `intervalMs`.
    void start(qint64 firstDelayMs, qint64 intervalMs, std::function<void()> fire);
    void stop();
    bool isActive() const { return m_id != 0; }

private:
    Clock* m_clock = nullptr;
    quint64 m_generation = 0;
    Clock::TimerId m_id = 0;
};

} // namespace moxsdk
