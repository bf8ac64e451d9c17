/*
 * Number formatting for counts. format scales a value down by a step while larger units exist;
 * truncate cuts the value's decimal text toward negative infinity by working on digit strings
 * rather than floating arithmetic; wordCountText chains the two with ten-thousand units and one
 * decimal place.
 */
#include "ReaderMoxSDK/core/utils/NumberFormat.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace moxsdk {

const QStringList& TenThousandProgressUnits()
{
    static const QStringList units { QString(), QStringLiteral("万"), QStringLiteral("亿") };
    return units;
}

ScaledNumber format(double number, double grads, const QStringList& gradsUnits, int index)
{
    // The comparison is strict, so exactly 10000 stays 10000 with no unit. 123456789 ÷ 10000 =
    // 12345.6789, and ÷ 10000 again = 1.23456789 at index 2, "亿". A grads of 0 or less never
    // divides.
    while (grads > 0 && number > grads && index < gradsUnits.size() - 1) {
        number /= grads;
        ++index;
    }
    QString unit;
    if (index >= 0 && index < gradsUnits.size())
        unit = gradsUnits.at(index);
    else if (!gradsUnits.isEmpty())
        unit = gradsUnits.first();
    return { number, unit };
}

namespace {

// Adds one unit in the last place to a string of decimal digits.
QString incremented(QString digits)
{
    // Carries from the right: "129" becomes "130", and an all-nines "99" grows to "100" through
    // the final return.
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] == QLatin1Char('9')) {
            digits[i] = QLatin1Char('0');
            continue;
        }
        digits[i] = QChar(digits[i].unicode() + 1);
        return digits;
    }
    return QLatin1Char('1') + digits;
}

} // namespace

QString truncate(double number, qint16 places)
{
    if (!std::isfinite(number))
        return QString::number(number);
    const bool negative = number < 0;
    // Fixed notation at the shortest precision gives plain digits with no exponent, e.g. "1.25",
    // so the digits match what would be printed.
    const QString text = QString::number(std::fabs(number), 'f', QLocale::FloatingPointShortest);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? text : text.left(point);
    const QString digits = point < 0 ? text : whole + text.mid(point + 1);

    // The digits down to the kept place; negative places cut into the whole part.
    const qsizetype kept = std::clamp<qsizetype>(whole.size() + places, 0, digits.size());
    QString keptDigits = digits.left(kept);
    const QString dropped = digits.mid(kept);
    // Only a negative number with a nonzero dropped digit grows in magnitude: −1.25 at one place
    // turns "12" into "13", giving −1.3.
    if (negative && dropped.count(QLatin1Char('0')) != dropped.size()) {
        // Toward negative infinity: the magnitude grows by one in the last kept place.
        keptDigits = incremented(keptDigits);
    }
    // The increment can add a leading digit, so the fraction is taken from the right and the whole
    // part is what remains. For −9.95 at one place, "99" becomes "100", the fraction is "0" and
    // the whole part is "10", giving −10.
    QString fraction = keptDigits.right(std::max<qsizetype>(kept - whole.size(), 0));
    QString wholePart = keptDigits.left(keptDigits.size() - fraction.size());
    // Negative places refill the cut whole digits with zeros: 1234 at −1 keeps "123" and becomes
    // "1230". If nothing was kept, the next step prints "0".
    if (places < 0 && !wholePart.isEmpty())
        wholePart += QString(-places, QLatin1Char('0'));
    if (wholePart.isEmpty())
        wholePart = QStringLiteral("0");
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    QString result = fraction.isEmpty() ? wholePart : wholePart + QLatin1Char('.') + fraction;
    // Keeps a plain "0" from being printed as "-0".
    if (negative && result != QLatin1String("0"))
        result.prepend(QLatin1Char('-'));
    return result;
}

QString wordCountText(double words)
{
    // 12345 scales to 1.2345 with the unit 万 and truncates to "1.2", giving "1.2万".
    const ScaledNumber scaled = format(words, 10000, TenThousandProgressUnits(), 0);
    return truncate(scaled.value, 1) + scaled.unit;
}

} // namespace moxsdk
