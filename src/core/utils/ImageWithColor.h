#pragma once

#include <QColor>
#include <QPixmap>

namespace moxsdk {

// The image's shape (its opaque parts) filled with one colour, at the same
// size and scale. A null image comes back unchanged.
QPixmap imageWithColor(const QPixmap& image, const QColor& color);

} // namespace moxsdk
