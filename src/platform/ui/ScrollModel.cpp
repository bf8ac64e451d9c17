/*
 * Scrolls a viewport from the pan recognizer, the wheel and direct sets, which all go through
 * setContentOffset. That call re-places every content view and notifies the delegate. A drag moves
 * the offset by the finger's movement, at half rate past an edge. On release the content pages to
 * a whole page, springs back inside, or decelerates exponentially. Paging and deceleration share
 * one frame timer that calls decelerate(), which works from the current offset each tick.
 * comeToRest snaps to a page when the content rests on pages, then emits didEndScrolling.
 */
#include "ReaderMoxSDK/platform/ui/ScrollModel.h"

#include "ReaderMoxSDK/platform/ui/Animation.h"
#include "ReaderMoxSDK/platform/ui/Clock.h"
#include "ReaderMoxSDK/platform/ui/PanGestureRecognizer.h"
#include "ReaderMoxSDK/platform/ui/ScrollModelDelegate.h"

#include <QWheelEvent>

#include <cmath>

namespace moxsdk {

namespace {
// Below this speed (points per second) deceleration stops.
constexpr qreal kMinimumVelocity = 10;
// Past an edge the content follows the finger at this fraction.
constexpr qreal kRubberBandFactor = 0.5;

qreal easeOut(qreal t)
{
    // Example: t = 0.5 gives 0.75, so paging covers three quarters of the distance in half its
    // time.
    return 1 - (1 - t) * (1 - t);
}

bool outside(qreal value, qreal maximum)
{
    return value < 0 || value > maximum;
}

QPointF lerp(QPointF from, QPointF to, qreal progress)
{
    return from + (to - from) * progress;
}
}

ScrollModel::ScrollModel(QWidget* parent)
    : QWidget(parent)
    , m_pan(new PanGestureRecognizer(this, [this](PanGestureRecognizer& pan) { handlePan(pan); }))
{
}

ScrollModel::~ScrollModel() = default;

void ScrollModel::setContentOffset(QPointF offset)
{
    m_offset = offset;
    // Every content view is re-placed on each set, even when the offset is unchanged.
    for (auto it = m_frames.cbegin(); it != m_frames.cend(); ++it)
        place(it.key());
    if (m_delegate)
        m_delegate->scrollViewDidScroll(*this);
}

void ScrollModel::addContentView(QWidget* view, QRect frame)
{
    if (!view)
        return;
    // The view becomes a child; its frame stays in content coordinates and place() converts it.
    view->setParent(this);
    m_frames.insert(view, frame);
    place(view);
    view->show();
    view->raise();
}

void ScrollModel::setContentFrame(QWidget* view, QRect frame)
{
    auto it = m_frames.find(view);
    if (it == m_frames.end())
        return;
    *it = frame;
    place(view);
}

QRect ScrollModel::contentFrame(QWidget* view) const
{
    return m_frames.value(view);
}

void ScrollModel::removeContentView(QWidget* view)
{
    // Only forgets the frame; the view stays a child at its last geometry and no longer follows
    // the offset.
    m_frames.remove(view);
}

Animation* ScrollModel::animateContentOffset(QPointF target, int durationMs,
    std::function<void(bool finished)> completion)
{
    // Stops paging or deceleration so the timer cannot fight the animation's own setContentOffset
    // steps.
    stopMotion();
    const QPointF from = m_offset;
    return Animation::start(
        this, durationMs, [this, from, target](qreal progress) { setContentOffset(lerp(from, target, progress)); },
        std::move(completion));
}

void ScrollModel::place(QWidget* view)
{
    const QRect frame = m_frames.value(view);
    // toPoint rounds the offset; a frame at x 400 with offset 375.4 lands at x 25.
    view->setGeometry(frame.translated(-m_offset.toPoint()));
}

QPointF ScrollModel::maximumOffset() const
{
    // Example: content 1125 wide in a 375-wide viewport gives maximum x 750; content narrower than
    // the viewport gives 0.
    return { qreal(qMax(0, m_contentSize.width() - width())), qreal(qMax(0, m_contentSize.height() - height())) };
}

void ScrollModel::handlePan(PanGestureRecognizer& pan)
{
    switch (pan.state()) {
    case PanGestureRecognizer::State::began:
        stopMotion();
        m_dragging = true;
        // The threshold distance already in the translation is stored, not applied, so the content
        // does not jump when the drag begins.
        m_lastTranslation = pan.translation();
        break;
    case PanGestureRecognizer::State::changed: {
        const QPointF translation = pan.translation();
        // Applying per-report deltas lets the rubber-band factor switch on exactly when the offset
        // crosses an edge.
        drag(translation - m_lastTranslation);
        m_lastTranslation = translation;
        break;
    }
    case PanGestureRecognizer::State::ended:
    case PanGestureRecognizer::State::cancelled:
        m_dragging = false;
        release(pan.velocity());
        // release started nothing when the speed was too slow or the target was already reached,
        // so the rest handling runs now; otherwise decelerate() runs it at the end.
        if (!m_motion.isActive())
            comeToRest();
        break;
    default:
        break;
    }
}

void ScrollModel::drag(QPointF fingerDelta)
{
    const QPointF maximum = maximumOffset();
    QPointF offset = m_offset;
    if (scrollsHorizontally())
        offset.rx() -= fingerDelta.x() * (outside(offset.x(), maximum.x()) ? kRubberBandFactor : 1);
    if (scrollsVertically())
        offset.ry() -= fingerDelta.y() * (outside(offset.y(), maximum.y()) ? kRubberBandFactor : 1);
    if (offset != m_offset)
        setContentOffset(offset);
}

void ScrollModel::release(QPointF fingerVelocity)
{
    // The finger's velocity is negated into the offset's direction; axes that do not scroll get
    // zero.
    QPointF velocity(scrollsHorizontally() ? -fingerVelocity.x() : 0, scrollsVertically() ? -fingerVelocity.y() : 0);
    const QPointF maximum = maximumOffset();
    const QPointF clamped(qBound(0.0, m_offset.x(), maximum.x()), qBound(0.0, m_offset.y(), maximum.y()));
    if (m_pagingEnabled && width() > 0 && height() > 0) {
        auto page = [](qreal offset, qreal speed, qreal size, qreal maximum) {
            const qreal position = offset / size;
            qreal index = std::round(position);
            // Example: width 375 and offset 100 give position 0.27, which rounds to page 0, but a
            // flick at 400 points per second takes ceil to page 1 (375).
            if (speed > kPagingFlickVelocity)
                index = std::ceil(position);
            else if (speed < -kPagingFlickVelocity)
                index = std::floor(position);
            // Clamping lets the last page be partial: the target never passes the maximum offset.
            return qBound(0.0, index * size, maximum);
        };
        startPaging({ page(m_offset.x(), velocity.x(), width(), maximum.x()),
            page(m_offset.y(), velocity.y(), height(), maximum.y()) });
    } else if (clamped != m_offset) {
        // Outside the content without paging, the offset animates back to the nearest edge instead
        // of decelerating.
        startPaging(clamped);
    } else {
        startDeceleration(velocity);
    }
}

void ScrollModel::startDeceleration(QPointF velocity)
{
    // Below 10 points per second nothing starts, and the caller comes to rest instead.
    if (std::hypot(velocity.x(), velocity.y()) < kMinimumVelocity)
        return;
    m_paging = false;
    m_velocity = velocity;
    m_motionTime = Clock::current().now();
    m_motion.start(Animation::kFrameIntervalMs, [this] { decelerate(); });
}

void ScrollModel::startPaging(QPointF target)
{
    if (target == m_offset) {
        // Reported all the same, so the delegate sees the final resting offset.
        setContentOffset(target);
        return;
    }
    m_paging = true;
    m_motionStart = m_offset;
    m_motionTarget = target;
    m_motionBegan = Clock::current().now();
    m_motionTime = m_motionBegan;
    // The offset this motion last set; decelerate() compares it with m_offset to detect outside
    // shifts.
    m_motionOffset = m_offset;
    m_motion.start(Animation::kFrameIntervalMs, [this] { decelerate(); });
}

void ScrollModel::decelerate()
{
    const qint64 now = Clock::current().now();
    const qint64 elapsed = now - m_motionTime;
    m_motionTime = now;
    if (m_paging) {
        // A shift since the previous frame came from outside and moves the
        // whole motion with it.
        const QPointF shift = m_offset - m_motionOffset;
        m_motionStart += shift;
        m_motionTarget += shift;
        // Example: 150 ms into a 300 ms page turn gives progress 0.5, eased to 0.75 of the way.
        const qreal progress = qMin<qreal>(1, qreal(now - m_motionBegan) / kPagingDurationMs);
        const QPointF offset = progress >= 1 ? m_motionTarget : lerp(m_motionStart, m_motionTarget, easeOut(progress));
        m_motionOffset = offset;
        if (progress < 1) {
            setContentOffset(offset);
            return;
        }
        m_motion.stop();
        setContentOffset(offset);
        // The end of a page turn emits directly rather than through comeToRest, so it never chains
        // into another snap.
        emit didEndScrolling();
        return;
    }
    // Example: a 16 ms frame keeps 0.998^16 ≈ 0.968 of the speed; one full second keeps about
    // 0.135.
    m_velocity *= std::pow(kDecelerationRate, qreal(elapsed));
    // The delegate sees the new offset first: it may shift the content
    // (recentring) and so keep the motion inside.
    setContentOffset(m_offset + m_velocity * (elapsed / 1000.0));
    const QPointF maximum = maximumOffset();
    const QPointF clamped(qBound(0.0, m_offset.x(), maximum.x()), qBound(0.0, m_offset.y(), maximum.y()));
    // Deceleration does not rubber-band: the first frame past an edge snaps to the clamped offset
    // and stops.
    const bool atEdge = clamped != m_offset;
    if (!atEdge && std::hypot(m_velocity.x(), m_velocity.y()) >= kMinimumVelocity)
        return;
    m_motion.stop();
    if (atEdge)
        setContentOffset(clamped);
    comeToRest();
}

void ScrollModel::comeToRest()
{
    if (m_restsOnPages) {
        const QPointF page = nearestPage(m_offset);
        if (page != m_offset) {
            startPaging(page);
            return;
        }
    }
    emit didEndScrolling();
}

QPointF ScrollModel::nearestPage(QPointF offset) const
{
    const QPointF maximum = maximumOffset();
    auto axis = [](qreal value, int size, qreal maximum) {
        // Example: offset 500 with 375-wide pages rounds 1.33 to page 1, giving 375, then clamps
        // to the maximum.
        return size > 0 ? qBound(0.0, std::round(value / size) * size, maximum) : value;
    };
    return { scrollsHorizontally() ? axis(offset.x(), width(), maximum.x()) : offset.x(),
        scrollsVertically() ? axis(offset.y(), height(), maximum.y()) : offset.y() };
}

void ScrollModel::wheelEvent(QWheelEvent* event)
{
    // An ignored wheel event goes on to the parent widget, so nested or non-scrolling views pass
    // it along.
    if (m_dragging || (!scrollsHorizontally() && !scrollsVertically())) {
        event->ignore();
        return;
    }
    event->accept();
    // Down and right go on; a plain wheel moves content that scrolls sideways only.
    const QPoint angle = event->angleDelta();
    // 120 angle units per notch; wheel-down (negative y) becomes positive notches, moving content
    // forward. A purely sideways wheel uses x.
    const qreal notches = -(angle.y() != 0 ? angle.y() : angle.x()) / 120.0;
    const bool horizontal = !scrollsVertically();
    if (m_pagingEnabled || m_restsOnPages) {
        m_wheelNotches += notches;
        // int() truncates toward zero, so touchpad fractions accumulate: 0.4 three times gives
        // 1.2, one page with 0.2 kept.
        const int pages = int(m_wheelNotches);
        if (pages == 0)
            return;
        m_wheelNotches -= pages;
        // A page turn under way goes on to the page after its own.
        const QPointF from = m_motion.isActive() && m_paging ? m_motionTarget : nearestPage(m_offset);
        const QPointF step = horizontal ? QPointF(pages * width(), 0) : QPointF(0, pages * height());
        const QPointF maximum = maximumOffset();
        const QPointF target = from + step;
        startPaging({ qBound(0.0, target.x(), maximum.x()), qBound(0.0, target.y(), maximum.y()) });
        return;
    }
    // Touchpad pixel deltas are applied as they come, negated; otherwise each notch moves 60
    // points.
    const QPointF pixels = event->pixelDelta().isNull() ? QPointF() : QPointF(-event->pixelDelta());
    const qreal distance = pixels.isNull() ? notches * kWheelStep : (horizontal ? pixels.x() : pixels.y());
    stopMotion();
    setContentOffset(m_offset + (horizontal ? QPointF(distance, 0) : QPointF(0, distance)));
    const QPointF maximum = maximumOffset();
    const QPointF clamped(qBound(0.0, m_offset.x(), maximum.x()), qBound(0.0, m_offset.y(), maximum.y()));
    // Wheel scrolling never leaves the content; the delegate sees the overshoot and then the
    // clamped offset.
    if (clamped != m_offset)
        setContentOffset(clamped);
}

void ScrollModel::stopMotion()
{
    m_motion.stop();
}

} // namespace moxsdk
