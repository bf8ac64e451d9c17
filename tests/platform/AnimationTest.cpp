/*
 * Drives Animation::start and Animator::animateFrame with a ManualClock, which the tests advance
 * by hand in milliseconds and which counts live timers. The tests check that progress stays
 * strictly between 0 and 1 mid-run and reaches exactly 1 at the end. Completion fires once, with
 * true at the end or false when stopped or replaced. Curves reshape progress, and destroying the
 * context cancels an animation without calling completion.
 */
#include "ManualClock.h"
#include "ReaderMoxSDK/platform/ui/Animation.h"
#include "ReaderMoxSDK/platform/ui/Animator.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

namespace moxsdk {

TEST(AnimationTest, RunsOnTheClockAndCompletesOnceWithWhetherItFinished)
{
    ManualClock clock;
    QObject context;
    std::vector<qreal> progress;
    std::optional<bool> finished;
    int completions = 0;
    Animation::start(&context, 100, [&](qreal p) { progress.push_back(p); }, [&](bool f) {
        finished = f;
        ++completions;
    });
    clock.advance(50);
    ASSERT_FALSE(progress.empty());
    EXPECT_GT(progress.back(), 0);
    EXPECT_LT(progress.back(), 1);
    EXPECT_FALSE(finished.has_value());
    clock.advance(100);
    EXPECT_EQ(progress.back(), 1);
    EXPECT_EQ(finished, true);
    // Advancing past the end again checks that completion does not fire a second time and that no
    // timer is left.
    clock.advance(100);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(clock.activeTimers(), 0u);

    finished.reset();
    auto* stopped = Animation::start(&context, 100, {}, [&](bool f) { finished = f; });
    clock.advance(20);
    // Stopping partway through completes at once with false and releases the timer.
    stopped->stop();
    EXPECT_EQ(finished, false);
    EXPECT_EQ(clock.activeTimers(), 0u);
}

TEST(AnimationTest, CurvesShapeTheProgress)
{
    struct Case {
        const char* name;
        Animation::Curve curve;
        qreal atAQuarter;
        qreal atHalf;
    };
    // The expected values match 3t²−2t³ and 1−(1−t)³ at t = 0.25 and 0.5. For example, ease out at
    // 0.25 gives 1−0.421875 = 0.578125.
    const Case cases[] = {
        { "ease in and out", Animation::Curve::EaseInOut, 0.15625, 0.5 },
        { "ease out", Animation::Curve::EaseOut, 0.578125, 0.875 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManualClock clock;
        QObject context;
        qreal progress = -1;
        // The duration is exactly 64 frame intervals, so 16 intervals is exactly t = 0.25 and
        // exact double comparison works.
        Animation::start(&context, 64 * Animation::kFrameIntervalMs, [&](qreal p) { progress = p; }, {}, c.curve);
        clock.advance(16 * Animation::kFrameIntervalMs);
        EXPECT_DOUBLE_EQ(progress, c.atAQuarter);
        clock.advance(16 * Animation::kFrameIntervalMs);
        EXPECT_DOUBLE_EQ(progress, c.atHalf);
    }
}

TEST(AnimationTest, ContextGoingStopsWithoutCompletion)
{
    ManualClock clock;
    bool completed = false;
    {
        // The context is destroyed at the end of this block, before the clock moves at all.
        QObject context;
        Animation::start(&context, 100, {}, [&](bool) { completed = true; });
    }
    clock.advance(200);
    EXPECT_FALSE(completed);
    EXPECT_EQ(clock.activeTimers(), 0u);
}

TEST(AnimationTest, NewFrameAnimationTakesOverTheRunningOne)
{
    ManualClock clock;
    QWidget parent;
    auto* view = new QWidget(&parent);
    view->setGeometry(0, 0, 100, 100);
    std::optional<bool> first;
    std::optional<bool> second;
    // Starts moving the view toward x = −100 over 100 ms; at 40 ms it should be partway there.
    Animator::animateFrame(&parent, view, QRect(-100, 0, 100, 100), 100, [&](bool f) { first = f; });
    clock.advance(40);
    EXPECT_LT(view->x(), 0);
    EXPECT_GT(view->x(), -100);
    // Starting a second frame animation on the same view ends the first one immediately with
    // false, before the clock advances.
    Animator::animateFrame(&parent, view, QRect(0, 0, 100, 100), 100, [&](bool f) { second = f; });
    EXPECT_EQ(first, false);
    clock.advance(200);
    EXPECT_EQ(second, true);
    EXPECT_EQ(view->geometry(), QRect(0, 0, 100, 100));
}

} // namespace moxsdk
