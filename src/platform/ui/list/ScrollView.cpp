/*
 * Scrolls its content by moving an offset rather than widgets: presses, drags and wheel bursts
 * feed applyOffset, which notifies the subclass and then emits a signal. Offsets range from minus
 * the leading insets to the content end plus the trailing insets. Drags and wheels may pass those
 * ends at half speed, and springBack animates back inside once a drag or burst ends. A drag or
 * wheel this view cannot use on its axis goes to the nearest enclosing ScrollView, which then owns
 * the gesture until release.
 */
#include "ReaderMoxSDK/platform/ui/list/ScrollView.h"

#include "ReaderMoxSDK/platform/ui/PlatformUI.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

namespace moxsdk {

namespace {
// Pixels per wheel notch (120 units of angle).
constexpr qreal kWheelStep = 60;
// A wheel burst ends after this pause.
constexpr int kWheelEndMs = 150;
// Length of animated offset changes, spring-back included.
constexpr int kSpringBackMs = 300;
} // namespace

ScrollView::ScrollView(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

ScrollView::~ScrollView() = default;

QPointF ScrollView::minimumContentOffset() const
{
    return { -m_inset.left(), -m_inset.top() };
}

QPointF ScrollView::maximumContentOffset() const
{
    const QSizeF bounds = boundsSize();
    const QPointF minimum = minimumContentOffset();
    // Content 1000 high with a bottom inset of 20 in a 400-high viewport gives a largest y of 620;
    // content shorter than the viewport pins it to the minimum.
    return { std::max(minimum.x(), m_contentSize.width() + m_inset.right() - bounds.width()),
        std::max(minimum.y(), m_contentSize.height() + m_inset.bottom() - bounds.height()) };
}

QPointF ScrollView::clamped(const QPointF& offset) const
{
    const QPointF minimum = minimumContentOffset();
    const QPointF maximum = maximumContentOffset();
    return { std::clamp(offset.x(), minimum.x(), maximum.x()), std::clamp(offset.y(), minimum.y(), maximum.y()) };
}

QPointF ScrollView::rubberBanded(const QPointF& target) const
{
    const QPointF inside = clamped(target);
    // Overscroll is halved: with y limited to 620, a target of 700 shows as 620 + 80 / 2 = 660.
    return inside + (target - inside) / 2;
}

bool ScrollView::canScrollVertically() const
{
    // With bounce enabled, the axis drags and overscrolls even when the content fits.
    return m_bounceVertical || maximumContentOffset().y() > minimumContentOffset().y();
}

bool ScrollView::canScrollHorizontally() const
{
    return m_bounceHorizontal || maximumContentOffset().x() > minimumContentOffset().x();
}

void ScrollView::setContentOffset(const QPointF& offset, bool animated)
{
    if (m_animation)
        m_animation->stop();
    // Requested offsets are clamped, so this never leaves the view overscrolled.
    const QPointF target = clamped(offset);
    if (!animated || !PlatformUI::animationsEnabled()) {
        applyOffset(target);
        return;
    }
    const QPointF from = m_offset;
    m_animation = Animation::start(
        this, kSpringBackMs, [this, from, target](qreal progress) { applyOffset(from + (target - from) * progress); }, {},
        Animation::Curve::EaseOut);
}

void ScrollView::setContentSize(const QSizeF& size)
{
    if (m_contentSize == size)
        return;
    m_contentSize = size;
    emit contentGeometryChanged();
    // The offset is left alone while a drag or an animation drives it.
    if (!isDragging() && !isAnimatingOffset())
        applyOffset(clamped(m_offset));
}

void ScrollView::setContentInset(const QMarginsF& inset)
{
    if (m_inset == inset)
        return;
    m_inset = inset;
    emit contentGeometryChanged();
    if (!isDragging())
        springBack();
}

void ScrollView::springBack()
{
    const QPointF target = clamped(m_offset);
    if (target != m_offset)
        setContentOffset(target, true);
}

void ScrollView::applyOffset(const QPointF& offset)
{
    if (offset == m_offset)
        return;
    // The subclass reacts before the signal, so it has updated before listeners are told.
    m_offset = offset;
    contentOffsetDidChange();
    emit contentOffsetChanged(m_offset);
}

void ScrollView::endDrag()
{
    emit draggingEnded();
    springBack();
}

bool ScrollView::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        pressAt(mouse->globalPosition());
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!m_pressed)
            break;
        dragTo(mouse->globalPosition());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!m_pressed || mouse->button() != Qt::LeftButton)
            break;
        // Read before release() clears the drag state. A press without a drag is a tap, reported
        // in content coordinates.
        const bool moved = m_dragging || m_dragHandedTo;
        release();
        if (!moved)
            tapped(mouse->position() + m_offset);
        return true;
    }
    case QEvent::Wheel:
        handleWheel(static_cast<QWheelEvent*>(event));
        return true;
    case QEvent::Resize: {
        // The base class handles the resize before the subclass hears of the new bounds.
        const bool result = QAbstractScrollArea::viewportEvent(event);
        boundsSizeDidChange();
        if (!isDragging() && !isAnimatingOffset())
            applyOffset(clamped(m_offset));
        return result;
    }
    default:
        break;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

ScrollView* ScrollView::enclosingScrollView() const
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* outer = qobject_cast<ScrollView*>(w))
            return outer;
    }
    return nullptr;
}

void ScrollView::pressAt(const QPointF& globalPos)
{
    if (m_animation)
        m_animation->stop();
    m_pressed = true;
    m_pressPos = globalPos;
    m_pressOffset = m_offset;
}

void ScrollView::dragTo(const QPointF& globalPos)
{
    if (m_dragHandedTo) {
        m_dragHandedTo->dragTo(globalPos);
        return;
    }
    QPointF delta = globalPos - m_pressPos;
    if (!m_dragging) {
        if (delta.manhattanLength() < QApplication::startDragDistance())
            return;
        // A drag mostly along an axis this list cannot scroll (up and down
        // over a horizontal list) moves the enclosing list instead.
        const bool vertical = std::abs(delta.y()) > std::abs(delta.x());
        // The axis is judged once, on the move that first passes the drag distance, and a tie
        // counts as horizontal.
        if (vertical ? !canScrollVertically() : !canScrollHorizontally()) {
            if (ScrollView* outer = enclosingScrollView()) {
                m_dragHandedTo = outer;
                outer->pressAt(m_pressPos);
                outer->dragTo(globalPos);
                return;
            }
        }
        m_dragging = true;
    }
    // Movement on an axis that cannot scroll is dropped, so a vertical list ignores sideways
    // jitter.
    if (!canScrollHorizontally())
        delta.setX(0);
    if (!canScrollVertically())
        delta.setY(0);
    // The offset moves opposite the pointer, measured from where it was at the press: dragging
    // down by 30 lowers y by 30, banded past the ends.
    applyOffset(rubberBanded(m_pressOffset - delta));
}

void ScrollView::release()
{
    m_pressed = false;
    // A handed-off gesture ends on the outer list, which springs back there; this list had not
    // started dragging.
    if (ScrollView* outer = m_dragHandedTo) {
        m_dragHandedTo = nullptr;
        outer->release();
        return;
    }
    if (m_dragging) {
        m_dragging = false;
        endDrag();
    }
}

void ScrollView::handleWheel(QWheelEvent* event)
{
    // Pixel deltas are used as given, while angle deltas are scaled so that a notch of 120 moves
    // 60 pixels. Negation turns a wheel delta of -120 into an offset change of +60.
    QPointF delta = event->pixelDelta().isNull() ? QPointF(event->angleDelta()) * (kWheelStep / 120) : QPointF(event->pixelDelta());
    delta = -delta;
    if (!canScrollHorizontally())
        delta.setX(0);
    if (!canScrollVertically())
        delta.setY(0);
    // Nothing to move on these axes (a horizontal list inside a vertical
    // one): the enclosing list gets the wheel.
    if (delta.isNull()) {
        if (ScrollView* outer = enclosingScrollView())
            outer->handleWheel(event);
        else
            event->ignore();
        return;
    }
    if (m_animation)
        m_animation->stop();
    // Past an end the wheel pulls at half speed, like a drag: undo the
    // banding of the current overscroll, move, band again.
    const QPointF inside = clamped(m_offset);
    // Doubles the current overscroll to get back the raw position: at 660 with a limit of 620 this
    // is 700, and a delta of 20 then shows 620 + 100 / 2 = 670.
    const QPointF unbanded = inside + (m_offset - inside) * 2;
    const QPointF target = rubberBanded(unbanded + delta);
    m_wheeling = true;
    m_wheelEnd.cancel();
    // Each wheel event restarts the timer. 150 ms after the last one the burst ends like a drag
    // and springs back inside.
    m_wheelEnd = DelayedTask::schedule(kWheelEndMs, this, [this] {
        m_wheeling = false;
        endDrag();
    });
    applyOffset(target);
    event->accept();
}

} // namespace moxsdk
