#pragma once

#include "ReaderMoxSDK/platform/ui/DelayedTask.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWidget>

namespace moxsdk {

// Recognises a press held still on a view: it begins once the left button
// (or a finger, through Qt's mouse events for touches) has stayed down for the
// minimum duration without moving further than the allowed movement, then
// reports moves and the release. The press is followed to its release even
// when the view passes it on to its parent, so a parent's tap recognizer
// still sees presses that begin here; once the long press has begun it keeps
// the rest of the press for itself.
class LongPressGestureRecognizer : public QObject {
    Q_OBJECT
public:
    enum class State { Possible, Began, Changed, Ended, Cancelled, Failed };
    static constexpr int kMinimumPressDuration = 500; // ms
    static constexpr qreal kAllowableMovement = 10;

    // Attaches to the view, which owns the recognizer.
    explicit LongPressGestureRecognizer(QWidget* view);

    QWidget* view() const { return m_view; }
    State state() const { return m_state; }
    // Where the press is, in the view's coordinates.
    QPointF location() const { return m_location; }

    int minimumPressDuration() const { return m_minimumPressDuration; }
    void setMinimumPressDuration(int ms) { m_minimumPressDuration = ms; }
    qreal allowableMovement() const { return m_allowableMovement; }
    void setAllowableMovement(qreal points) { m_allowableMovement = points; }

signals:
    // Sent for Began, Changed, Ended and Cancelled.
    void stateChanged(LongPressGestureRecognizer::State state);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class LongPressFollower;

    // The rest of a press, seen by the application-wide follower.
    bool follow(QObject* receiver, QEvent* event);
    bool isRecognized() const { return m_state == State::Began || m_state == State::Changed; }
    void press(QPointF globalPosition);
    void move(QPointF globalPosition);
    void release(QPointF globalPosition);
    void stopTracking(State state);
    void transition(State state);

    QPointer<QWidget> m_view;
    QObject* m_follower;
    State m_state = State::Possible;
    bool m_tracking = false;
    QPointF m_start;
    QPointF m_location;
    DelayedTask m_hold;
    int m_minimumPressDuration = kMinimumPressDuration;
    qreal m_allowableMovement = kAllowableMovement;
};

} // namespace moxsdk
