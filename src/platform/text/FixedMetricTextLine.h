#pragma once

#include "ReaderMoxSDK/platform/text/AttributedText.h"
#include "ReaderMoxSDK/platform/text/TextLine.h"

#include <optional>

namespace moxsdk {

// A line of the fixed-metric layout. A justified line spreads the gaps
// between its glyphs evenly so that the last glyph ends at the given width.
class FixedMetricTextLine final : public TextLine {
public:
    FixedMetricTextLine(std::shared_ptr<const AttributedText> source, TextRange range,
        std::optional<qreal> justifiedWidth);

    TextRange range() const override { return m_range; }
    qreal height() const override;
    qreal descent() const override;
    qreal typographicWidth() const override;
    qreal offsetForIndex(qsizetype index) const override;
    std::unique_ptr<TextLine> justified(qreal width) const override;
    void draw(QPainter& painter, const QPointF& baselineOrigin) const override;

private:
    qreal largestEm() const;
    qsizetype glyphCount() const;
    qreal naturalWidth() const;
    // Extra space after each glyph but the last.
    qreal gap() const;

    std::shared_ptr<const AttributedText> m_source;
    TextRange m_range;
    std::optional<qreal> m_justifiedWidth;
};

} // namespace moxsdk
