#pragma once

#include "ReaderMoxSDK/platform/ui/views/AttributedString.h"

namespace moxsdk {

// The whole text in one font and colour, with a paragraph line spacing and
// extra space between characters (both in points).
AttributedString attributedString(
    const QString& text, const QFont& font, const QColor& textColor, qreal lineSpaceing, qreal wordSpaceing);

} // namespace moxsdk
