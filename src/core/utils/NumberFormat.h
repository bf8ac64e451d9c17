#pragma once

#include <QString>
#include <QStringList>

namespace moxsdk {

// Word counts and other figures shown with the units 万 and 亿.

struct ScaledNumber {
    double value = 0;
    QString unit;
};

// "", "万", "亿".
const QStringList& TenThousandProgressUnits();

// Divides by grads while the value is strictly above it and a next unit
// exists; the unit is the entry at the final index (the first entry for an
// index out of range, "" for an empty list).
ScaledNumber format(double number, double grads, const QStringList& gradsUnits, int index);

// The number cut toward negative infinity to the given decimal places (a
// negative count cuts to tens, hundreds, ...), without trailing zeros ("1.2"
// for 1.25 with one place, "3" for 3.0). The
// double is first read as its shortest decimal form, so 1.7 stays 1.7.
QString truncate(double number, qint16 places);

// The word-count display: 9999 → "9999", 12345 → "1.2万", 123456789 → "1.2亿".
QString wordCountText(double words);

} // namespace moxsdk
