/*
 * Turns a variant map into key/value text sorted by key. printedForm gives each value its text
 * form, components pairs it with its key in map order, and transitionString joins the pairs as
 * key=value with the caller's separator.
 */
#include "ReaderMoxSDK/core/utils/DictionaryText.h"

#include "ReaderMoxSDK/platform/foundation/Log.h"

#include <QJsonDocument>
#include <QJsonValue>

namespace moxsdk {

namespace {

QString printedForm(const QVariant& value)
{
    switch (value.typeId()) {
    // Booleans and floating values get explicit forms instead of toString(); the shortest form
    // prints 1.5 as "1.5" without padding digits.
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QVariantMap:
    case QMetaType::QVariantList:
        // Nested maps and lists become compact JSON, e.g. a map {a: 1} prints as {"a":1}.
        return QString::fromUtf8(QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact));
    default:
        if (value.canConvert<QString>())
            return value.toString();
        // Values with no QString conversion fall back to printable.
        return printable(value);
    }
}

} // namespace

std::optional<QList<QPair<QString, QString>>> components(const QVariantMap& dictionary)
{
    // An empty map gives no result rather than an empty list, and transitionString passes that on
    // as no string.
    if (dictionary.isEmpty())
        return std::nullopt;
    // QVariantMap keeps its keys in ascending order already.
    QList<QPair<QString, QString>> pairs;
    pairs.reserve(dictionary.size());
    for (auto it = dictionary.cbegin(); it != dictionary.cend(); ++it)
        pairs.append({it.key(), printedForm(it.value())});
    return pairs;
}

std::optional<QString> transitionString(const QVariantMap& dictionary, const QString& separator)
{
    const auto pairs = components(dictionary);
    if (!pairs)
        return std::nullopt;
    QStringList parts;
    parts.reserve(pairs->size());
    for (const auto& [key, value] : *pairs)
        parts.append(key + QLatin1Char('=') + value);
    return parts.join(separator);
}

} // namespace moxsdk
