#pragma once

#include "ReaderMoxSDK/platform/ui/Clock.h"

#include <QDate>
#include <QTime>

#include <map>

namespace moxsdk {

// A clock that stands still until the test advances it; due timers fire in
// time order while it advances, and the date and time of day move with it.
// Installed as the current clock for its lifetime.
class ManualClock final : public Clock {
public:
    ManualClock() { Clock::setCurrent(this); }
    ~ManualClock() override { Clock::setCurrent(nullptr); }

    qint64 now() const override { return m_now; }
    QDateTime currentDateTime() const override { return m_wallAtStart.addMSecs(m_now - m_start); }

    // Sets the date and time of day without moving the monotonic time, as
    // when the user sets the device's clock; no timer fires.
    void setCurrentDateTime(const QDateTime& dateTime)
    {
        m_wallAtStart = dateTime;
        m_start = m_now;
    }

    using Clock::startTimer;
    TimerId startTimer(qint64 firstDelayMs, qint64 intervalMs, std::function<void()> fire) override
    {
        const TimerId id = m_nextId++;
        const qint64 interval = std::max<qint64>(intervalMs, 1);
        m_timers[id] = Entry { interval, m_now + std::max<qint64>(firstDelayMs, 0), std::move(fire) };
        return id;
    }
    void stopTimer(TimerId id) override { m_timers.erase(id); }

    size_t activeTimers() const { return m_timers.size(); }

    void advance(qint64 ms)
    {
        const qint64 target = m_now + ms;
        for (;;) {
            auto due = m_timers.end();
            for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
                if (it->second.due <= target && (due == m_timers.end() || it->second.due < due->second.due))
                    due = it;
            }
            if (due == m_timers.end())
                break;
            m_now = due->second.due;
            due->second.due += due->second.interval;
            // The timer may stop itself or others while it runs.
            auto fire = due->second.fire;
            fire();
        }
        m_now = target;
    }
    // Advances until the date and time of day reach `dateTime`; a moment
    // already passed leaves the clock where it is.
    void advanceTo(const QDateTime& dateTime) { advance(std::max<qint64>(0, currentDateTime().msecsTo(dateTime))); }

private:
    struct Entry {
        qint64 interval;
        qint64 due;
        std::function<void()> fire;
    };
    qint64 m_now = 1'000'000;
    qint64 m_start = m_now;
    // A fixed local morning, so tests that read the date see the same one.
    QDateTime m_wallAtStart { QDate(2024, 3, 1), QTime(9, 0) };
    TimerId m_nextId = 1;
    std::map<TimerId, Entry> m_timers;
};

} // namespace moxsdk
