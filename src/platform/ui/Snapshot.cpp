#include "ReaderMoxSDK/platform/ui/Snapshot.h"

#include "ReaderMoxSDK/platform/ui/ScreenMetrics.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QWidget>

namespace moxsdk {

QImage Snapshot::render(QWidget* widget)
{
    if (!widget || widget->size().isEmpty())
        return {};
    const qreal scale = ScreenMetrics::current().scale;
    // At the widget's own scale, grab(): rendering into an image of our own
    // puts children with a graphics effect (faded footers) at twice their
    // offset.
    if (qFuzzyCompare(widget->devicePixelRatioF(), scale))
        return widget->grab().toImage();
    QImage image(widget->size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    widget->render(&painter);
    return image;
}

bool Snapshot::savePng(QWidget* widget, const QString& path)
{
    const QImage image = render(widget);
    if (image.isNull() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    return image.save(path, "PNG");
}

} // namespace moxsdk
