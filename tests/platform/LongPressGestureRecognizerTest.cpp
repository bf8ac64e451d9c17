/*
 * Drives LongPressGestureRecognizer with synthetic mouse and touch events, using a ManualClock in
 * place of real time. PressedView owns a widget with a recognizer on it and appends a Report of
 * state and location at each stateChanged. Its mouse helper takes points in the view's coordinates
 * and can deliver the event to the view or to another receiver. Each test creates its ManualClock
 * before the PressedView and advances the clock across the 500 ms press threshold.
 */
#include "ReaderMoxSDK/platform/ui/LongPressGestureRecognizer.h"
#include "ReaderMoxSDK/platform/ui/TapGestureRecognizer.h"

#include "ManualClock.h"
#include "WaitFor.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace moxsdk {

namespace {

using State = LongPressGestureRecognizer::State;

// One stateChanged emission: the new state and the recognizer's location at that moment.
struct Report {
    State state;
    QPointF location;
};

// A view with a long-press recognizer that records every report.
struct PressedView {
    PressedView()
        : recognizer(new LongPressGestureRecognizer(&view))
    {
        // The points used (up to 121,131) fall inside this 200x200 area.
        view.resize(200, 200);
        // The location is read inside the slot, so each report keeps the location current at that
        // emission rather than a later one.
        QObject::connect(recognizer, &LongPressGestureRecognizer::stateChanged, &view,
            [this](State state) { reports.push_back({ state, recognizer->location() }); });
    }

    // at is in view coordinates. It is mapped to global and then into the receiver's coordinates,
    // so the same spot can be sent to a parent widget.
    void mouse(QEvent::Type type, QPointF at, QWidget* receiver = nullptr)
    {
        receiver = receiver ? receiver : &view;
        // A release carries no held buttons; a press or move carries the left button as held.
        const auto buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        // A move has no button that changed; a press or release reports the left button.
        const auto button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, receiver->mapFromGlobal(view.mapToGlobal(at)), view.mapToGlobal(at), button, buttons,
            Qt::NoModifier);
        QApplication::sendEvent(receiver, &event);
    }

    // Declared before recognizer, so it is already constructed when the constructor hands &view to
    // the recognizer as its parent.
    QWidget view;
    LongPressGestureRecognizer* recognizer;
    std::vector<Report> reports;
};

TEST(LongPressGestureRecognizerTest, PressHeldStillBeginsThenMovesAndEnds)
{
    ManualClock clock;
    PressedView pressed;
    EXPECT_EQ(pressed.recognizer->minimumPressDuration(), 500);
    EXPECT_EQ(pressed.recognizer->allowableMovement(), 10);
    pressed.mouse(QEvent::MouseButtonPress, QPointF(50, 60));
    // (50,60) to (56,68) is dx 6 and dy 8, so the distance is sqrt(36+64) = 10.
    pressed.mouse(QEvent::MouseMove, QPointF(56, 68)); // exactly 10 points: still allowed
    // Stops 1 ms short of minimumPressDuration; the next advance reaches exactly 500 ms.
    clock.advance(499);
    EXPECT_TRUE(pressed.reports.empty());
    clock.advance(1);
    ASSERT_FALSE(pressed.reports.empty());
    EXPECT_EQ(pressed.reports.front().state, State::Began);
    // Began reports the latest move, not the press point.
    EXPECT_EQ(pressed.reports.front().location, QPointF(56, 68));

    // Once the press has begun, moving far beyond 10 points gives Changed rather than cancelling.
    pressed.mouse(QEvent::MouseMove, QPointF(120, 130));
    pressed.mouse(QEvent::MouseButtonRelease, QPointF(121, 131));
    ASSERT_EQ(pressed.reports.size(), 3u);
    EXPECT_EQ(pressed.reports[1].state, State::Changed);
    EXPECT_EQ(pressed.reports[2].state, State::Ended);
    EXPECT_EQ(pressed.reports[2].location, QPointF(121, 131));
}

TEST(LongPressGestureRecognizerTest, MovingTooFarLiftingEarlyOrOtherButtonsReportNothing)
{
    struct Case {
        const char* name;
        std::function<void(PressedView&)> press;
    };
    const std::vector<Case> cases {
        { "moved 11 points",
            [](PressedView& p) {
                p.mouse(QEvent::MouseButtonPress, QPointF(50, 50));
                // A move from (50,50) to (61,50) is 11 points, one more than allowableMovement.
                p.mouse(QEvent::MouseMove, QPointF(61, 50));
            } },
        { "lifted early",
            [](PressedView& p) {
                p.mouse(QEvent::MouseButtonPress, QPointF(50, 50));
                p.mouse(QEvent::MouseButtonRelease, QPointF(50, 50));
            } },
        { "right button",
            [](PressedView& p) {
                // Built by hand because the mouse helper always uses the left button.
                QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), p.view.mapToGlobal(QPointF(5, 5)),
                    Qt::RightButton, Qt::RightButton, Qt::NoModifier);
                QApplication::sendEvent(&p.view, &right);
            } },
        { "view hidden while pressed",
            [](PressedView& p) {
                // Shown first, so the hide is a real change of visibility while the button is
                // down.
                p.view.show();
                p.mouse(QEvent::MouseButtonPress, QPointF(50, 50));
                p.view.hide();
            } },
    };
    for (const auto& c : cases) {
        // A new clock and view for each case, so no timer or report carries over between cases.
        ManualClock clock;
        PressedView pressed;
        c.press(pressed);
        clock.advance(1000);
        EXPECT_TRUE(pressed.reports.empty()) << c.name;
        // Checks that the recognizer has not begun even though 1000 ms passed, twice the press
        // duration.
        EXPECT_NE(pressed.recognizer->state(), State::Began) << c.name;
    }
}

TEST(LongPressGestureRecognizerTest, TouchesArriveAsMouseEvents)
{
    ManualClock clock;
    PressedView pressed;
    pressed.view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pressed.view));
    // The touch press is turned into a mouse event, which reaches the recognizer only after the
    // event loop runs.
    QPointingDevice* device = QTest::createTouchDevice();
    QTest::touchEvent(&pressed.view, device).press(0, QPoint(30, 40), &pressed.view);
    // The press arrives as a mouse event once the event loop has run.
    ASSERT_TRUE(waitFor([&] { return pressed.recognizer->state() == State::Possible && clock.activeTimers() == 1; }));
    clock.advance(500);
    ASSERT_FALSE(pressed.reports.empty());
    QTest::touchEvent(&pressed.view, device).release(0, QPoint(30, 40), &pressed.view);
    // The release is also delivered through the event loop, so it is waited for.
    ASSERT_TRUE(waitFor([&] { return pressed.reports.size() == 2; }));
    EXPECT_EQ(pressed.reports[0].state, State::Began);
    EXPECT_EQ(pressed.reports[0].location, QPointF(30, 40));
    EXPECT_EQ(pressed.reports[1].state, State::Ended);
}

// The page text lies in a view whose parent takes taps: a quick tap still
// reaches the parent, a long press does not end in a tap.
TEST(LongPressGestureRecognizerTest, ParentTapRecognizerStillSeesQuickTaps)
{
    ManualClock clock;
    QWidget parent;
    parent.resize(300, 300);
    auto* tap = new TapGestureRecognizer(&parent);
    int taps = 0;
    QObject::connect(tap, &TapGestureRecognizer::recognized, &parent, [&taps] { ++taps; });
    PressedView pressed;
    // The view becomes a child placed at (50,50) in the parent, so view point (20,20) is parent
    // point (70,70).
    pressed.view.setParent(&parent);
    pressed.view.move(50, 50);

    // The press goes on to the parent, which then receives the release.
    pressed.mouse(QEvent::MouseButtonPress, QPointF(20, 20));
    // Only the release goes to the parent, mapped into the parent's coordinates, the way a press
    // passed on to the parent would continue.
    pressed.mouse(QEvent::MouseButtonRelease, QPointF(20, 20), &parent);
    // A release well under 500 ms counts as one tap and gives the recognizer no report.
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(pressed.reports.empty());

    pressed.mouse(QEvent::MouseButtonPress, QPointF(20, 20));
    // A full 500 ms with no release begins the long press.
    clock.advance(500);
    ASSERT_FALSE(pressed.reports.empty());
    // Moves and the release go to the parent as before, but the recognizer still reports them.
    pressed.mouse(QEvent::MouseMove, QPointF(22, 22), &parent);
    pressed.mouse(QEvent::MouseButtonRelease, QPointF(22, 22), &parent);
    // Still 1: a release that ends a long press adds no tap.
    EXPECT_EQ(taps, 1);
    ASSERT_EQ(pressed.reports.size(), 3u);
    EXPECT_EQ(pressed.reports[1].state, State::Changed);
    EXPECT_EQ(pressed.reports[2].state, State::Ended);
    EXPECT_EQ(pressed.reports[2].location, QPointF(22, 22));
}

} // namespace

} // namespace moxsdk
