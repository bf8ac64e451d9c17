#pragma once

#include "ReaderMoxSDK/pxreader/PXLine.h"
#include "ReaderMoxSDK/pxreader/PXReaderParagraphInfo.h"
#include "ReaderMoxSDK/pxreader/PXReaderPlaceholder.h"

#include <QSizeF>

#include <memory>
#include <optional>

namespace moxsdk {

class PXReaderConfig;

// One laid-out page. Complete once handed to the main thread: from then on
// only selection, extra attributes, the configuration and the placeholders'
// page views change, all on the main thread.
class PXReaderSegment {
public:
    // The size is the configuration's text size, or zero without one.
    PXReaderSegment(int index, const std::shared_ptr<PXReaderConfig>& config,
        std::optional<PXReaderPlaceholderList> placeholders);

    int index = 0;
    // All lines, top to bottom, spacers included.
    QList<PXLinePtr> lines;
    // The configuration the page is drawn with.
    std::weak_ptr<PXReaderConfig> config;
    QList<PXReaderParagraphInfoPtr> paragraphInfos;
    QSizeF size;
    // The chapter text the page shows.
    TextRange range;
    std::optional<PXReaderPlaceholderList> placeholders;

    QString contentText() const;
    // The free area below the last line.
    QRectF spaceFrame() const;

    PXReaderSegment& removeExtraAttributes();
    // Lays attributes over a range of `contentText()`.
    PXReaderSegment& appendagesAttributes(const TextAttributes& attributes, TextRange range);
};

using PXReaderSegmentPtr = std::shared_ptr<PXReaderSegment>;
using PXReaderSegmentList = QList<PXReaderSegmentPtr>;

} // namespace moxsdk
