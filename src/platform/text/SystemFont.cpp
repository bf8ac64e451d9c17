#include "SystemFont.h"

#include <QtMath>

QFont systemFont(qreal pointSize)
{
    // Named first: with the default family, Chinese comes from fallback
    // fonts and the curly quotes are drawn narrow.
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(qMax(1, qRound(pointSize)));
    return font;
}
