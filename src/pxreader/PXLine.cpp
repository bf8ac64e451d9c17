/*
 * Holds one laid-out line and builds from it the styled text, and when asked the drawable line,
 * used to render it.
 */
#include "ReaderMoxSDK/pxreader/PXLine.h"

#include "ReaderMoxSDK/pxreader/PXReaderConfig.h"

#include "ReaderMoxSDK/platform/text/TextLayoutBackend.h"

namespace moxsdk {

PXLine::PXLine(qreal height, PXLineType lineType)
    : lineType(lineType)
    , height(height)
    , style(std::make_shared<ParagraphStyle>())
{
}

PXLine::PXLine(TextRange range, const QString& text, qreal height, qreal lineDescent, qreal lineGlyphPathWidth,
    qreal paragraphPrefixStartWidth, PXLineEndType endType, std::shared_ptr<const ParagraphStyle> style,
    PXLineType lineType)
    : lineType(lineType)
    , endType(endType)
    , height(height)
    , textRange(range)
    , text(text)
    , style(std::move(style))
    , lineDescent(lineDescent)
    , lineGlyphPathWidth(lineGlyphPathWidth)
    , paragraphPrefixStartWidth(paragraphPrefixStartWidth)
{
}

PXLine::Drawing PXLine::attributedString(const PXReaderConfig* config, bool needLine,
    const TextLayoutBackend& backend) const
{
    Drawing drawing;
    if (!text || !config)
        return drawing;
    // The line type picks the base style from the configuration; extra attributes are laid over it
    // in order, each on its own range.
    AttributedText styled(*text, config->styleFor(lineType).attributes());
    for (const auto& [attributes, range] : extraAttributes)
        styled.addAttributes(attributes, range);
    if (needLine) {
        drawing.line = backend.makeLine(styled);
        if (drawing.line && endType == PXLineEndType::line) {
            // Only a line that breaks mid-paragraph is justified, to the frame's width; if
            // justifying yields nothing, the plain line stays.
            if (auto justified = drawing.line->justified(frame.width()))
                drawing.line = std::move(justified);
        }
    }
    drawing.text = std::move(styled);
    return drawing;
}

} // namespace moxsdk
