/*
 * A QLabel drawn as a coloured pill around a 12-point system-font name. sizeFor measures with the
 * same font that layout and page measurement use. paintEvent replaces QLabel's own painting: it
 * draws the background, then the centred name, elided when the tag is narrower than the text.
 */
#include "ReaderMoxSDK/books/search/SearchTagLabel.h"

#include "ReaderMoxSDK/core/utils/KitConstants.h"

#include "ReaderMoxSDK/platform/text/SystemFont.h"

#include <QFontMetricsF>
#include <cmath>
#include <QPainter>
#include <QPainterPath>

namespace moxsdk {

SearchTagLabel::SearchTagLabel(QWidget* parent)
    : QLabel(parent)
{
    setFont(tagFont());
    setAlignment(Qt::AlignCenter);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, kColor4A);
    setPalette(palette);
}

QFont SearchTagLabel::tagFont()
{
    return systemFont(12);
}

QSizeF SearchTagLabel::sizeFor(const QString& name)
{
    const QFontMetricsF metrics(tagFont());
    // The text size is rounded up so the tag is never narrower than its text. For example, an
    // advance of 50.3 and a height of 14.2 give a 71 × 23 tag.
    return QSizeF(std::ceil(metrics.horizontalAdvance(name)) + 20, std::ceil(metrics.height()) + 8);
}

void SearchTagLabel::setBooklist(const BookListModel& booklist)
{
    m_booklist = booklist;
    setText(booklist.bookName);
    // The label's size comes from sizeFor, the same measure that SearchTagCloud::height uses.
    resize(sizeFor(booklist.bookName).toSize());
}

void SearchTagLabel::setBackgroundColor(const QColor& color)
{
    m_backgroundColor = color;
    // Painting reads m_backgroundColor, so a change needs a repaint.
    update();
}

void SearchTagLabel::paintEvent(QPaintEvent*)
{
    // Corners of half the height; a name cut to the line ends in "…".
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath pill;
    // Using a radius of half the height makes both ends semicircular.
    pill.addRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    painter.fillPath(pill, m_backgroundColor);
    // Clipping to the pill keeps the text inside the rounded edges.
    painter.setClipPath(pill);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    // The 10-pixel inset on each side uses up the 20 that sizeFor adds, so an unclipped tag fits
    // its name exactly.
    const QRect textRect = rect().adjusted(10, 0, -10, 0);
    painter.drawText(textRect, Qt::AlignCenter, QFontMetrics(font()).elidedText(text(), Qt::ElideRight, textRect.width()));
}

} // namespace moxsdk
