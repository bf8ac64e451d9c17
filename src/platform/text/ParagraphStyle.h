#pragma once

#include <QtGlobal>

namespace moxsdk {

// How a paragraph is set: spacings, alignment and line breaking. Layout
// objects share one style object, so a change reaches every text that uses it.
class ParagraphStyle {
public:
    enum class Alignment { natural, justified };
    enum class WritingDirection { natural, leftToRight };
    enum class LineBreakMode { byWordWrapping };

    qreal firstLineHeadIndent = 0;
    qreal minimumLineHeight = 0;
    qreal lineSpacing = 0;
    qreal paragraphSpacing = 0;
    Alignment alignment = Alignment::natural;
    WritingDirection baseWritingDirection = WritingDirection::natural;
    LineBreakMode lineBreakMode = LineBreakMode::byWordWrapping;
};

} // namespace moxsdk
