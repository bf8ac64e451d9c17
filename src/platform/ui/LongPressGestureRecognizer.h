#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QPointF>
#include <QWidget>

#include <functional>

// Recognizes a press held still on a view: it begins once a finger (or the
// left mouse button) has stayed down for `minimumPressDuration` without moving
// more than `allowableMovement` points, then reports moves and the release.
// The action runs at every state change after the press is recognized.
class LongPressGestureRecognizer final : public QObject {
    Q_OBJECT

public:
    enum class State { possible, began, changed, ended, cancelled, failed };
    using Action = std::function<void(LongPressGestureRecognizer& recognizer)>;

    static constexpr int kDefaultMinimumPressDuration = 500; // ms
    static constexpr qreal kDefaultAllowableMovement = 10;

    // Watches `view`'s mouse and touch events; owned by the view.
    LongPressGestureRecognizer(QWidget* view, Action action);

    State state() const { return m_state; }
    // Where the finger is, in the view's coordinates.
    QPointF location() const { return m_location; }

    int minimumPressDuration() const { return m_minimumPressDuration; }
    void setMinimumPressDuration(int ms) { m_minimumPressDuration = ms; }
    qreal allowableMovement() const { return m_allowableMovement; }
    void setAllowableMovement(qreal points) { m_allowableMovement = points; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void press(QPointF location);
    void move(QPointF location);
    void release(QPointF location);
    void cancel();
    void transition(State state);

    QWidget* m_view;
    Action m_action;
    State m_state = State::possible;
    QPointF m_start;
    QPointF m_location;
    bool m_tracking = false;
    QBasicTimer m_timer;
    int m_minimumPressDuration = kDefaultMinimumPressDuration;
    qreal m_allowableMovement = kDefaultAllowableMovement;
};
