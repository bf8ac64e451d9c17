#pragma once

#include "ReaderMoxSDK/pxreader/PXLineType.h"

#include "ReaderMoxSDK/platform/text/AttributedText.h"
#include "ReaderMoxSDK/platform/text/ParagraphStyle.h"
#include "ReaderMoxSDK/platform/text/TextLine.h"
#include "ReaderMoxSDK/platform/text/TextRange.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

namespace moxsdk {

class PXReaderConfig;
class TextLayoutBackend;

// One laid-out line of a chapter, or a spacer. Lines are shared between a
// page and its paragraph parts and are told apart by identity.
class PXLine {
public:
    // What a line is drawn from: its styled text and, when asked, the line
    // made from it.
    struct Drawing {
        std::optional<AttributedText> text;
        std::unique_ptr<TextLine> line;
    };

    // A spacer or other bare line.
    PXLine(qreal height, PXLineType lineType);
    // A text line.
    PXLine(TextRange range, const QString& text, qreal height, qreal lineDescent, qreal lineGlyphPathWidth,
        qreal paragraphPrefixStartWidth, PXLineEndType endType, std::shared_ptr<const ParagraphStyle> style,
        PXLineType lineType);

    PXLineType lineType = PXLineType::none;
    PXLineEndType endType = PXLineEndType::none;
    // Optical height of a text line; the height of a spacer.
    qreal height = 0;
    TextRange textRange;
    // A paragraph's last line includes its line feed; none for spacers.
    std::optional<QString> text;
    // Laid over the line's style; ranges are relative to the start of `text`.
    QList<std::pair<TextAttributes, TextRange>> extraAttributes;
    bool isSelected = false;
    // The style of the line's part; its spacings drive pagination.
    std::shared_ptr<const ParagraphStyle> style;
    qreal lineDescent = 0;
    qreal lineGlyphPathWidth = 0;
    // Where the text after the paragraph prefix begins within the line.
    qreal paragraphPrefixStartWidth = 0;
    // On its page: x 0, y its top, the page's width, its height.
    QRectF frame;

    // Nothing without text or configuration. Lines that break inside a
    // paragraph come justified to the frame's width.
    Drawing attributedString(const PXReaderConfig* config, bool needLine, const TextLayoutBackend& backend) const;
};

using PXLinePtr = std::shared_ptr<PXLine>;

} // namespace moxsdk
