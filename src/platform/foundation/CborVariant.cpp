/*
 * Converts value trees between QVariant and CBOR by recursing through lists and maps, mapping each
 * variant kind to one CBOR kind and back. Text has two encodings: plain CBOR text when it is valid
 * UTF-16, else its code units, little-endian, under a tag. textFromCbor accepts both, which lets
 * map keys keep lone surrogates too. Any unsupported value anywhere makes the whole conversion
 * absent, never partial.
 */
#include "ReaderMoxSDK/platform/foundation/CborVariant.h"

#include <QCborArray>
#include <QCborMap>
#include <QtEndian>

#include <limits>

namespace moxsdk {

namespace {

// CBOR text is UTF-8, which cannot carry an unpaired surrogate (a service
// text cut inside an emoji). Such text is kept as its UTF-16 code units,
// little-endian, in a byte string under this tag, so it comes back exact.
constexpr QCborTag kUtf16TextTag = QCborTag(0x4d5855);

QCborValue textToCbor(const QString& text)
{
    if (text.isValidUtf16())
        return QCborValue(text);
    // Uses two bytes per code unit: a text of one lone surrogate becomes a two-byte byte string
    // under the tag.
    QByteArray units(text.size() * 2, Qt::Uninitialized);
    qToLittleEndian<char16_t>(text.utf16(), text.size(), units.data());
    return QCborValue(kUtf16TextTag, units);
}

std::optional<QString> textFromCbor(const QCborValue& value)
{
    if (value.isString())
        return value.toString();
    if (!value.isTag() || value.tag() != kUtf16TextTag || !value.taggedValue().isByteArray())
        return std::nullopt;
    const QByteArray units = value.taggedValue().toByteArray();
    // An odd byte count cannot be whole code units, so such data is rejected rather than cut.
    if (units.size() % 2 != 0)
        return std::nullopt;
    QString text(units.size() / 2, Qt::Uninitialized);
    qFromLittleEndian<char16_t>(units.constData(), text.size(), text.data());
    return text;
}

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
        // Keys go through the same text encoding, so a key with a lone surrogate survives the
        // round trip.
        encodedMap.insert(textToCbor(it.key()), *encoded);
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
        const std::optional<QString> key = textFromCbor(it.key());
        std::optional<QVariant> decoded = CborVariant::toVariant(it.value());
        // Keys that are not text, such as integers, fail here and reject the whole map.
        if (!key || !decoded)
            return std::nullopt;
        map.insert(*key, *decoded);
    }
    return QVariant(map);
}

} // namespace

std::optional<QCborValue> CborVariant::toCbor(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        // An invalid QVariant and a null pointer both become CBOR null, which decodes back as
        // std::nullptr_t.
        return QCborValue(nullptr);
    case QMetaType::Bool:
        return QCborValue(value.toBool());
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        // All signed widths and the narrow unsigned ones fit in qint64 and decode back as qint64,
        // not as their own type.
        return QCborValue(value.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong number = value.toULongLong();
        // Example: 2^63 exceeds qint64's maximum and makes the value absent instead of wrapping
        // negative.
        if (number > qulonglong(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return QCborValue(qint64(number));
    }
    case QMetaType::Float:
    case QMetaType::Double:
        return QCborValue(value.toDouble());
    case QMetaType::QString:
        return textToCbor(value.toString());
    case QMetaType::QByteArray:
        return QCborValue(value.toByteArray());
    case QMetaType::QStringList:
    case QMetaType::QVariantList:
        // A QStringList goes out as an array of text and so comes back as a QVariantList.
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
    // Tags are accepted only as the text tag; textFromCbor rejects any other.
    case QCborValue::Tag:
        if (const std::optional<QString> text = textFromCbor(value))
            return QVariant(*text);
        return std::nullopt;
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

} // namespace moxsdk
