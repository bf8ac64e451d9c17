/*
 * Breaks text into fixed-metric lines greedily, using em and advance, which FixedMetricTextLine
 * also calls to measure and draw. Every line shares one copy of the source.
 */
#include "ReaderMoxSDK/platform/text/FixedMetricTextBackend.h"

#include "ReaderMoxSDK/platform/text/FixedMetricTextLine.h"

namespace moxsdk {

qreal FixedMetricTextBackend::em(const AttributedText& text, qsizetype position)
{
    const TextAttributes* attributes = text.attributesAt(position);
    if (!attributes || !attributes->font)
        return 0;
    const QFont& font = *attributes->font;
    // A font set in pixels uses its pixel size, otherwise its point size; no attributes or no font
    // gives 0.
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
}

qreal FixedMetricTextBackend::advance(const AttributedText& text, qsizetype position)
{
    return text.text().at(position) == QLatin1Char('\n') ? 0 : em(text, position);
}

std::vector<std::unique_ptr<TextLine>> FixedMetricTextBackend::breakLines(const AttributedText& text, qreal width) const
{
    std::vector<std::unique_ptr<TextLine>> lines;
    auto source = std::make_shared<const AttributedText>(text);
    const QString& plain = text.text();
    qsizetype position = 0;
    while (position < plain.size()) {
        const qsizetype start = position;
        qreal lineWidth = 0;
        while (position < plain.size()) {
            if (plain.at(position) == QLatin1Char('\n')) {
                // The line feed ends its line and belongs to it.
                ++position;
                break;
            }
            const qreal glyph = advance(text, position);
            // The first character of a line always fits, so a width below one em still moves on.
            // With width 25 and em 10, "abcd\nxy" gives "ab", "cd\n" and "xy".
            if (position > start && lineWidth + glyph > width)
                break;
            lineWidth += glyph;
            ++position;
        }
        lines.push_back(std::make_unique<FixedMetricTextLine>(source, TextRange { start, position - start }, std::nullopt));
    }
    return lines;
}

std::unique_ptr<TextLine> FixedMetricTextBackend::makeLine(const AttributedText& text) const
{
    if (text.length() == 0)
        return nullptr;
    const qsizetype lineEnd = text.text().indexOf(QLatin1Char('\n'));
    // The line runs up to and including the first line feed, with no width limit.
    const qsizetype length = lineEnd < 0 ? text.length() : lineEnd + 1;
    return std::make_unique<FixedMetricTextLine>(std::make_shared<const AttributedText>(text),
        TextRange { 0, length }, std::nullopt);
}

} // namespace moxsdk
