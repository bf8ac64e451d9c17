/*
 * Draws a spinner of twelve white spokes on a translucent dark rounded square. A timer turns it by
 * one spoke per step, but only when animations are enabled at construction.
 */
#include "ReaderMoxSDK/platform/ui/ActivityIndicatorView.h"

#include "ReaderMoxSDK/platform/ui/PlatformUI.h"

#include <QPainter>

namespace moxsdk {

namespace {
constexpr int kSize = 100;
constexpr int kSpokes = 12;
constexpr int kStepMs = 80;
}

ActivityIndicatorView::ActivityIndicatorView(QWidget* parent)
    : QWidget(parent)
{
    resize(kSize, kSize);
    // Clicks pass through to whatever lies beneath the indicator.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (PlatformUI::animationsEnabled()) {
        m_timer.start(kStepMs, [this] {
            // Each step adds 30 degrees (360 / 12) and wraps at 360.
            m_angle = (m_angle + 360 / kSpokes) % 360;
            update();
        });
    }
}

void ActivityIndicatorView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 204));
    painter.drawRoundedRect(rect(), 10, 10);
    painter.translate(rect().center());
    painter.rotate(m_angle);
    for (int i = 0; i < kSpokes; ++i) {
        QColor color(Qt::white);
        // Alpha rises from 0.25 for spoke 0 to 1.0 for spoke 11, which gives the fading tail.
        color.setAlphaF(0.25 + 0.75 * i / (kSpokes - 1));
        painter.setPen(QPen(color, 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(0, -18, 0, -10);
        painter.rotate(360.0 / kSpokes);
    }
}

} // namespace moxsdk
