/*
 * Colour helpers: one parses a hex text into an opaque RGB colour, the other blends two colours
 * linearly channel by channel, alpha included.
 */
#include "ReaderMoxSDK/core/utils/HexColor.h"

namespace moxsdk {

QColor colorFromHexString(const QString& hexString)
{
    QString text = hexString;
    text.remove(QLatin1Char('#'));
    qsizetype at = 0;
    while (at < text.size() && text.at(at).isSpace())
        ++at;
    if (text.mid(at, 2).compare(QLatin1String("0x"), Qt::CaseInsensitive) == 0)
        at += 2;
    quint32 value = 0;
    for (; at < text.size(); ++at) {
        const char16_t ch = text.at(at).unicode();
        int digit = -1;
        if (ch >= u'0' && ch <= u'9')
            digit = ch - u'0';
        else if (ch >= u'a' && ch <= u'f')
            digit = ch - u'a' + 10;
        else if (ch >= u'A' && ch <= u'F')
            digit = ch - u'A' + 10;
        if (digit < 0)
            break;
        // Each digit shifts in four bits, so digits beyond eight push the earliest ones off the
        // top. "0xE94416" gives 0xE94416: red 0xE9, green 0x44, blue 0x16.
        value = (value << 4) | quint32(digit);
    }
    return QColor::fromRgb(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF));
}

QColor caculateColor(const QColor& startColor, const QColor& endColor, double franch)
{
    // franch is used as given: 0 yields the start channel, 1 the end, and 0.5 the midpoint (red 0
    // to 1 gives 0.5). No clamping is done here.
    const auto mix = [franch](float start, float end) { return start + (end - start) * franch; };
    return QColor::fromRgbF(mix(startColor.redF(), endColor.redF()), mix(startColor.greenF(), endColor.greenF()),
        mix(startColor.blueF(), endColor.blueF()), mix(startColor.alphaF(), endColor.alphaF()));
}

} // namespace moxsdk
