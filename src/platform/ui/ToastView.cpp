#include "ReaderMoxSDK/platform/ui/ToastView.h"

#include "ReaderMoxSDK/platform/text/SystemFont.h"

#include <QPainter>

namespace moxsdk {

ToastView::ToastView(const QString& message, int durationMs, QWidget* parent)
    : QLabel(message, parent)
    , m_duration(durationMs)
{
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setContentsMargins(12, 10, 12, 10);
    // Over whatever view it is shown on, the host's included.
    QFont font = kitFont();
    font.setPixelSize(14);
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);
    // Without its own role a label takes its parent's: inside a scroll area
    // that is the dark Text role.
    setForegroundRole(QPalette::WindowText);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ToastView::fitWithin(int maxWidth)
{
    // QLabel's own size hint wraps a short text into a narrow column.
    const QMargins margins = contentsMargins();
    const int textWidth = std::max(1, maxWidth - margins.left() - margins.right());
    const QRect lines = fontMetrics().boundingRect(
        QRect(0, 0, textWidth, QWIDGETSIZE_MAX), Qt::TextWordWrap | Qt::AlignCenter, text());
    const int width = std::min(maxWidth, lines.width() + margins.left() + margins.right());
    setMaximumWidth(maxWidth);
    resize(width, heightForWidth(width));
}

void ToastView::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x33, 0x33, 0x33));
        painter.drawRoundedRect(rect(), 10, 10);
    }
    QLabel::paintEvent(event);
}

} // namespace moxsdk
