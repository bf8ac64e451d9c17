#include "NumberFormat.h"

#include <QLocale>

#include <cmath>

const QStringList& TenThousandProgressUnits()
{
    static const QStringList units { QString(), QStringLiteral("万"), QStringLiteral("亿") };
    return units;
}

ScaledNumber format(double number, double grads, const QStringList& gradsUnits, int index)
{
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
    const int kept = std::max<int>(places, 0);
    QString text = QString::number(std::fabs(number), 'f', QLocale::FloatingPointShortest);
    const bool negative = number < 0;
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    QString whole = point < 0 ? text : text.left(point);
    QString fraction = point < 0 ? QString() : text.mid(point + 1);

    bool droppedNonZero = false;
    if (fraction.size() > kept) {
        const QString dropped = fraction.mid(kept);
        droppedNonZero = dropped.count(QLatin1Char('0')) != dropped.size();
        fraction.truncate(kept);
    }
    if (negative && droppedNonZero) {
        // Toward negative infinity: the magnitude grows by one in the last kept place.
        const QString bumped = incremented(whole + fraction);
        whole = bumped.left(bumped.size() - fraction.size());
        fraction = bumped.right(fraction.size());
    }
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    QString result = fraction.isEmpty() ? whole : whole + QLatin1Char('.') + fraction;
    if (negative && result != QLatin1String("0"))
        result.prepend(QLatin1Char('-'));
    return result;
}

QString wordCountText(double words)
{
    const ScaledNumber scaled = format(words, 10000, TenThousandProgressUnits(), 0);
    return truncate(scaled.value, 1) + scaled.unit;
}
