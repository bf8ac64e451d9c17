#pragma once

#include <QFont>

namespace moxsdk {

// The family the kit's text is set in.
QString kitFontFamily();

// The kit's face at the platform's default size: what the kit's own windows,
// widgets and text take where they set no font of their own. The application
// font is the host's and is left as the host set it. Made on first use, which
// must be on the main thread (PlatformUI::initialize() makes it).
QFont kitFont();

// The kit's text face at a size in points. Layout works in points, so the
// size is set in the layout's units (pixels), independent of screen density.
// The size is kept within 1 to kLargestFontSize pixels.
QFont systemFont(qreal pointSize);

// Font engines keep pixel sizes in 16 bits.
inline constexpr int kLargestFontSize = 0xffff;

} // namespace moxsdk
