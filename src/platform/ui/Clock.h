#pragma once

#include <QDateTime>
#include <QtGlobal>

#include <functional>

namespace moxsdk {

// The time source of timers, delays, animations and scroll deceleration, and
// of the date and time of day. The application runs on the system clock;
// tests install a clock they step by hand, so timed behaviour runs without
// waiting and dates can be set.
class Clock {
public:
    using TimerId = quint64;

    virtual ~Clock() = default;

    // Milliseconds from an arbitrary fixed start; never goes back.
    virtual qint64 now() const = 0;
    // The local date and time of day. Unlike now(), it can jump (the user
    // sets the device's clock, a test moves it).
    virtual QDateTime currentDateTime() const = 0;
    qint64 currentMSecsSinceEpoch() const { return currentDateTime().toMSecsSinceEpoch(); }

    // A repeating timer; `fire` runs on the main thread first after
    // `firstDelayMs`, then every `intervalMs` until the timer is stopped.
    // Ids are never 0.
    virtual TimerId startTimer(qint64 firstDelayMs, qint64 intervalMs, std::function<void()> fire) = 0;
    TimerId startTimer(qint64 intervalMs, std::function<void()> fire)
    {
        return startTimer(intervalMs, intervalMs, std::move(fire));
    }
    virtual void stopTimer(TimerId id) = 0;

    static Clock& current();
    // Installs `clock` for everything started afterwards; none restores the
    // system clock. The caller keeps ownership.
    static void setCurrent(Clock* clock);
    // Counts installations: a clock installed since a timer started may
    // have replaced, and outlived, the clock that timer runs on.
    static quint64 generation();
    // Whether `clock`, current at `generation`, can still be told to stop
    // its timers: the system clock always, an installed one while installed.
    static bool isAlive(const Clock* clock, quint64 generation);
};

} // namespace moxsdk
