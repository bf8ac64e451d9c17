#include "ReaderMoxSDK/platform/ui/ClockTimer.h"

namespace moxsdk {

void ClockTimer::start(qint64 firstDelayMs, qint64 intervalMs, std::function<void()> fire)
{
    stop();
    m_clock = &Clock::current();
    m_generation = Clock::generation();
    m_id = m_clock->startTimer(firstDelayMs, intervalMs, std::move(fire));
}

void ClockTimer::stop()
{
    if (m_id == 0)
        return;
    // Cleared first: the clock may run other code that looks at this timer.
    const Clock::TimerId id = m_id;
    m_id = 0;
    // A test clock taken down before its timers is gone with them.
    if (Clock::isAlive(m_clock, m_generation))
        m_clock->stopTimer(id);
}

} // namespace moxsdk
