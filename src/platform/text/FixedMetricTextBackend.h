#pragma once

#include "ReaderMoxSDK/platform/text/TextLayoutBackend.h"

namespace moxsdk {

// A layout with made-up metrics for exact tests: every character is one em
// wide (a line feed none), ascent and descent are fixed parts of the em, and
// lines break at any character. The em is the font's pixel size.
class FixedMetricTextBackend final : public TextLayoutBackend {
public:
    static constexpr qreal ascentRatio = 0.8;
    static constexpr qreal descentRatio = 0.2;

    std::vector<std::unique_ptr<TextLine>> breakLines(const AttributedText& text, qreal width) const override;
    std::unique_ptr<TextLine> makeLine(const AttributedText& text) const override;

    static qreal em(const AttributedText& text, qsizetype position);
    static qreal advance(const AttributedText& text, qsizetype position);
};

} // namespace moxsdk
