/*
 * Measures and draws a range of a shared AttributedText, using the backend's em and advance per
 * character. Height and descent come from the largest em in the range. A justified line keeps its
 * natural advances and adds gap() between glyphs; offsetForIndex and draw both apply that gap, so
 * their positions agree.
 */
#include "ReaderMoxSDK/platform/text/FixedMetricTextLine.h"

#include "ReaderMoxSDK/platform/text/FixedMetricTextBackend.h"

#include <QPainter>

#include <algorithm>

namespace moxsdk {

FixedMetricTextLine::FixedMetricTextLine(std::shared_ptr<const AttributedText> source, TextRange range,
    std::optional<qreal> justifiedWidth)
    : m_source(std::move(source))
    , m_range(range)
    , m_justifiedWidth(justifiedWidth)
{
}

qreal FixedMetricTextLine::largestEm() const
{
    qreal largest = 0;
    // An empty range, or one without fonts, gives 0, so height and descent are 0 too.
    for (qsizetype i = m_range.location; i < m_range.end(); ++i)
        largest = std::max(largest, FixedMetricTextBackend::em(*m_source, i));
    return largest;
}

qreal FixedMetricTextLine::height() const
{
    return largestEm() * (FixedMetricTextBackend::ascentRatio + FixedMetricTextBackend::descentRatio);
}

qreal FixedMetricTextLine::descent() const
{
    return largestEm() * FixedMetricTextBackend::descentRatio;
}

qsizetype FixedMetricTextLine::glyphCount() const
{
    // A closing line feed takes no width and gets no gap.
    const bool endsWithBreak = m_range.length > 0 && m_source->text().at(m_range.end() - 1) == QLatin1Char('\n');
    return m_range.length - (endsWithBreak ? 1 : 0);
}

qreal FixedMetricTextLine::naturalWidth() const
{
    qreal width = 0;
    for (qsizetype i = m_range.location; i < m_range.end(); ++i)
        width += FixedMetricTextBackend::advance(*m_source, i);
    return width;
}

qreal FixedMetricTextLine::gap() const
{
    const qsizetype glyphs = glyphCount();
    if (!m_justifiedWidth || glyphs < 2)
        return 0;
    // Three glyphs of em 10 justified to 50 give (50 - 30) / 2 = 10 per gap.
    return (*m_justifiedWidth - naturalWidth()) / qreal(glyphs - 1);
}

qreal FixedMetricTextLine::typographicWidth() const
{
    // With fewer than two glyphs there is no gap to stretch, so the natural width stands.
    return m_justifiedWidth && glyphCount() >= 2 ? *m_justifiedWidth : naturalWidth();
}

qreal FixedMetricTextLine::offsetForIndex(qsizetype index) const
{
    const qsizetype end = std::clamp(index, m_range.location, m_range.end());
    qreal x = 0;
    for (qsizetype i = m_range.location; i < end; ++i)
        x += FixedMetricTextBackend::advance(*m_source, i);
    // The gaps lie between glyphs, none after the last.
    const qsizetype gaps = std::clamp<qsizetype>(end - m_range.location, 0, std::max<qsizetype>(0, glyphCount() - 1));
    // In the three-glyph example, index 1 gives 10 + 10 = 20, and the end gives 30 + 2 * 10 = 50.
    return x + gap() * qreal(gaps);
}

std::unique_ptr<TextLine> FixedMetricTextLine::justified(qreal width) const
{
    return std::make_unique<FixedMetricTextLine>(m_source, m_range, width);
}

void FixedMetricTextLine::draw(QPainter& painter, const QPointF& baselineOrigin) const
{
    const qreal spacing = gap();
    qreal x = baselineOrigin.x();
    for (qsizetype i = m_range.location; i < m_range.end(); ++i) {
        const QChar character = m_source->text().at(i);
        const qreal em = FixedMetricTextBackend::em(*m_source, i);
        const qreal advance = FixedMetricTextBackend::advance(*m_source, i);
        // White space, line feed included, advances without painting. Every other character fills
        // a box from ascent above the baseline to descent below it, in the foreground colour or
        // black.
        if (!character.isSpace()) {
            const TextAttributes* attributes = m_source->attributesAt(i);
            const QColor color = attributes && attributes->foregroundColor ? *attributes->foregroundColor : Qt::black;
            painter.fillRect(QRectF(x, baselineOrigin.y() - em * FixedMetricTextBackend::ascentRatio, advance, em), color);
        }
        x += advance + spacing;
    }
}

} // namespace moxsdk
