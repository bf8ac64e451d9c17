#include "ui/LongPressGestureRecognizer.h"

#include "WaitFor.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using State = LongPressGestureRecognizer::State;

struct Report {
    State state;
    QPointF location;
};

// A view with a recognizer that records every report.
struct PressedView {
    PressedView()
        : recognizer(new LongPressGestureRecognizer(&view, [this](LongPressGestureRecognizer& r) {
            reports.push_back({ r.state(), r.location() });
        }))
    {
        view.resize(200, 200);
    }

    void mouse(QEvent::Type type, QPointF at)
    {
        const auto button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, view.mapToGlobal(at), button,
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    }

    // Touches travel through the window system, which needs the view shown.
    void touch(QEvent::Type type, QPoint at)
    {
        static QPointingDevice* device = QTest::createTouchDevice();
        if (!view.isVisible()) {
            view.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        }
        auto sequence = QTest::touchEvent(&view, device);
        if (type == QEvent::TouchBegin)
            sequence.press(0, at, &view);
        else if (type == QEvent::TouchEnd)
            sequence.release(0, at, &view);
        else
            sequence.move(0, at, &view);
    }

    QWidget view;
    LongPressGestureRecognizer* recognizer;
    std::vector<Report> reports;
};

// Presses a second view at the same moment: once it has begun, a timer of
// the first view would have fired too.
void waitPastThePressDuration(PressedView& control)
{
    control.mouse(QEvent::MouseButtonPress, QPointF(1, 1));
    ASSERT_TRUE(waitFor([&] { return !control.reports.empty(); }, 3000));
}

TEST(LongPressGestureRecognizerTest, PressHeldStillBeginsThenMovesAndEnds)
{
    PressedView pressed;
    EXPECT_EQ(pressed.recognizer->minimumPressDuration(), 500);
    EXPECT_EQ(pressed.recognizer->allowableMovement(), 10);
    pressed.mouse(QEvent::MouseButtonPress, QPointF(50, 60));
    pressed.mouse(QEvent::MouseMove, QPointF(56, 68)); // exactly 10 points: still allowed
    EXPECT_TRUE(pressed.reports.empty());
    ASSERT_TRUE(waitFor([&] { return !pressed.reports.empty(); }, 3000));
    EXPECT_EQ(pressed.reports.front().state, State::began);
    EXPECT_EQ(pressed.reports.front().location, QPointF(56, 68));

    pressed.mouse(QEvent::MouseMove, QPointF(120, 130));
    pressed.mouse(QEvent::MouseButtonRelease, QPointF(121, 131));
    ASSERT_EQ(pressed.reports.size(), 3u);
    EXPECT_EQ(pressed.reports[1].state, State::changed);
    EXPECT_EQ(pressed.reports[2].state, State::ended);
    EXPECT_EQ(pressed.reports[2].location, QPointF(121, 131));
}

TEST(LongPressGestureRecognizerTest, MovingTooFarOrLiftingEarlyFails)
{
    struct Case {
        const char* name;
        std::function<void(PressedView&)> after;
    };
    const std::vector<Case> cases {
        { "moved 11 points", [](PressedView& p) { p.mouse(QEvent::MouseMove, QPointF(61, 50)); } },
        { "lifted early", [](PressedView& p) { p.mouse(QEvent::MouseButtonRelease, QPointF(50, 50)); } },
        { "touch moved away", [](PressedView& p) { p.touch(QEvent::TouchUpdate, QPoint(50, 70)); } },
    };
    for (const auto& c : cases) {
        PressedView pressed;
        PressedView control;
        if (std::string(c.name).starts_with("touch"))
            pressed.touch(QEvent::TouchBegin, QPoint(50, 50));
        else
            pressed.mouse(QEvent::MouseButtonPress, QPointF(50, 50));
        c.after(pressed);
        EXPECT_EQ(pressed.recognizer->state(), State::failed) << c.name;
        waitPastThePressDuration(control);
        pressed.mouse(QEvent::MouseButtonRelease, QPointF(50, 50));
        EXPECT_TRUE(pressed.reports.empty()) << c.name;
    }
}

TEST(LongPressGestureRecognizerTest, TouchPressBeginsAndEnds)
{
    PressedView pressed;
    pressed.touch(QEvent::TouchBegin, QPoint(30, 40));
    ASSERT_TRUE(waitFor([&] { return !pressed.reports.empty(); }, 3000));
    pressed.touch(QEvent::TouchEnd, QPoint(30, 40));
    ASSERT_EQ(pressed.reports.size(), 2u);
    EXPECT_EQ(pressed.reports[0].state, State::began);
    EXPECT_EQ(pressed.reports[0].location, QPointF(30, 40));
    EXPECT_EQ(pressed.reports[1].state, State::ended);
}

TEST(LongPressGestureRecognizerTest, OtherButtonsAreIgnored)
{
    PressedView pressed;
    PressedView control;
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), pressed.view.mapToGlobal(QPointF(5, 5)),
        Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&pressed.view, &right);
    waitPastThePressDuration(control);
    EXPECT_TRUE(pressed.reports.empty());
}

} // namespace
