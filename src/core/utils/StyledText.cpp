/*
 * Builds an AttributedString with one font and colour, then sets its line spacing and its letter
 * spacing; wordSpaceing becomes the letter spacing.
 */
#include "ReaderMoxSDK/core/utils/StyledText.h"

namespace moxsdk {

AttributedString attributedString(
    const QString& text, const QFont& font, const QColor& textColor, qreal lineSpaceing, qreal wordSpaceing)
{
    AttributedString attributed(text, font, textColor);
    attributed.setLineSpacing(lineSpaceing);
    attributed.setLetterSpacing(wordSpaceing);
    return attributed;
}

} // namespace moxsdk
