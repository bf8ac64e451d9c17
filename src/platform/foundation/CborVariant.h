#pragma once

#include <QCborValue>
#include <QVariant>

#include <optional>

namespace moxsdk {

// The kit's value trees in CBOR: maps with text keys (QVariantMap), arrays
// (QVariantList, QStringList), text, 64-bit integers, doubles, Booleans, raw
// data (QByteArray) and null. Kinds survive: an integer comes back as qint64,
// a floating-point number as double, null as std::nullptr_t; text keeps its
// exact UTF-16, an unpaired surrogate included.
namespace CborVariant {

// Absent when the tree holds a value of another kind, or an unsigned number
// beyond the 64-bit signed range.
std::optional<QCborValue> toCbor(const QVariant& value);

// Absent when the CBOR holds anything outside the kinds above (tags other than
// the one for text UTF-8 cannot carry, undefined, simple values, maps with
// non-text keys).
std::optional<QVariant> toVariant(const QCborValue& value);

} // namespace CborVariant

} // namespace moxsdk
