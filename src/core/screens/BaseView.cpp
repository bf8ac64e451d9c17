/*
 * Paints a widget's rounded frame: the background is filled inside the rounded path when auto-fill
 * is on, and the border is stroked along that path. The setters repaint only on a real change.
 */
#include "ReaderMoxSDK/core/screens/BaseView.h"

#include <QPainter>
#include <QPainterPath>

namespace moxsdk {

BaseView::BaseView(QWidget* parent)
    : QWidget(parent)
{
}

void BaseView::setCornerRadius(qreal radius)
{
    if (qFuzzyCompare(m_cornerRadius, radius))
        return;
    m_cornerRadius = radius;
    update();
}

void BaseView::setBorderWidth(qreal width)
{
    if (qFuzzyCompare(m_borderWidth, width))
        return;
    m_borderWidth = width;
    update();
}

void BaseView::setBorderColor(const QColor& color)
{
    if (m_borderColor == color)
        return;
    m_borderColor = color;
    update();
}

void BaseView::setup() { }

void BaseView::paintEvent(QPaintEvent* event)
{
    // With neither a radius nor a border, the plain widget painting is kept.
    if (m_cornerRadius <= 0 && m_borderWidth <= 0) {
        QWidget::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The path is inset by half the border so the stroke stays inside the widget: width 2 moves
    // each edge in by 1.
    const qreal inset = m_borderWidth / 2;
    const QRectF frame = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    QPainterPath path;
    path.addRoundedRect(frame, m_cornerRadius, m_cornerRadius);
    if (autoFillBackground())
        painter.fillPath(path, palette().window());
    if (m_borderWidth > 0)
        painter.strokePath(path, QPen(m_borderColor, m_borderWidth));
}

} // namespace moxsdk
