/*
 * Checks DelayedTask against a manual clock. A scheduled callback runs once at its delay, unless
 * its handle is cancelled or its context object is destroyed first. The handle stops being pending
 * once the task has run or been dropped, and no timer is left on the clock afterwards. A task may
 * reschedule itself through its own handle from inside the callback. A zero delay still waits for
 * the clock to advance.
 */
#include "ManualClock.h"
#include "ReaderMoxSDK/platform/ui/DelayedTask.h"

#include <gtest/gtest.h>

#include <memory>

namespace moxsdk {

TEST(DelayedTask, RunsOnceAfterItsDelayUnlessCancelledOrItsContextGoes)
{
    enum class Action { None, Cancel, DestroyContext, CancelAfterRun };
    struct Case {
        const char* name;
        Action action;
        qint64 actAt; // ms after scheduling
        int expectedRuns;
    };
    const Case cases[] = {
        { "plain", Action::None, 0, 1 },
        { "cancelled before its moment", Action::Cancel, 99, 0 },
        { "context destroyed before its moment", Action::DestroyContext, 99, 0 },
        { "cancelled after it ran", Action::CancelAfterRun, 100, 1 },
        { "context destroyed after it ran", Action::DestroyContext, 100, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManualClock clock;
        auto context = std::make_unique<QObject>();
        int runs = 0;
        DelayedTask task = DelayedTask::schedule(100, context.get(), [&] { ++runs; });
        EXPECT_TRUE(task.isPending());
        // At 99 ms the task has not yet run; at 100 it has, so acting then must neither undo the
        // run nor disturb the clock.
        clock.advance(c.actAt);
        if (c.action == Action::Cancel || c.action == Action::CancelAfterRun)
            task.cancel();
        if (c.action == Action::DestroyContext)
            context.reset();
        // A long advance afterwards shows whether anything still fires after the action.
        clock.advance(1000);
        EXPECT_EQ(runs, c.expectedRuns);
        EXPECT_FALSE(task.isPending());
        EXPECT_EQ(clock.activeTimers(), 0u) << "nothing left waiting on the clock";
    }
}

TEST(DelayedTask, ATaskMaySchedulePastItselfAndADefaultHandleCancelsNothing)
{
    ManualClock clock;
    QObject context;
    DelayedTask idle;
    idle.cancel();
    EXPECT_FALSE(idle.isPending());

    DelayedTask task;
    std::vector<qint64> runs;
    const qint64 start = clock.now();
    std::function<void()> again = [&] {
        runs.push_back(clock.now() - start);
        EXPECT_FALSE(task.isPending()) << "no longer pending while it runs";
        // The callback assigns a new task to its own handle, giving runs at 100, 200 and 300, and
        // stops rescheduling after the third.
        if (runs.size() < 3)
            task = DelayedTask::schedule(100, &context, again);
    };
    task = DelayedTask::schedule(100, &context, again);
    clock.advance(1000);
    EXPECT_EQ(runs, (std::vector<qint64> { 100, 200, 300 }));

    // Scheduled with a zero delay, and checked before any advance.
    DelayedTask immediate = DelayedTask::schedule(0, &context, [&] { runs.push_back(-1); });
    EXPECT_EQ(runs.size(), 3u) << "never runs inside schedule";
    // Even a zero advance is enough to run a task that is due now.
    clock.advance(0);
    EXPECT_EQ(runs.size(), 4u);
}

} // namespace moxsdk
