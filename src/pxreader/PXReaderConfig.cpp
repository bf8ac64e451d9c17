/*
 * Sets the reader configuration's defaults, makes the copy that layout works on, and picks a style
 * by line kind.
 */
#include "ReaderMoxSDK/pxreader/PXReaderConfig.h"

#include "ReaderMoxSDK/platform/text/SystemFont.h"
#include "ReaderMoxSDK/platform/ui/ScreenMetrics.h"

namespace moxsdk {

namespace {

QHParagraphStyle makeStyle(qreal lineSpacing, qreal paragraphSpacing, qreal fontSize)
{
    QHParagraphStyle style;
    style.style->lineSpacing = lineSpacing;
    style.style->paragraphSpacing = paragraphSpacing;
    style.font = systemFont(fontSize);
    return style;
}

} // namespace

// Each style is given as line spacing, paragraph spacing and font size; the body, for example,
// uses 10, 20 and 15.
PXReaderConfig::PXReaderConfig()
    // The kit's screen, which its windows and page views take, not the
    // desktop's monitor.
    : textSize(ScreenMetrics::current().size)
    , firstTitle(makeStyle(10, 22, 22))
    , secondTitle(makeStyle(10, 20, 20))
    , mainBody(makeStyle(10, 20, 15))
{
}

std::shared_ptr<const PXReaderConfig> PXReaderConfig::snapshot() const
{
    auto copy = std::make_shared<PXReaderConfig>(*this);
    // Detaching after the member-wise copy keeps later edits to this configuration's styles out of
    // the snapshot.
    copy->firstTitle = firstTitle.detached();
    copy->secondTitle = secondTitle.detached();
    copy->mainBody = mainBody.detached();
    return copy;
}

// Any kind other than the two title kinds, including spacers and content, gets the body style.
const QHParagraphStyle& PXReaderConfig::styleFor(PXLineType lineType) const
{
    switch (lineType) {
    case PXLineType::firstTitle:
        return firstTitle;
    case PXLineType::secondTitle:
        return secondTitle;
    default:
        return mainBody;
    }
}

} // namespace moxsdk
