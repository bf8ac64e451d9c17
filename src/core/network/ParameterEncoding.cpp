/*
 * Encodes a parameter map as an escaped query string or as one compact JSON object, checking every
 * value first so that any value without a faithful encoding makes the whole result none instead of
 * being dropped or turned into null. formValue gives one value's form text; hasJsonForm walks maps
 * and lists recursively.
 */
#include "ReaderMoxSDK/core/network/ParameterEncoding.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <cmath>

namespace moxsdk {

namespace ParameterEncoding {

namespace {

// true gives "1", 3 gives "3", 0.1 gives "0.1" (shortest text that reads back the same); lists,
// maps, byte arrays and other types give none.
std::optional<QString> formValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return value.toString();
    case QMetaType::Double:
    case QMetaType::Float:
        // NaN and infinities have no decimal form, so the whole form fails.
        if (!std::isfinite(value.toDouble()))
            return std::nullopt;
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QString:
        return value.toString();
    default:
        return std::nullopt;
    }
}

bool hasJsonForm(const QVariant& value)
{
    switch (value.typeId()) {
    // Invalid and null variants are JSON null and are accepted here, before the default case,
    // which would otherwise read their null as failure.
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return true;
    case QMetaType::Double:
    case QMetaType::Float:
        return std::isfinite(value.toDouble());
    case QMetaType::QVariantMap:
        for (const QVariant& inner : value.toMap()) {
            if (!hasJsonForm(inner))
                return false;
        }
        return true;
    case QMetaType::QVariantList:
        for (const QVariant& inner : value.toList()) {
            if (!hasJsonForm(inner))
                return false;
        }
        return true;
    default:
        // For any other type, a null result from fromVariant means Qt has no JSON conversion for
        // it.
        return !QJsonValue::fromVariant(value).isNull();
    }
}

} // namespace

QByteArray queryEscaped(const QString& text)
{
    // Unreserved characters plus "/" and "?" stay as they are; "a b&c" becomes "a%20b%26c".
    return text.toUtf8().toPercentEncoding("/?");
}

std::optional<QByteArray> form(const QVariantMap& params)
{
    QByteArray encoded;
    // QMap iterates in ascending key order, which gives the sorted pairs.
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        const auto value = formValue(it.value());
        if (!value)
            return std::nullopt;
        if (!encoded.isEmpty())
            encoded += '&';
        encoded += queryEscaped(it.key()) + '=' + queryEscaped(*value);
    }
    return encoded;
}

std::optional<QByteArray> json(const QVariantMap& params)
{
    for (const QVariant& value : params) {
        if (!hasJsonForm(value))
            return std::nullopt;
    }
    // Reached only after every value passed, so no value is silently turned into null.
    return QJsonDocument(QJsonObject::fromVariantMap(params)).toJson(QJsonDocument::Compact);
}

} // namespace ParameterEncoding

} // namespace moxsdk
