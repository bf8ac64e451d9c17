#include "LongPressGestureRecognizer.h"

#include <QMouseEvent>
#include <QTouchEvent>

#include <cmath>

LongPressGestureRecognizer::LongPressGestureRecognizer(QWidget* view, Action action)
    : QObject(view)
    , m_view(view)
    , m_action(std::move(action))
{
    view->setAttribute(Qt::WA_AcceptTouchEvents);
    view->installEventFilter(this);
}

bool LongPressGestureRecognizer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_view)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            press(mouse->position());
        break;
    }
    case QEvent::MouseMove:
        move(static_cast<QMouseEvent*>(event)->position());
        break;
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            release(mouse->position());
        break;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        auto* touch = static_cast<QTouchEvent*>(event);
        if (touch->points().isEmpty())
            break;
        const auto position = touch->points().first().position();
        if (event->type() == QEvent::TouchBegin)
            press(position);
        else if (event->type() == QEvent::TouchUpdate)
            move(position);
        else
            release(position);
        // Accepting the touch keeps Qt from synthesizing mouse events for it.
        event->accept();
        return true;
    }
    case QEvent::TouchCancel:
        cancel();
        break;
    default:
        break;
    }
    return false;
}

void LongPressGestureRecognizer::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer.timerId())
        return;
    m_timer.stop();
    if (m_tracking && m_state == State::possible)
        transition(State::began);
}

void LongPressGestureRecognizer::press(QPointF location)
{
    m_state = State::possible;
    m_tracking = true;
    m_start = location;
    m_location = location;
    m_timer.start(m_minimumPressDuration, this);
}

void LongPressGestureRecognizer::move(QPointF location)
{
    if (!m_tracking)
        return;
    m_location = location;
    if (m_state == State::possible) {
        const auto delta = location - m_start;
        if (std::hypot(delta.x(), delta.y()) > m_allowableMovement) {
            m_timer.stop();
            m_tracking = false;
            m_state = State::failed;
        }
        return;
    }
    transition(State::changed);
}

void LongPressGestureRecognizer::release(QPointF location)
{
    if (!m_tracking)
        return;
    m_location = location;
    m_timer.stop();
    m_tracking = false;
    if (m_state == State::possible)
        m_state = State::failed;
    else
        transition(State::ended);
}

void LongPressGestureRecognizer::cancel()
{
    m_timer.stop();
    const bool recognized = m_tracking && m_state != State::possible;
    m_tracking = false;
    if (recognized)
        transition(State::cancelled);
    else
        m_state = State::failed;
}

void LongPressGestureRecognizer::transition(State state)
{
    m_state = state;
    if (m_action)
        m_action(*this);
}
