#include "ReaderMoxSDK/platform/text/SystemFont.h"

#include <QFontDatabase>
#include <QStringList>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace moxsdk {

QString kitFontFamily()
{
    // Named first: with the default family, Chinese comes from fallback
    // fonts and the curly quotes are drawn narrow.
    return QStringLiteral("Noto Sans CJK SC");
}

QFont kitFont()
{
    // The platform's own default size, whatever font the host gave the
    // application. Made once, on the main thread at start-up; text laid out
    // on workers only copies it.
    static const QFont face = [] {
        QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        font.setFamilies({ kitFontFamily() });
        return font;
    }();
    return face;
}

QFont systemFont(qreal pointSize)
{
    QFont font(kitFontFamily());
    // Bounded before rounding: a huge size would overflow the integer.
    const qreal size = std::isnan(pointSize) ? 1 : std::clamp(pointSize, qreal(1), qreal(kLargestFontSize));
    font.setPixelSize(qRound(size));
    return font;
}

} // namespace moxsdk
