/*
 * Wraps one line of a shared QTextLayout as a TextLine, mapping the layout's local indexes to
 * those of the first text by adding m_indexOffset. m_laidOut keeps alive the layout that the held
 * QTextLine points into, so every line cut from one layout shares it. Justifying lays the line's
 * own stretch out again as a new one-line layout, and the offset of the returned line still points
 * into the first text.
 */
#include "ReaderMoxSDK/platform/text/QtTextLine.h"

#include <QPainter>

#include <algorithm>

namespace moxsdk {

QtTextLine::QtTextLine(std::shared_ptr<const QtLaidOutText> laidOut, int lineIndex, qsizetype indexOffset)
    : m_laidOut(std::move(laidOut))
    , m_line(m_laidOut->layout.lineAt(lineIndex))
    , m_indexOffset(indexOffset)
{
}

TextRange QtTextLine::range() const
{
    // Example: a line starting at layout index 3, in a layout whose index 0 is index 10 of the
    // first text, reports location 13.
    return { m_line.textStart() + m_indexOffset, m_line.textLength() };
}

qreal QtTextLine::height() const
{
    return m_line.ascent() + m_line.descent();
}

qreal QtTextLine::descent() const
{
    return m_line.descent();
}

qreal QtTextLine::typographicWidth() const
{
    return m_line.naturalTextWidth();
}

qreal QtTextLine::offsetForIndex(qsizetype index) const
{
    // The index is made layout-local and then held within the line, so an index before the line
    // becomes its start and gives 0.
    const qsizetype local = std::clamp<qsizetype>(index - m_indexOffset, m_line.textStart(),
        m_line.textStart() + m_line.textLength());
    // Most lines are asked for their own start; that needs no shaping.
    if (local == m_line.textStart())
        return 0;
    // cursorToX is in layout coordinates; subtracting the line's x measures from the line's own
    // left end.
    return m_line.cursorToX(int(local)) - m_line.x();
}

std::unique_ptr<TextLine> QtTextLine::justified(qreal width) const
{
    const TextRange local { m_line.textStart(), m_line.textLength() };
    if (local.length == 0)
        return nullptr;
    auto laidOut = QtTextBackend::layOut(m_laidOut->source.mid(local), QtTextBackend::Mode::justified, width);
    if (laidOut->layout.lineCount() == 0)
        return nullptr;
    // The new layout starts at local.location, so that is added to the offset. Example: offset 10
    // and line start 3 give a new offset of 13.
    return std::make_unique<QtTextLine>(std::move(laidOut), 0, m_indexOffset + local.location);
}

void QtTextLine::draw(QPainter& painter, const QPointF& baselineOrigin) const
{
    // The first character's colour is used as the pen for the whole line, and black is used when
    // it sets none.
    const TextAttributes* attributes = m_laidOut->source.attributesAt(m_line.textStart());
    painter.save();
    painter.setPen(attributes && attributes->foregroundColor ? *attributes->foregroundColor : QColor(Qt::black));
    // QTextLine::draw adds the line's own position and ascent to the point, so subtracting them
    // puts the baseline exactly at baselineOrigin.y().
    m_line.draw(&painter, QPointF(baselineOrigin.x(), baselineOrigin.y() - m_line.y() - m_line.ascent()));
    painter.restore();
}

} // namespace moxsdk
