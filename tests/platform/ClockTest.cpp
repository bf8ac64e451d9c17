/*
 * Checks ClockTimer scheduling on a ManualClock and on the SystemClock. The first firing comes
 * after its own delay, and later firings follow every interval after it. A restart counts from the
 * restart, and stopping or destroying the timer ends firing and frees the clock's timer. A timer
 * outliving its manual clock can still be stopped. The manual clock's wall time moves with its
 * monotonic time and can be set on its own.
 */
#include "ManualClock.h"
#include "WaitFor.h"
#include "ReaderMoxSDK/platform/ui/ClockTimer.h"
#include "ReaderMoxSDK/platform/ui/SystemClock.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <vector>

namespace moxsdk {

TEST(ClockTimer, FirstDeadlineApartFromTheInterval)
{
    struct Case {
        const char* name;
        qint64 firstDelay;
        qint64 interval;
        qint64 runFor;
        std::vector<qint64> expectedFirings; // ms after the start
    };
    // Firings fall at firstDelay + k * interval up to runFor inclusive: 900, 1100, 1300 in the
    // third case, while the last case shows a zero delay fires at the start and at runFor itself.
    const Case cases[] = {
        { "interval only", 500, 500, 1600, { 500, 1000, 1500 } },
        { "short first deadline", 30'000, 60'000, 150'000, { 30'000, 90'000, 150'000 } },
        { "first deadline longer than the interval", 900, 200, 1350, { 900, 1100, 1300 } },
        { "immediate first deadline", 0, 1000, 2000, { 0, 1000, 2000 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManualClock clock;
        const qint64 start = clock.now();
        std::vector<qint64> firings;
        ClockTimer timer;
        // Each firing records the clock's time since the start, so the vector shows when the
        // callback ran as well as how often.
        timer.start(c.firstDelay, c.interval, [&] { firings.push_back(clock.now() - start); });
        clock.advance(c.runFor);
        EXPECT_EQ(firings, c.expectedFirings);
    }
}

TEST(ClockTimer, StopsWhenStoppedOrDestroyedAndRestartsFromNow)
{
    ManualClock clock;
    int fired = 0;
    auto timer = std::make_unique<ClockTimer>();
    timer->start(100, [&] { ++fired; });
    // 250 ms with a 100 ms interval gives firings at 100 and 200 only.
    clock.advance(250);
    EXPECT_EQ(fired, 2);
    // Starting again replaces both the schedule and the callback; the old one does not keep firing
    // beside it.
    timer->start(100, [&] { fired += 10; });
    clock.advance(99);
    EXPECT_EQ(fired, 2) << "a restart counts from the restart";
    clock.advance(1);
    EXPECT_EQ(fired, 12);
    timer->stop();
    clock.advance(1000);
    EXPECT_EQ(fired, 12);
    timer->start(100, [&] { ++fired; });
    // Destroying a started timer cancels it on the clock, so nothing fires and no timer stays
    // registered.
    timer.reset();
    clock.advance(1000);
    EXPECT_EQ(fired, 12);
    EXPECT_EQ(clock.activeTimers(), 0u);
}

// The system clock keeps a first deadline apart from its interval too.
TEST(ClockTimer, SystemClockFiresAtTheFirstDeadlineThenEveryInterval)
{
    SystemClock clock;
    QElapsedTimer elapsed;
    elapsed.start();
    std::vector<qint64> firings;
    const Clock::TimerId id = clock.startTimer(20, 400, [&] { firings.push_back(elapsed.elapsed()); });
    // Real time: waits up to five seconds for two firings; the checks below allow 10 ms of
    // tolerance on the 400 ms interval.
    ASSERT_TRUE(waitFor([&] { return firings.size() >= 2; }, 5000));
    clock.stopTimer(id);
    EXPECT_LT(firings[0], 390) << "the first firing does not wait a whole interval";
    EXPECT_GE(firings[1] - firings[0], 390) << "later firings keep the interval";
}

TEST(ManualClock, DateAndTimeMoveWithTheMonotonicTimeAndCanBeSet)
{
    ManualClock clock;
    const QDateTime beforeMidnight(QDate(2024, 12, 31), QTime(23, 59, 30));
    clock.setCurrentDateTime(beforeMidnight);
    EXPECT_EQ(Clock::current().currentDateTime(), beforeMidnight);
    EXPECT_EQ(Clock::current().currentMSecsSinceEpoch(), beforeMidnight.toMSecsSinceEpoch());

    // A timer firing across midnight reads the new day at its own moment.
    std::vector<QString> shown;
    ClockTimer minuteHand;
    // Starting 30 seconds before midnight, it fires at 20, 40 and 60 seconds: the first reading
    // comes before the day changes, the other two after.
    minuteHand.start(20'000, [&] { shown.push_back(Clock::current().currentDateTime().toString("yyyy-MM-dd HH:mm")); });
    clock.advance(60'000);
    EXPECT_EQ(shown, (std::vector<QString> { "2024-12-31 23:59", "2025-01-01 00:00", "2025-01-01 00:00" }));
    EXPECT_EQ(clock.currentDateTime(), QDateTime(QDate(2025, 1, 1), QTime(0, 0, 30)));

    // Setting the date leaves the monotonic time and the timers where they are.
    const qint64 monotonic = clock.now();
    clock.setCurrentDateTime(QDateTime(QDate(2025, 1, 5), QTime(8, 0)));
    EXPECT_EQ(clock.now(), monotonic);
    EXPECT_EQ(shown.size(), 3u);

    // advanceTo moves the monotonic time by the 60 second gap to the target, so the 20 second
    // timer fires three more times, giving 6.
    clock.advanceTo(QDateTime(QDate(2025, 1, 5), QTime(8, 1)));
    EXPECT_EQ(clock.currentDateTime(), QDateTime(QDate(2025, 1, 5), QTime(8, 1)));
    EXPECT_EQ(clock.now(), monotonic + 60'000);
    EXPECT_EQ(shown.size(), 6u);
}

TEST(ClockTimer, OutlivingItsTestClockIsSafe)
{
    // This timer is started on the ManualClock inside the block and stopped after that clock is
    // destroyed.
    ClockTimer timer;
    {
        ManualClock clock;
        timer.start(1000, [] { });
        EXPECT_TRUE(timer.isActive());
    }
    timer.stop();
    EXPECT_FALSE(timer.isActive());
    // The system clock is current again, and a timer there stops there.
    ClockTimer onSystem;
    onSystem.start(60'000, [] { });
    // A ManualClock created after the start must not take over the stop of a timer started on the
    // system clock.
    ManualClock later;
    onSystem.stop();
    EXPECT_FALSE(onSystem.isActive());
}

} // namespace moxsdk
