#pragma once

#include <QFont>

namespace moxsdk {

// The kit's text face at a size in points. Layout works in points, so the
// size is set in the layout's units (pixels), independent of screen density.
// The size is kept within 1 to kLargestFontSize pixels.
QFont systemFont(qreal pointSize);

// Font engines keep pixel sizes in 16 bits.
inline constexpr int kLargestFontSize = 0xffff;

} // namespace moxsdk
