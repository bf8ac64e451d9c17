#pragma once

#include <QPixmap>
#include <QString>

// The kit's resource bundle of images.
class SDKImageLoader {
public:
    // A null pixmap when the kit has no image of that name.
    static QPixmap image(const QString& name);
};
