#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

namespace moxsdk {

// Named images compiled into Qt resources. "<folder>/<name>.svg" is drawn
// sharp at the asked size and scale; otherwise "<folder>/<name>@2x.png" for
// the screen's scale when there is one, else "<folder>/<name>.png".
class ResourceImages {
public:
    // At the image's own size, for the screen's scale. A null pixmap when the
    // folder holds no image of that name.
    static QPixmap named(const QString& folder, const QString& name);
    // Fitted into `size` points keeping its proportions, centred (its own
    // size when `size` is empty), drawn for `devicePixelRatio` (the screen's
    // scale when 0). A PNG is scaled, an SVG drawn afresh.
    static QPixmap named(const QString& folder, const QString& name, QSize size, qreal devicePixelRatio = 0);
    // The names of the images the folder holds, sorted, each once.
    static QStringList names(const QString& folder);
};

} // namespace moxsdk
