/*
 * Runs each timed view behaviour against a ManualClock and checks that it happens exactly at its
 * due moment. The behaviours are a toast, a long press, a wheel burst and a slide. Each start
 * function sets the behaviour going on a fresh host widget and returns a probe. The test advances
 * the clock to one millisecond short of the moment and expects the probe false. It then advances
 * the rest, plus any frame slack, and expects it true.
 */
#include "ManualClock.h"
#include "ReaderMoxSDK/platform/ui/Animation.h"
#include "ReaderMoxSDK/platform/ui/LongPressGestureRecognizer.h"
#include "ReaderMoxSDK/platform/ui/Toast.h"
#include "ReaderMoxSDK/platform/ui/ToastView.h"
#include "ReaderMoxSDK/platform/ui/Transition.h"
#include "ReaderMoxSDK/platform/ui/list/ScrollView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>

namespace moxsdk {

namespace {

// Starts a timed behaviour on a view and answers whether it has happened.
using Start = std::function<std::function<bool()>(QWidget* host)>;

std::function<bool()> showToast(QWidget* host)
{
    Toast::show(host, QStringLiteral("已加入书架"));
    // The toast starts fading out when its time is up.
    return [host] {
        ToastView* toast = Toast::currentToast(host);
        // A toast that is already gone also counts as done, so the probe holds whether the fade
        // has begun or has already removed the toast.
        return !toast || toast->graphicsEffect();
    };
}

std::function<bool()> holdPress(QWidget* host)
{
    auto* recognizer = new LongPressGestureRecognizer(host);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), host->mapToGlobal(QPointF(10, 10)), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(host, &press);
    return [recognizer] { return recognizer->state() == LongPressGestureRecognizer::State::Began; };
}

std::function<bool()> wheelOnce(QWidget* host)
{
    auto* scroll = new ScrollView(host);
    scroll->resize(100, 100);
    scroll->setContentSize(QSizeF(100, 1000));
    auto ended = std::make_shared<bool>(false);
    // The scroll view is the connection's context, so the connection goes with it; the flag is
    // shared so the probe can still read it after this function returns.
    QObject::connect(scroll, &ScrollView::draggingEnded, scroll, [ended] { *ended = true; });
    QWheelEvent wheel(QPointF(50, 50), scroll->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(scroll->viewport(), &wheel);
    return [ended] { return *ended; };
}

std::function<bool()> slideIn(QWidget* host)
{
    auto* view = new QWidget(host);
    auto landed = std::make_shared<bool>(false);
    // Landing needs both the callback and the final position, so a callback run early or a view
    // stopped part-way both fail the probe.
    Transition::slide(view, QPoint(100, 0), QPoint(0, 0), [landed] { *landed = true; });
    return [landed, view] { return *landed && view->pos() == QPoint(0, 0); };
}

} // namespace

// Every timed behaviour of the views runs on the clock: nothing happens a
// millisecond early, and it happens once the clock reaches its moment (an
// animation on its next frame), without waiting.
TEST(ClockDrivenTiming, TimedBehaviourHappensWhenTheClockReachesItsMoment)
{
    struct Case {
        const char* name;
        qint64 dueMs;
        // Extra time past the due moment for cases driven by animation frames: the slide finishes
        // on the frame after its 250 ms, so it gets one frame interval more.
        qint64 frameSlackMs;
        Start start;
    };
    const Case cases[] = {
        { "a toast stays two seconds", Toast::kDefaultDurationMs, 0, showToast },
        { "a long press begins after half a second", LongPressGestureRecognizer::kMinimumPressDuration, 0, holdPress },
        { "a wheel burst ends after a pause", 150, 0, wheelOnce },
        { "a push or pop slide lands", 250, Animation::kFrameIntervalMs, slideIn },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The clock is created before the host, so timers the behaviour starts run on it, and each
        // case counts from its own start.
        ManualClock clock;
        QWidget host;
        host.resize(375, 667);
        const std::function<bool()> happened = c.start(&host);
        // For the wheel case this advances 149 ms with the probe still false; the next step adds 1
        // ms to reach 150, and the probe turns true.
        clock.advance(c.dueMs - 1);
        EXPECT_FALSE(happened());
        clock.advance(1 + c.frameSlackMs);
        EXPECT_TRUE(happened());
    }
}

} // namespace moxsdk
