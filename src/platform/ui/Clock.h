#pragma once

#include <QtGlobal>

#include <functional>

// The time source of animations, scroll deceleration and repeating timers.
// The application runs on the system clock; tests install a clock they step
// by hand, so timed behaviour runs without waiting.
class Clock {
public:
    using TimerId = quint64;

    virtual ~Clock() = default;

    // Milliseconds from an arbitrary fixed start.
    virtual qint64 now() const = 0;
    // A repeating timer; `fire` runs on the main thread every interval until
    // the timer is stopped. Ids are never 0.
    virtual TimerId startTimer(qint64 intervalMs, std::function<void()> fire) = 0;
    virtual void stopTimer(TimerId id) = 0;

    static Clock& current();
    // Installs `clock` for everything started afterwards; none restores the
    // system clock. The caller keeps ownership.
    static void setCurrent(Clock* clock);
};
