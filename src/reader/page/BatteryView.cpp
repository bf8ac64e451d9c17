/*
 * Draws the footer battery. ImageView paints the glyph image, then a rounded fill is drawn on top
 * whose width follows the level, clamped to 0…1. The level and colour setters only store state and
 * schedule a repaint. setGlyph also resizes the view to the image's size in points.
 */
#include "ReaderMoxSDK/reader/page/BatteryView.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace moxsdk {

BatteryView::BatteryView(const QRectF& frame, QWidget* parent)
    : ImageView(parent)
{
    setGeometry(frame.toRect());
    // The glyph is display only, so mouse events go to the widgets beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BatteryView::setLevel(qreal level)
{
    m_level = level;
    update();
}

void BatteryView::setFillColor(const QColor& color)
{
    // An unchanged colour skips the repaint; setLevel has no such check.
    if (m_fillColor == color)
        return;
    m_fillColor = color;
    update();
}

void BatteryView::setGlyph(const QPixmap& glyph)
{
    setImage(glyph.toImage());
    resize(sizeHint());
    updateGeometry();
}

QSize BatteryView::sizeHint() const
{
    const QImage glyph = image();
    return glyph.isNull() ? QSize(0, 0) : glyph.deviceIndependentSize().toSize();
}

QRectF BatteryView::fillFrame() const
{
    const qreal width = this->width();
    const qreal height = this->height();
    // a and b scale the design's units to the view. For a 25×10 view both are 0.8, so the fill
    // starts at (1.12, 1.68), is 7.28 high, and is 20 wide at full charge.
    const qreal a = kBatteryLevelViewScale * width / kBatterySize.width();
    const qreal b = kBatteryLevelViewScale * height / kBatterySize.height();
    const qreal level = std::clamp<qreal>(m_level, 0, 1);
    return QRectF(1.4 * a, 2.1 * b, level * kBatteryLevelViewScale * width, height - 3.4 * b);
}

void BatteryView::paintEvent(QPaintEvent* event)
{
    ImageView::paintEvent(event);
    const QRectF fill = fillFrame();
    // A zero level gives a zero-width rect, so only the glyph shows.
    if (fill.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    const qreal radius = fill.height() * 0.125;
    path.addRoundedRect(fill, radius, radius);
    painter.fillPath(path, m_fillColor);
}

} // namespace moxsdk
