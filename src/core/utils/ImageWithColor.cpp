/*
 * Tints an image by drawing it onto a transparent pixmap, then filling in SourceIn mode. The
 * colour lands only where the image has alpha, weighted by that alpha.
 */
#include "ReaderMoxSDK/core/utils/ImageWithColor.h"

#include <QPainter>

namespace moxsdk {

QPixmap imageWithColor(const QPixmap& image, const QColor& color)
{
    if (image.isNull())
        return image;
    QPixmap tinted(image.size());
    tinted.setDevicePixelRatio(image.devicePixelRatio());
    tinted.fill(Qt::transparent);
    QPainter painter(&tinted);
    painter.drawPixmap(0, 0, image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // The painter on a pixmap with a device pixel ratio works in device-independent units, so this
    // rect covers the image exactly.
    painter.fillRect(QRectF(QPointF(0, 0), image.deviceIndependentSize()), color);
    return tinted;
}

} // namespace moxsdk
