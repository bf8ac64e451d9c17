/*
 * Runs the application clock's timers on QTimer: each started timer gets a new id, belongs to the
 * clock, and stays in the table until stopTimer takes it out. now() counts from construction.
 */
#include "ReaderMoxSDK/platform/ui/SystemClock.h"

#include <QTimer>

namespace moxsdk {

SystemClock::SystemClock()
{
    m_elapsed.start();
}

Clock::TimerId SystemClock::startTimer(qint64 firstDelayMs, qint64 intervalMs, std::function<void()> fire)
{
    const TimerId id = m_nextId++;
    auto* timer = new QTimer(this);
    timer->setTimerType(Qt::PreciseTimer);
    // Negative delays and intervals clamp to zero.
    timer->setInterval(std::chrono::milliseconds(std::max<qint64>(firstDelayMs, 0)));
    const auto interval = std::chrono::milliseconds(std::max<qint64>(intervalMs, 0));
    // When the two periods differ, an extra handler swaps in the interval at the first timeout.
    // For example, a 500 ms delay with a 100 ms interval fires at 500 and then every 100 after
    // that.
    if (interval != timer->intervalAsDuration()) {
        // Later periods count from the first firing.
        connect(timer, &QTimer::timeout, timer, [timer, interval] {
            if (timer->intervalAsDuration() != interval)
                timer->setInterval(interval);
        });
    }
    connect(timer, &QTimer::timeout, timer, std::move(fire));
    m_timers.insert(id, timer);
    timer->start();
    return id;
}

void SystemClock::stopTimer(TimerId id)
{
    if (QTimer* timer = m_timers.take(id)) {
        timer->stop();
        // deleteLater keeps the timer alive until control returns to the event loop, so a fire
        // callback may stop its own timer.
        timer->deleteLater();
    }
}

} // namespace moxsdk
