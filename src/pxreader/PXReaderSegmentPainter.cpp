/*
 * Draws a page's lines with the text layout backend, either onto a given painter or into a new
 * bitmap scaled from page points to pixels.
 */
#include "ReaderMoxSDK/pxreader/PXReaderSegmentPainter.h"

#include "ReaderMoxSDK/pxreader/PXReaderConfig.h"

#include "ReaderMoxSDK/platform/text/TextLayoutBackend.h"

#include <QPainter>

namespace moxsdk {

void PXReaderSegmentPainter::draw(const PXReaderSegment& segment, const PXReaderConfig& config, QPainter& painter,
    const TextLayoutBackend& backend, const BeforeLine& beforeLine)
{
    for (const PXLinePtr& line : segment.lines) {
        const PXLine::Drawing drawing = line->attributedString(&config, true, backend);
        // Lines with nothing to draw are skipped and never reach beforeLine.
        if (!drawing.line)
            continue;
        if (beforeLine)
            beforeLine(*line);
        const QRectF& frame = line->frame;
        // The frame's bottom minus the line's descent gives the baseline.
        drawing.line->draw(painter, QPointF(frame.x(), frame.bottom() - line->lineDescent));
    }
}

QImage PXReaderSegmentPainter::image(const PXReaderSegment& segment, const PXReaderConfig& config, qreal scale,
    const TextLayoutBackend& backend)
{
    // Example: a 375 by 667 page at scale 2 gives a 750 by 1334 bitmap. An empty size gives a null
    // image.
    const QSize pixels = (segment.size * scale).toSize();
    if (pixels.isEmpty())
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scaling the painter lets draw keep working in page points.
    painter.scale(scale, scale);
    draw(segment, config, painter, backend);
    return image;
}

} // namespace moxsdk
