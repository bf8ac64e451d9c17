/*
 * Converts single JSON values into properties for JsonReader; false leaves the property unchanged.
 * Numbers and numeric text cross between number and text properties.
 */
#include "ReaderMoxSDK/core/models/JsonMapper.h"

#include <QCborValue>

#include <cmath>
#include <limits>

namespace moxsdk {

namespace JsonMapping {

namespace {

// A finite double inside the 64-bit range, cut toward zero.
bool fromDouble(double number, qint64& target)
{
    // 2^63 is exact as a double, unlike 2^63 - 1; values at or above it would overflow the cast,
    // while -2^63 itself fits.
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (!std::isfinite(number) || number >= limit || number < -limit)
        return false;
    target = qint64(number);
    return true;
}

bool numberFromText(const QString& text, qint64& target)
{
    bool ok = false;
    // Integer text is parsed exactly first, so large ids keep every digit; text such as "12.7"
    // falls back to double and is cut to 12.
    const qint64 integer = text.trimmed().toLongLong(&ok);
    if (ok) {
        target = integer;
        return true;
    }
    const double number = text.trimmed().toDouble(&ok);
    return ok && fromDouble(number, target);
}

} // namespace

bool read(const QJsonValue& value, qint64& target)
{
    if (value.isString())
        return numberFromText(value.toString(), target);
    if (!value.isDouble())
        return false;
    // Going through QCborValue returns an integer value as qint64 instead of rounding it through
    // double.
    const QCborValue exact = QCborValue::fromJsonValue(value);
    if (exact.isInteger()) {
        target = exact.toInteger();
        return true;
    }
    return fromDouble(value.toDouble(), target);
}

bool read(const QJsonValue& value, double& target)
{
    if (value.isDouble()) {
        target = value.toDouble();
        return true;
    }
    if (!value.isString())
        return false;
    bool ok = false;
    const double number = value.toString().trimmed().toDouble(&ok);
    // Text such as "inf" or "nan" is rejected, so only finite numbers reach the property.
    if (!ok || !std::isfinite(number))
        return false;
    target = number;
    return true;
}

bool read(const QJsonValue& value, QString& target)
{
    if (value.isString()) {
        target = value.toString();
        return true;
    }
    if (!value.isDouble())
        return false;
    const QCborValue exact = QCborValue::fromJsonValue(value);
    // 3 becomes "3" and 2.5 becomes "2.5"; the shortest form keeps the text free of trailing
    // digits.
    target = exact.isInteger() ? QString::number(exact.toInteger())
                               : QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    return true;
}

bool read(const QJsonValue& value, QJsonObject& target)
{
    if (!value.isObject())
        return false;
    target = value.toObject();
    return true;
}

} // namespace JsonMapping

} // namespace moxsdk
