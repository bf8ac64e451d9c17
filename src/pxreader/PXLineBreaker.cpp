/*
 * Lays a chapter out as one list of lines. The two titles and the body are joined into one
 * attributed text, broken once at the page text width, then split back into parts by character
 * range. Each part that has lines gets a spacer of its configured spacing in front.
 */
#include "ReaderMoxSDK/pxreader/PXLineBreaker.h"

#include "ReaderMoxSDK/platform/text/TextLayoutBackend.h"

namespace moxsdk {

namespace {

struct Part {
    TextRange range;
    PXLineType lineType;
    // Refers to the configuration's style, so a Part must not outlive the config.
    const QHParagraphStyle& style;
    qreal spaceBefore;
};

PXLinePtr convert(const TextLine& line, const QString& plain, bool lastOfPart, const Part& part,
    const QString& paragraphPrefix)
{
    const TextRange range = line.range();
    const QString text = plain.mid(range.location, range.length);
    // Chapter index just past the paragraph prefix when the line starts with it; otherwise 0.
    const qsizetype prefixEnd = text.startsWith(paragraphPrefix) ? range.location + paragraphPrefix.size() : 0;
    // The last line of a part ends a paragraph even without a line feed.
    const bool endsParagraph = lastOfPart || text.endsWith(QLatin1Char('\n'));
    return std::make_shared<PXLine>(range, text, line.height(), line.descent(), line.typographicWidth(),
        line.offsetForIndex(prefixEnd), endsParagraph ? PXLineEndType::paragraph : PXLineEndType::line,
        part.style.style, part.lineType);
}

} // namespace

QList<PXLinePtr> PXLineBreaker::createLines(const PXReaderData& data, const PXReaderConfig& config,
    const TextLayoutBackend& backend)
{
    AttributedText chapter;
    chapter.append(data.firstTitle, config.firstTitle.attributes());
    chapter.append(data.secondTitle, config.secondTitle.attributes());
    chapter.append(data.mainBody, config.mainBody.attributes());
    const auto textLines = backend.breakLines(chapter, config.textSize.width());

    const qsizetype firstLength = data.firstTitle.size();
    const qsizetype secondLength = data.secondTitle.size();
    const Part parts[] = {
        { { 0, firstLength }, PXLineType::firstTitle, config.firstTitle, config.spaceBeforeFirstTitle },
        { { firstLength, secondLength }, PXLineType::secondTitle, config.secondTitle,
            config.spaceBetweenFirstTitleAndSecondTitle },
        { { firstLength + secondLength, data.mainBody.size() }, PXLineType::content, config.mainBody,
            config.spaceBetweenSecondTitleAndMainBody },
    };

    QList<PXLinePtr> lines;
    // Room for one spacer per part.
    lines.reserve(qsizetype(textLines.size()) + 3);
    // Carried over between parts, so each text line is looked at once. With titles of 3 and 5
    // characters, the parts span 0..3, 3..8 and 8 onwards.
    size_t next = 0;
    for (const Part& part : parts) {
        // A line that runs on from one part into the next belongs to neither.
        std::vector<const TextLine*> inside;
        for (; next < textLines.size(); ++next) {
            const TextRange range = textLines[next]->range();
            if (range.location >= part.range.end())
                break;
            if (range.location >= part.range.location && range.end() <= part.range.end())
                inside.push_back(textLines[next].get());
        }
        if (inside.empty())
            continue;
        lines.append(std::make_shared<PXLine>(part.spaceBefore, PXLineType::space));
        for (size_t i = 0; i < inside.size(); ++i)
            lines.append(convert(*inside[i], chapter.text(), i + 1 == inside.size(), part, config.paragraphPrefix));
    }
    return lines;
}

} // namespace moxsdk
