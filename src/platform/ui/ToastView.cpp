#include "ToastView.h"

#include <QPainter>

ToastView::ToastView(const QString& message, int durationMs, QWidget* parent)
    : QLabel(message, parent)
    , m_duration(durationMs)
{
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setContentsMargins(12, 10, 12, 10);
    QFont font = this->font();
    font.setPixelSize(14);
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);
    setAttribute(Qt::WA_TransparentForMouseEvents);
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
