/*
 * Turns the view's left-button mouse events into a drag state machine. A press starts tracking in
 * the possible state. A move past the minimum distance asks the should-begin callback and enters
 * began, later moves report changed, the release reports ended, and disabling mid-drag reports
 * cancelled. transition() is the only place that calls the action, so a press that never begins
 * fails without a report. Every position is stamped with the clock into a short sample window, and
 * velocity is read from that window.
 */
#include "ReaderMoxSDK/platform/ui/PanGestureRecognizer.h"

#include "ReaderMoxSDK/platform/ui/Clock.h"

#include <QMouseEvent>

#include <cmath>

namespace moxsdk {

namespace {
// Movements older than this do not count towards the release velocity.
constexpr qint64 kVelocityWindowMs = 100;
}

PanGestureRecognizer::PanGestureRecognizer(QWidget* view, Action action)
    : QObject(view)
    , m_view(view)
    , m_action(std::move(action))
{
    // Only events delivered to the view itself reach this filter; eventFilter ignores any other
    // watched object.
    view->installEventFilter(this);
}

PanGestureRecognizer::~PanGestureRecognizer()
{
    // Gives up a grab taken on began; the QPointer is null here if the view was deleted first.
    if (m_view && QWidget::mouseGrabber() == m_view)
        m_view->releaseMouse();
}

void PanGestureRecognizer::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    // Enabling, or disabling with no press in progress, only flips the flag.
    if (enabled || !m_tracking)
        return;
    m_tracking = false;
    // A drag that already began is reported as cancelled; one still possible fails without a
    // report.
    if (m_state == State::began || m_state == State::changed)
        transition(State::cancelled);
    else
        m_state = State::failed;
}

QPointF PanGestureRecognizer::velocity() const
{
    if (m_samples.size() < 2)
        return {};
    const Sample& first = m_samples.front();
    const Sample& last = m_samples.back();
    const qint64 elapsed = last.time - first.time;
    if (elapsed <= 0)
        return {};
    // Example: samples (0,0) at 0 ms and (20,0) at 50 ms give (20,0) × 1000/50 = (400,0) points
    // per second.
    return (last.location - first.location) * (1000.0 / elapsed);
}

bool PanGestureRecognizer::eventFilter(QObject* watched, QEvent* event)
{
    // Always returns false, so the view still handles every event; the recognizer only observes.
    if (watched != m_view || !m_enabled)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            press(mouse->position());
        break;
    }
    case QEvent::MouseMove:
        // Moves arrive with or without a button down; move() drops them unless a press is tracked.
        move(static_cast<QMouseEvent*>(event)->position());
        break;
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            release(mouse->position());
        break;
    }
    default:
        break;
    }
    return false;
}

void PanGestureRecognizer::press(QPointF location)
{
    // A new press discards the previous gesture's state and samples; translation is measured from
    // here, so at began it already holds the threshold distance.
    m_state = State::possible;
    m_tracking = true;
    m_start = location;
    m_reference = location;
    m_location = location;
    m_samples.clear();
    record(location);
}

void PanGestureRecognizer::move(QPointF location)
{
    if (!m_tracking)
        return;
    m_location = location;
    record(location);
    // Once begun, every move reports changed, even one back within the minimum distance.
    if (m_state != State::possible) {
        transition(State::changed);
        return;
    }
    const QPointF delta = location - m_start;
    // Example: from (0,0) to (6,8) the distance is exactly 10, so the drag begins; (6,7) stays
    // possible.
    if (std::hypot(delta.x(), delta.y()) < kMinimumDistance)
        return;
    // A refusal stops tracking, so the rest of this press's moves and its release are ignored.
    if (m_shouldBegin && !m_shouldBegin(*this)) {
        m_tracking = false;
        m_state = State::failed;
        return;
    }
    transition(State::began);
}

void PanGestureRecognizer::release(QPointF location)
{
    if (!m_tracking)
        return;
    m_tracking = false;
    m_location = location;
    record(location);
    // A tap that never moved far enough fails silently and triggers no action.
    if (m_state == State::possible)
        m_state = State::failed;
    else
        transition(State::ended);
}

void PanGestureRecognizer::transition(State state)
{
    m_state = state;
    // While dragging, the view takes every mouse event: the child under the
    // finger may leave (a page that scrolled away) and would take the rest
    // of the drag with it.
    if (state == State::began && m_view && m_view->isVisible())
        m_view->grabMouse();
    else if (state != State::changed && m_view && QWidget::mouseGrabber() == m_view)
        m_view->releaseMouse();
    if (m_action)
        m_action(*this);
}

void PanGestureRecognizer::record(QPointF location)
{
    // At least two samples always stay; older ones are dropped past 100 ms. Example: samples at 0,
    // 80 and 150 ms leave 80 and 150.
    const qint64 now = Clock::current().now();
    m_samples.push_back({ now, location });
    while (m_samples.size() > 2 && now - m_samples.front().time > kVelocityWindowMs)
        m_samples.pop_front();
}

} // namespace moxsdk
