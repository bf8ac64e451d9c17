#pragma once

#include <QColor>
#include <QString>

namespace moxsdk {

// Colour from a hex text such as "E94416", "#E94416" or "0xE94416": every "#"
// is dropped, leading white space skipped, an optional 0x taken, and hex
// digits read up to the first other character; the lowest 24 bits give red,
// green and blue, alpha is always 1. Text without a leading hex number gives
// opaque black.
QColor colorFromHexString(const QString& hexString);

// Each of red, green, blue and alpha moved from start toward end by fraction.
QColor caculateColor(const QColor& startColor, const QColor& endColor, double franch);

} // namespace moxsdk
