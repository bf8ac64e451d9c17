/*
 * Resolves a named image inside a folder. An SVG, when present, is rendered into a transparent
 * pixmap at the asked point size and scale, and cached in QPixmapCache under path, size and scale.
 * Otherwise a PNG is loaded, preferring the @2x file when the kit's scale is 2 or more, and
 * redrawn centred into the asked size. Both paths keep the image's aspect ratio. names() lists
 * base names with the extension and scale suffix stripped.
 */
#include "ReaderMoxSDK/platform/ui/ResourceImages.h"

#include "ReaderMoxSDK/platform/ui/ScreenMetrics.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace moxsdk {

namespace {

qreal screenScale()
{
    // A real screen may be denser than the phone the kit stands for.
    const qreal device = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // The larger of the kit's logical scale and the real device ratio: kit 2.0 on a 3.0 display
    // gives 3.0.
    return std::max(ScreenMetrics::current().scale, device);
}

QPixmap drawnSvg(const QString& path, QSize size, qreal scale)
{
    // Size and scale are part of the key, so one SVG at another size or scale is rendered and
    // cached separately.
    const QString key = QStringLiteral("ResourceImages:%1:%2x%3@%4")
                            .arg(path)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(scale);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    const QSize own = renderer.defaultSize();
    // An empty size falls back to the SVG's own size; an SVG with no own size then yields a null
    // pixmap.
    const QSize points = size.isEmpty() ? own : size;
    if (points.isEmpty())
        return {};
    // Example: 24.5 points at scale 2 rounds up to 49 pixels; 24×24 at scale 3 gives 72×72.
    pixmap = QPixmap(QSize(std::ceil(points.width() * scale), std::ceil(points.height() * scale)));
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Example: a 100×50 SVG fitted into 24×24 becomes 24×12, drawn at y 6 so it sits centred.
    const QSizeF fitted = QSizeF(own).scaled(QSizeF(points), Qt::KeepAspectRatio);
    renderer.render(&painter,
        QRectF(QPointF((points.width() - fitted.width()) / 2, (points.height() - fitted.height()) / 2), fitted));
    painter.end();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QPixmap loadedPng(const QString& base)
{
    const QString scaled = base + QStringLiteral("@2x.png");
    // Chosen by the kit's scale, not the requested ratio; ratio 2 makes the @2x pixels count as
    // half-size points.
    if (ScreenMetrics::current().scale >= 2 && QFile::exists(scaled)) {
        QPixmap pixmap(scaled);
        pixmap.setDevicePixelRatio(2);
        return pixmap;
    }
    return QPixmap(base + QStringLiteral(".png"));
}

QPixmap fittedPng(const QPixmap& png, QSize size, qreal scale)
{
    // Without a size the PNG comes back as loaded; a missing file stays a null pixmap.
    if (png.isNull() || size.isEmpty())
        return png;
    const QSize pixels(std::ceil(size.width() * scale), std::ceil(size.height() * scale));
    QPixmap pixmap(pixels);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // deviceIndependentSize divides by the pixmap's ratio, so a 48×48 @2x file counts as 24×24
    // points.
    const QSizeF fitted = png.deviceIndependentSize().scaled(QSizeF(size), Qt::KeepAspectRatio);
    painter.drawPixmap(
        QRectF(QPointF((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2), fitted), png,
        QRectF(png.rect()));
    return pixmap;
}

} // namespace

QPixmap ResourceImages::named(const QString& folder, const QString& name)
{
    return named(folder, name, QSize());
}

QPixmap ResourceImages::named(const QString& folder, const QString& name, QSize size, qreal devicePixelRatio)
{
    // A name is one file name, never a path out of the folder.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return {};
    // A ratio of zero or below means the screen's scale.
    const qreal scale = devicePixelRatio > 0 ? devicePixelRatio : screenScale();
    const QString base = folder + QLatin1Char('/') + name;
    const QString svg = base + QStringLiteral(".svg");
    // An SVG wins over PNGs of the same name.
    if (QFile::exists(svg))
        return drawnSvg(svg, size, scale);
    return fittedPng(loadedPng(base), size, scale);
}

QStringList ResourceImages::names(const QString& folder)
{
    QStringList names;
    const QStringList files = QDir(folder).entryList({ QStringLiteral("*.svg"), QStringLiteral("*.png") }, QDir::Files);
    for (const QString& file : files) {
        QString name = file.chopped(4);
        if (name.endsWith(QStringLiteral("@2x")) || name.endsWith(QStringLiteral("@3x")))
            name.chop(3);
        names.append(name);
    }
    names.sort();
    names.removeDuplicates();
    return names;
}

} // namespace moxsdk
