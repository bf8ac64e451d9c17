#include "ReaderMoxSDK/platform/text/SystemFont.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace moxsdk {

QFont systemFont(qreal pointSize)
{
    // Named first: with the default family, Chinese comes from fallback
    // fonts and the curly quotes are drawn narrow.
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    // Bounded before rounding: a huge size would overflow the integer.
    const qreal size = std::isnan(pointSize) ? 1 : std::clamp(pointSize, qreal(1), qreal(kLargestFontSize));
    font.setPixelSize(qRound(size));
    return font;
}

} // namespace moxsdk
