/*
 * Draws a horizontal slider and turns presses and drags on its thumb into values. The thumb's left
 * edge maps linearly onto the range across the width minus one thumb width, and thumbRect and
 * valueAt convert between the two over that same span. A press on or near the thumb starts
 * tracking and stores where on the thumb it landed. Each move then goes through moveTo, and the
 * release applies a final move before emitting the signals.
 */
#include "ReaderMoxSDK/platform/ui/views/Slider.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace moxsdk {

namespace {
constexpr qreal kTrackHeight = 2;
constexpr qreal kDefaultThumb = 28;
// A finger is bigger than the thumb: presses this close still grab it.
constexpr qreal kThumbSlop = 10;
}

Slider::Slider(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Slider::setValue(qreal value)
{
    value = std::clamp(value, m_minimum, m_maximum);
    // qFuzzyCompare cannot compare against zero, so both sides are shifted by 1. An unchanged
    // value skips the repaint.
    if (qFuzzyCompare(m_value + 1, value + 1))
        return;
    m_value = value;
    update();
}

void Slider::setRange(qreal minimum, qreal maximum)
{
    m_minimum = minimum;
    // A reversed range collapses to one point: setRange(5, 2) gives 5..5, and thumbRect and
    // valueAt then pin the thumb to the minimum.
    m_maximum = std::max(minimum, maximum);
    m_value = std::clamp(m_value, m_minimum, m_maximum);
    update();
}

void Slider::setMinimumTrackTintColor(const QColor& color)
{
    m_minimumTrackColor = color;
    update();
}

void Slider::setMaximumTrackTintColor(const QColor& color)
{
    m_maximumTrackColor = color;
    update();
}

void Slider::setThumbImage(const QPixmap& image)
{
    m_thumbImage = image;
    updateGeometry();
    update();
}

QSizeF Slider::thumbSize() const
{
    return m_thumbImage.isNull() ? QSizeF(kDefaultThumb, kDefaultThumb) : m_thumbImage.deviceIndependentSize();
}

QRectF Slider::thumbRect() const
{
    const QSizeF thumb = thumbSize();
    // Example: width 200 and a 28-wide thumb give a span of 172, and value 0.5 in 0..1 puts the
    // thumb's left edge at 86.
    const qreal span = std::max<qreal>(width() - thumb.width(), 0);
    const qreal range = m_maximum - m_minimum;
    const qreal fraction = range > 0 ? (m_value - m_minimum) / range : 0;
    return QRectF(QPointF(span * fraction, (height() - thumb.height()) / 2), thumb);
}

QSize Slider::sizeHint() const
{
    const QSizeF thumb = thumbSize();
    // The hint is 120 wide and at least 31 high, or as high as the thumb rounded up when the thumb
    // is taller.
    return QSize(120, int(std::ceil(std::max<qreal>(thumb.height(), 31))));
}

qreal Slider::valueAt(qreal x) const
{
    // x is a left thumb edge, not a press point. With a span of 172, x = 43 gives a quarter of the
    // range; x outside 0..span clamps to the ends.
    const qreal span = width() - thumbSize().width();
    if (span <= 0)
        return m_minimum;
    const qreal fraction = std::clamp(x / span, qreal(0), qreal(1));
    return m_minimum + fraction * (m_maximum - m_minimum);
}

void Slider::moveTo(qreal x)
{
    const qreal value = valueAt(x);
    if (qFuzzyCompare(m_value + 1, value + 1))
        return;
    m_value = value;
    // The release checks this flag to decide whether a non-continuous slider emits.
    m_movedWhileTracking = true;
    update();
    if (m_continuous)
        emit valueChanged(m_value);
}

void Slider::mousePressEvent(QMouseEvent* event)
{
    const QRectF grab = thumbRect().adjusted(-kThumbSlop, -kThumbSlop, kThumbSlop, kThumbSlop);
    if (event->button() != Qt::LeftButton || !grab.contains(event->position())) {
        // An ignored press propagates to the parent, so a tap on the bare track never moves the
        // thumb.
        event->ignore();
        return;
    }
    m_tracking = true;
    m_movedWhileTracking = false;
    // Moves subtract this offset, so the thumb keeps its place under the finger instead of jumping
    // its left edge to the press.
    m_grabOffset = event->position().x() - thumbRect().left();
    update();
}

void Slider::mouseMoveEvent(QMouseEvent* event)
{
    if (m_tracking)
        moveTo(event->position().x() - m_grabOffset);
}

void Slider::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_tracking)
        return;
    moveTo(event->position().x() - m_grabOffset);
    m_tracking = false;
    update();
    // In continuous mode moveTo has already emitted each change. sliderReleased is sent on every
    // tracked release, moved or not.
    if (!m_continuous && m_movedWhileTracking)
        emit valueChanged(m_value);
    emit sliderReleased();
}

void Slider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF thumb = thumbRect();
    // The track is inset by half a thumb at each end, so it spans the thumb centre's whole travel
    // and the fill ends under that centre.
    const qreal inset = thumb.width() / 2;
    const qreal y = (height() - kTrackHeight) / 2;
    const QRectF track(inset, y, std::max<qreal>(width() - 2 * inset, 0), kTrackHeight);
    const qreal split = thumb.center().x();
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_maximumTrackColor);
    painter.drawRoundedRect(track, kTrackHeight / 2, kTrackHeight / 2);
    painter.setBrush(m_minimumTrackColor);
    painter.drawRoundedRect(QRectF(track.left(), y, std::max<qreal>(split - track.left(), 0), kTrackHeight), kTrackHeight / 2,
        kTrackHeight / 2);
    if (!m_thumbImage.isNull()) {
        // The pixmap's device-pixel size is the source, drawn into the thumb rect, which is in
        // device-independent units.
        painter.drawPixmap(thumb, m_thumbImage, QRectF(QPointF(), m_thumbImage.size()));
        return;
    }
    // The platform's default thumb: a white disc with a soft shadow.
    painter.setBrush(QColor(0, 0, 0, 40));
    // This darker disc sits 1 point lower than the white one drawn over it.
    painter.drawEllipse(thumb.adjusted(1, 2, -1, 0));
    painter.setBrush(Qt::white);
    painter.setPen(QPen(QColor(0, 0, 0, 30), 0.5));
    painter.drawEllipse(thumb.adjusted(1, 1, -1, -1));
}

} // namespace moxsdk
