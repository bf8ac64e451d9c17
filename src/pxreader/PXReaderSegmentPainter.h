#pragma once

#include "ReaderMoxSDK/pxreader/PXReaderSegment.h"

#include <QImage>

#include <functional>

class QPainter;

namespace moxsdk {

class TextLayoutBackend;

// Draws a page's lines: each at its frame, on its baseline, justified to
// the page width unless it ends a paragraph. Safe on any thread when the
// page and the configuration are not changed meanwhile.
class PXReaderSegmentPainter {
public:
    // Runs before a line's text is drawn, for what goes under it.
    using BeforeLine = std::function<void(const PXLine& line)>;

    // The painter's origin is the top-left corner of the text area.
    static void draw(const PXReaderSegment& segment, const PXReaderConfig& config, QPainter& painter,
        const TextLayoutBackend& backend, const BeforeLine& beforeLine = {});
    // The page on a transparent bitmap of its size times `scale`.
    static QImage image(const PXReaderSegment& segment, const PXReaderConfig& config, qreal scale,
        const TextLayoutBackend& backend);
};

} // namespace moxsdk
