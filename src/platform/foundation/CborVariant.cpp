#include "CborVariant.h"

#include <QCborArray>
#include <QCborMap>

#include <limits>

namespace {

std::optional<QCborValue> listToCbor(const QVariantList& list)
{
    QCborArray array;
    for (const QVariant& item : list) {
        std::optional<QCborValue> encoded = CborVariant::toCbor(item);
        if (!encoded)
            return std::nullopt;
        array.append(*encoded);
    }
    return QCborValue(array);
}

std::optional<QCborValue> mapToCbor(const QVariantMap& map)
{
    QCborMap encodedMap;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        std::optional<QCborValue> encoded = CborVariant::toCbor(it.value());
        if (!encoded)
            return std::nullopt;
        encodedMap.insert(it.key(), *encoded);
    }
    return QCborValue(encodedMap);
}

std::optional<QVariant> arrayToVariant(const QCborArray& array)
{
    QVariantList list;
    list.reserve(array.size());
    for (const QCborValue& item : array) {
        std::optional<QVariant> decoded = CborVariant::toVariant(item);
        if (!decoded)
            return std::nullopt;
        list.append(*decoded);
    }
    return QVariant(list);
}

std::optional<QVariant> mapToVariant(const QCborMap& encodedMap)
{
    QVariantMap map;
    for (auto it = encodedMap.constBegin(); it != encodedMap.constEnd(); ++it) {
        std::optional<QVariant> decoded = CborVariant::toVariant(it.value());
        if (!it.key().isString() || !decoded)
            return std::nullopt;
        map.insert(it.key().toString(), *decoded);
    }
    return QVariant(map);
}

} // namespace

std::optional<QCborValue> CborVariant::toCbor(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return QCborValue(nullptr);
    case QMetaType::Bool:
        return QCborValue(value.toBool());
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return QCborValue(value.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong number = value.toULongLong();
        if (number > qulonglong(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return QCborValue(qint64(number));
    }
    case QMetaType::Float:
    case QMetaType::Double:
        return QCborValue(value.toDouble());
    case QMetaType::QString:
        return QCborValue(value.toString());
    case QMetaType::QByteArray:
        return QCborValue(value.toByteArray());
    case QMetaType::QStringList:
    case QMetaType::QVariantList:
        return listToCbor(value.toList());
    case QMetaType::QVariantMap:
        return mapToCbor(value.toMap());
    default:
        return std::nullopt;
    }
}

std::optional<QVariant> CborVariant::toVariant(const QCborValue& value)
{
    switch (value.type()) {
    case QCborValue::Null:
        return QVariant::fromValue(nullptr);
    case QCborValue::False:
    case QCborValue::True:
        return QVariant(value.toBool());
    case QCborValue::Integer:
        return QVariant(value.toInteger());
    case QCborValue::Double:
        return QVariant(value.toDouble());
    case QCborValue::String:
        return QVariant(value.toString());
    case QCborValue::ByteArray:
        return QVariant(value.toByteArray());
    case QCborValue::Array:
        return arrayToVariant(value.toArray());
    case QCborValue::Map:
        return mapToVariant(value.toMap());
    default:
        return std::nullopt;
    }
}
