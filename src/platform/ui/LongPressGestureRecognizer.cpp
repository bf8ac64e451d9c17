/*
 * Follows a left press from the watched view to its release: the view's own filter starts
 * tracking, an application-wide follower sees the moves and the release wherever they go, and a
 * delayed task marks the gesture begun. Moves past the allowed distance before that fail it, and
 * later moves report Changed. Failing only sets the state; the other endings are signalled.
 */
#include "ReaderMoxSDK/platform/ui/LongPressGestureRecognizer.h"

#include <QApplication>
#include <QMouseEvent>

#include <cmath>

namespace moxsdk {

// Watches every widget's mouse events while a press is followed: the press
// may have gone on to a parent of the view, which then receives the rest.
class LongPressFollower final : public QObject {
public:
    explicit LongPressFollower(LongPressGestureRecognizer* recognizer)
        : QObject(recognizer)
        , m_recognizer(recognizer)
    {
    }

protected:
    // Every event in the application passes through here while it is installed; the recognizer
    // decides whether to keep it.
    bool eventFilter(QObject* watched, QEvent* event) override { return m_recognizer->follow(watched, event); }

private:
    LongPressGestureRecognizer* m_recognizer;
};

LongPressGestureRecognizer::LongPressGestureRecognizer(QWidget* view)
    : QObject(view)
    , m_view(view)
    , m_follower(new LongPressFollower(this))
{
    if (view)
        view->installEventFilter(this);
}

bool LongPressGestureRecognizer::eventFilter(QObject* watched, QEvent* event)
{
    // Only the view's own events start or cut off a press; the rest of the press arrives through
    // the follower.
    if (watched != m_view)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Presses of other buttons are left alone.
        if (mouse->button() == Qt::LeftButton)
            press(mouse->globalPosition());
    } else if (event->type() == QEvent::Hide && m_tracking) {
        // A view hidden mid-press ends the gesture: Cancelled when it had begun, otherwise Failed
        // without a signal.
        stopTracking(isRecognized() ? State::Cancelled : State::Failed);
    }
    // The press itself always goes on to the view and its parents.
    return false;
}

bool LongPressGestureRecognizer::follow(QObject* receiver, QEvent* event)
{
    const bool moved = event->type() == QEvent::MouseMove;
    // Skips events when no press is followed, when the view is gone, when the receiver is not a
    // widget, and for anything but moves and releases.
    if (!m_tracking || !m_view || !receiver->isWidgetType() || (!moved && event->type() != QEvent::MouseButtonRelease))
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Once recognised, the rest of the press is the long press's alone.
    const bool consume = isRecognized();
    if (moved)
        move(mouse->globalPosition());
    else if (mouse->button() == Qt::LeftButton)
        release(mouse->globalPosition());
    // `consume` was read before the event was handled, because a release turns the state into
    // Ended, which no longer counts as recognised; this way the final release is still kept from
    // other widgets.
    return consume;
}

void LongPressGestureRecognizer::press(QPointF globalPosition)
{
    // A new press while one is followed ends the old one first.
    if (m_tracking)
        stopTracking(isRecognized() ? State::Cancelled : State::Failed);
    m_state = State::Possible;
    m_tracking = true;
    m_start = m_view->mapFromGlobal(globalPosition);
    m_location = m_start;
    // The follower is removed again in stopTracking.
    qApp->installEventFilter(m_follower);
    // The recognizer is the wait's context, so destroying it drops the wait; a negative duration
    // is treated as 0.
    m_hold = DelayedTask::schedule(m_minimumPressDuration, this, [this] {
        if (m_tracking && m_state == State::Possible)
            transition(State::Began);
    });
}

void LongPressGestureRecognizer::move(QPointF globalPosition)
{
    // A move passed on from a view to its parents comes here once per view.
    const QPointF location = m_view->mapFromGlobal(globalPosition);
    // Equal positions are skipped, so each real move yields one Changed.
    if (location == m_location)
        return;
    m_location = location;
    if (isRecognized()) {
        transition(State::Changed);
        return;
    }
    const QPointF moved = m_location - m_start;
    // Distance from the start point: a move of (6, 8) is 10 and still allowed with the default 10,
    // while (6, 9) is about 10.8 and fails.
    if (std::hypot(moved.x(), moved.y()) > m_allowableMovement)
        stopTracking(State::Failed);
}

void LongPressGestureRecognizer::release(QPointF globalPosition)
{
    // Updated first so the Ended signal reports where the press was released.
    m_location = m_view->mapFromGlobal(globalPosition);
    stopTracking(isRecognized() ? State::Ended : State::Failed);
}

void LongPressGestureRecognizer::stopTracking(State state)
{
    m_hold.cancel();
    m_tracking = false;
    qApp->removeEventFilter(m_follower);
    // Failed is never signalled; the state stays Failed until the next press resets it to
    // Possible.
    if (state == State::Failed)
        m_state = state;
    else
        transition(state);
}

void LongPressGestureRecognizer::transition(State state)
{
    m_state = state;
    emit stateChanged(state);
}

} // namespace moxsdk
