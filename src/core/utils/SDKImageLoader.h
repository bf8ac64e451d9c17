#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

namespace moxsdk {

// The kit's resource bundle of images: our own drawings, one SVG per name in
// resources/images, drawn sharp for the screen's scale.
class SDKImageLoader {
public:
    // At the image's own size. A null pixmap when the kit has no image of that name.
    static QPixmap image(const QString& name);
    // Fitted into `size` points, keeping its proportions (its own size when
    // `size` is empty), for `devicePixelRatio` (the screen's scale when 0).
    static QPixmap image(const QString& name, QSize size, qreal devicePixelRatio = 0);
    // Every name the bundle holds.
    static QStringList names();
};

} // namespace moxsdk
