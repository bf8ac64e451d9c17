#include "ResourceImages.h"

#include "ScreenMetrics.h"

#include <QFile>

QPixmap ResourceImages::named(const QString& folder, const QString& name)
{
    if (name.isEmpty())
        return {};
    const QString base = folder + QLatin1Char('/') + name;
    const QString scaled = base + QStringLiteral("@2x.png");
    if (ScreenMetrics::current().scale >= 2 && QFile::exists(scaled)) {
        QPixmap pixmap(scaled);
        pixmap.setDevicePixelRatio(2);
        return pixmap;
    }
    return QPixmap(base + QStringLiteral(".png"));
}
