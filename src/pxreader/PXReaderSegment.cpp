/*
 * Gives a page's joined text and its free area, and lays extra attributes over it. An attribute
 * range is given in offsets of the page text and mapped onto each line's own offsets.
 */
#include "ReaderMoxSDK/pxreader/PXReaderSegment.h"

#include "ReaderMoxSDK/pxreader/PXReaderConfig.h"

#include <algorithm>

namespace moxsdk {

PXReaderSegment::PXReaderSegment(int index, const std::shared_ptr<PXReaderConfig>& config,
    std::optional<PXReaderPlaceholderList> placeholders)
    : index(index)
    , config(config)
    , size(config ? config->textSize : QSizeF())
    , placeholders(std::move(placeholders))
{
}

QString PXReaderSegment::contentText() const
{
    QString joined;
    for (const PXLinePtr& line : lines)
        joined += line->text.value_or(QString());
    return joined;
}

QRectF PXReaderSegment::spaceFrame() const
{
    // With no lines, the free area is the whole page.
    const qreal bottom = lines.isEmpty() ? 0 : lines.last()->frame.bottom();
    return QRectF(0, bottom, size.width(), size.height() - bottom);
}

PXReaderSegment& PXReaderSegment::removeExtraAttributes()
{
    for (const PXLinePtr& line : lines)
        line->extraAttributes.clear();
    return *this;
}

PXReaderSegment& PXReaderSegment::appendagesAttributes(const TextAttributes& attributes, TextRange range)
{
    qsizetype lineStart = 0;
    qsizetype covered = 0;
    for (const PXLinePtr& line : lines) {
        const qsizetype length = line->textRange.length;
        // Lines that only touch the range take an empty entry, which draws
        // as nothing.
        if (line->text && lineStart + length >= range.location && range.end() >= lineStart) {
            // Example: for range 5 with length 10 over two lines of length 8, the first line gets
            // offset 5 and takes min(10, 3) = 3. The second line starts at 8, gets offset 0 and
            // takes min(7, 8) = 7.
            const qsizetype location = std::max<qsizetype>(0, range.location - lineStart);
            const qsizetype taken = std::min(range.length - covered, length - location);
            line->extraAttributes.append({ attributes, { location, taken } });
            covered += taken;
        }
        // Every line's textRange length moves the running start on, whether or not the line took
        // an entry.
        lineStart += length;
    }
    return *this;
}

} // namespace moxsdk
