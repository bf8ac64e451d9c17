/*
 * Recognises taps by filtering the view's mouse events through a small state machine. A left press
 * starts tracking. Moving past the tolerance, hiding or leaving makes the gesture fail. A left
 * release then settles it and resets to Possible.
 */
#include "ReaderMoxSDK/platform/ui/TapGestureRecognizer.h"

#include <QMouseEvent>

namespace moxsdk {

TapGestureRecognizer::TapGestureRecognizer(QWidget* view)
    : QObject(view)
    , m_view(view)
{
    // With a null view nothing is installed and no tap is ever recognised.
    if (view)
        view->installEventFilter(this);
}

void TapGestureRecognizer::setEnabled(bool enabled)
{
    m_enabled = enabled;
    // Disabling drops a gesture in progress, and the rest of that press passes to the view
    // unfiltered.
    if (!enabled)
        reset();
}

bool TapGestureRecognizer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_view || !m_enabled)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        m_state = State::Tracking;
        m_start = mouse->position().toPoint();
        return true;
    }
    case QEvent::MouseMove: {
        if (m_state != State::Tracking)
            return false;
        const QPoint moved = static_cast<QMouseEvent*>(event)->position().toPoint() - m_start;
        // Distance is Manhattan: moving 6 right and 5 down gives 11, past the tolerance of 10.
        // Moves stay consumed until the release.
        if (moved.manhattanLength() > kMovementTolerance)
            m_state = State::Failed;
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A release with no press tracked by this recognizer passes through.
        if (mouse->button() != Qt::LeftButton || (m_state != State::Tracking && m_state != State::Failed))
            return false;
        const QPoint position = mouse->position().toPoint();
        const bool tapped = m_state == State::Tracking && m_view->rect().contains(position)
            && (position - m_start).manhattanLength() <= kMovementTolerance;
        m_state = tapped ? State::Recognized : State::Failed;
        if (tapped)
            emit recognized(position);
        // Recognized lasts only while the signal is handled. state() reads Possible afterwards.
        reset();
        return true;
    }
    case QEvent::Hide:
    case QEvent::Leave:
        if (m_state == State::Tracking)
            m_state = State::Failed;
        // Hide and Leave are observed but never consumed.
        return false;
    default:
        return false;
    }
}

} // namespace moxsdk
