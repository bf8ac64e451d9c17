#pragma once

#include <QPixmap>
#include <QString>

// Named images compiled into Qt resources: "<folder>/<name>@2x.png" for the
// screen's scale when there is one, else "<folder>/<name>.png".
class ResourceImages {
public:
    // A null pixmap when the folder holds no image of that name.
    static QPixmap named(const QString& folder, const QString& name);
};
