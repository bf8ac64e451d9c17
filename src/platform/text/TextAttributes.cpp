/*
 * Layers one attribute set over another: each entry the upper set sets replaces the lower one's,
 * and unset entries keep it.
 */
#include "ReaderMoxSDK/platform/text/TextAttributes.h"

namespace moxsdk {

void TextAttributes::overlay(const TextAttributes& above)
{
    if (above.font)
        font = above.font;
    if (above.paragraphStyle)
        paragraphStyle = above.paragraphStyle;
    if (above.foregroundColor)
        foregroundColor = above.foregroundColor;
}

} // namespace moxsdk
