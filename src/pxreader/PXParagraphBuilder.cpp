/*
 * Splits each page's content lines into paragraph parts and numbers them across all pages, so a
 * paragraph that runs past a page bottom keeps its index on the next page. A first pass builds the
 * parts and adds each part's text to its paragraph's total, in page order. A second pass gives
 * every part that total, which is complete only once every page has been seen.
 */
#include "ReaderMoxSDK/pxreader/PXParagraphBuilder.h"

#include <QHash>

namespace moxsdk {

namespace {

// Callers pass at least one line, because first() and last() need one. The frame spans the full
// text width, from the first line's top down to the last line's bottom.
PXReaderParagraphInfoPtr makePart(QList<PXLinePtr> lines, int paragraphIndex, qreal textWidth)
{
    auto part = std::make_shared<PXReaderParagraphInfo>();
    const qreal top = lines.first()->frame.top();
    part->frame = QRectF(0, top, textWidth, lines.last()->frame.bottom() - top);
    part->lines = std::move(lines);
    part->paragraphIndex = paragraphIndex;
    return part;
}

} // namespace

void PXParagraphBuilder::build(const PXReaderSegmentList& pages, qreal textWidth)
{
    int paragraphIndex = 0;
    QHash<int, QString> fullTexts;
    for (const PXReaderSegmentPtr& page : pages) {
        QList<PXReaderParagraphInfoPtr> parts;
        QList<PXLinePtr> current;
        for (const PXLinePtr& line : page->lines) {
            // Empty paragraphs take room but are no paragraph.
            if (line->lineType != PXLineType::content || line->textRange.length == 0
                || line->text == QStringLiteral("\n"))
                continue;
            current.append(line);
            const bool endsParagraph = line->endType == PXLineEndType::paragraph;
            // A part also closes at the page's last line, but the index only moves on at a
            // paragraph end, so the next page's first part carries the same index.
            if (endsParagraph || line == page->lines.last()) {
                parts.append(makePart(std::move(current), paragraphIndex, textWidth));
                current.clear();
                fullTexts[paragraphIndex] += parts.last()->contentText();
                if (endsParagraph)
                    ++paragraphIndex;
            }
        }
        page->paragraphInfos = std::move(parts);
    }
    for (const PXReaderSegmentPtr& page : pages) {
        for (const PXReaderParagraphInfoPtr& part : page->paragraphInfos)
            part->contextFullText = fullTexts.value(part->paragraphIndex);
    }
}

} // namespace moxsdk
