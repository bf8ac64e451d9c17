/*
 * Exercises TapGestureRecognizer by sending built mouse events straight to a 100 by 100 widget.
 * Each case lists press, move and release steps with the number of recognized signals they should
 * produce. Every case gets a fresh widget and recognizer, so no state carries over. A slot
 * connected to recognized records the state at the moment of emission, which must be Recognized,
 * and after each case the state must be back to Possible.
 */
#include "ReaderMoxSDK/platform/ui/TapGestureRecognizer.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

namespace moxsdk {

namespace {

struct Step {
    QEvent::Type type;
    QPoint position;
    Qt::MouseButton button = Qt::LeftButton;
};

struct TapCase {
    const char* name;
    QList<Step> steps;
    int expectedTaps;
    bool enabled = true;
};

// A press carries its button as both changed and held, a move carries no changed button but the
// held one, and a release holds nothing.
void send(QWidget* view, const Step& step)
{
    const Qt::MouseButtons buttons = step.type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(step.button);
    QMouseEvent event(step.type, QPointF(step.position), view->mapToGlobal(QPointF(step.position)),
        step.type == QEvent::MouseMove ? Qt::NoButton : step.button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &event);
}

constexpr auto Press = QEvent::MouseButtonPress;
constexpr auto Move = QEvent::MouseMove;
constexpr auto Release = QEvent::MouseButtonRelease;

TEST(TapGestureRecognizerTest, RecognisesTapsFromMouseEvents)
{
    // A movement of (5, 5) still counts as a tap, but one of 20 does not. A release at x 105 lies
    // outside the 100-wide view. A failed drag must not stop the next press and release from being
    // a tap.
    const QList<TapCase> cases = {
        { "press and release", { { Press, { 50, 50 } }, { Release, { 50, 50 } } }, 1 },
        { "small movement", { { Press, { 50, 50 } }, { Move, { 54, 55 } }, { Release, { 55, 55 } } }, 1 },
        { "drag", { { Press, { 50, 50 } }, { Move, { 70, 50 } }, { Release, { 50, 50 } } }, 0 },
        { "release outside", { { Press, { 95, 50 } }, { Release, { 105, 50 } } }, 0 },
        { "right button", { { Press, { 50, 50 }, Qt::RightButton }, { Release, { 50, 50 }, Qt::RightButton } }, 0 },
        { "release without press", { { Release, { 50, 50 } } }, 0 },
        { "two taps", { { Press, { 10, 10 } }, { Release, { 10, 10 } }, { Press, { 20, 20 } }, { Release, { 20, 20 } } }, 2 },
        { "tap after a failed drag", { { Press, { 50, 50 } }, { Move, { 90, 90 } }, { Release, { 90, 90 } },
                                         { Press, { 30, 30 } }, { Release, { 30, 30 } } },
            1 },
        { "disabled", { { Press, { 50, 50 } }, { Release, { 50, 50 } } }, 0, false },
    };
    for (const TapCase& row : cases) {
        SCOPED_TRACE(row.name);
        QWidget view;
        view.resize(100, 100);
        // Parented to the view, so it goes away with the view at the end of each iteration.
        auto* tap = new TapGestureRecognizer(&view);
        tap->setEnabled(row.enabled);
        QSignalSpy recognized(tap, &TapGestureRecognizer::recognized);
        QList<TapGestureRecognizer::State> statesSeen;
        QObject::connect(tap, &TapGestureRecognizer::recognized, &view, [&] { statesSeen.append(tap->state()); });
        for (const Step& step : row.steps)
            send(&view, step);
        EXPECT_EQ(recognized.size(), row.expectedTaps);
        for (TapGestureRecognizer::State state : statesSeen)
            EXPECT_EQ(state, TapGestureRecognizer::State::Recognized);
        EXPECT_EQ(tap->state(), TapGestureRecognizer::State::Possible) << "ready for the next tap";
    }
}

TEST(TapGestureRecognizerTest, ReportsThePositionInTheView)
{
    QWidget view;
    view.resize(100, 100);
    auto* tap = new TapGestureRecognizer(&view);
    QPoint position;
    QObject::connect(tap, &TapGestureRecognizer::recognized, &view, [&](QPoint at) { position = at; });
    send(&view, { Press, { 40, 60 } });
    send(&view, { Release, { 42, 61 } });
    // The reported position is where the button was released, not where it was pressed.
    EXPECT_EQ(position, QPoint(42, 61));
}

}

} // namespace moxsdk
