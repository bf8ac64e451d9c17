/*
 * Paints a linear gradient whose points are in unit coordinates; ObjectMode maps them onto the
 * view's rectangle. Mouse events pass through the view.
 */
#include "ReaderMoxSDK/platform/ui/views/GradientView.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace moxsdk {

GradientView::GradientView(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GradientView::setColors(const QList<QColor>& colors)
{
    m_colors = colors;
    update();
}

void GradientView::setLocations(const QList<qreal>& locations)
{
    m_locations = locations;
    update();
}

void GradientView::setStartPoint(const QPointF& point)
{
    m_start = point;
    update();
}

void GradientView::setEndPoint(const QPointF& point)
{
    m_end = point;
    update();
}

void GradientView::paintEvent(QPaintEvent*)
{
    if (m_colors.isEmpty())
        return;
    QLinearGradient gradient(m_start, m_end);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    // Locations apply only when there is one per colour. Otherwise colours are spread evenly: 3
    // colours go to 0, 0.5 and 1, and a single colour goes to 0. Every stop is clamped to 0..1.
    const bool located = m_locations.size() == m_colors.size();
    for (int i = 0; i < m_colors.size(); ++i) {
        const qreal evenly = m_colors.size() > 1 ? qreal(i) / (m_colors.size() - 1) : 0;
        gradient.setColorAt(std::clamp(located ? m_locations[i] : evenly, 0.0, 1.0), m_colors[i]);
    }
    QPainter painter(this);
    painter.fillRect(rect(), gradient);
}

} // namespace moxsdk
