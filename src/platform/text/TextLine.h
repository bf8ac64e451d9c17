#pragma once

#include "ReaderMoxSDK/platform/text/TextRange.h"

#include <QPointF>

#include <memory>

class QPainter;

namespace moxsdk {

// One laid-out line of an attributed text. Positions are in the units of
// the fonts' sizes; string indexes count UTF-16 code units of the whole text
// the line was laid out from.
class TextLine {
public:
    virtual ~TextLine() = default;

    virtual TextRange range() const = 0;
    // Height of the line's optical bounds: ascent plus descent, no leading.
    virtual qreal height() const = 0;
    virtual qreal descent() const = 0;
    virtual qreal typographicWidth() const = 0;
    // Horizontal offset of a string index; indexes outside the line are
    // taken as its nearest end.
    virtual qreal offsetForIndex(qsizetype index) const = 0;
    // A copy spread so that it fills `width`; nullptr when it cannot be made.
    virtual std::unique_ptr<TextLine> justified(qreal width) const = 0;
    // Draws the line with its left end and baseline at `baselineOrigin`.
    virtual void draw(QPainter& painter, const QPointF& baselineOrigin) const = 0;
};

} // namespace moxsdk
