#pragma once

#include "ReaderMoxSDK/platform/text/QtTextBackend.h"

namespace moxsdk {

// One line of a QTextLayout. `indexOffset` maps the layout's indexes to
// those of the text the line was first cut from.
class QtTextLine final : public TextLine {
public:
    QtTextLine(std::shared_ptr<const QtLaidOutText> laidOut, int lineIndex, qsizetype indexOffset);

    TextRange range() const override;
    qreal height() const override;
    qreal descent() const override;
    qreal typographicWidth() const override;
    qreal offsetForIndex(qsizetype index) const override;
    std::unique_ptr<TextLine> justified(qreal width) const override;
    void draw(QPainter& painter, const QPointF& baselineOrigin) const override;

private:
    std::shared_ptr<const QtLaidOutText> m_laidOut;
    QTextLine m_line;
    qsizetype m_indexOffset;
};

} // namespace moxsdk
