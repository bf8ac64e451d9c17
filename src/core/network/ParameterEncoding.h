#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace moxsdk {

// The two encodings of request parameters.
namespace ParameterEncoding {

// A URL query component (RFC 3986) with the reserved delimiters escaped too,
// all but "?" and "/".
QByteArray queryEscaped(const QString& text);

// "name=value" pairs in ascending name order joined by "&", names and values
// escaped; integers in decimal, Booleans as 1 or 0. None when a value is not
// a text, number or Boolean.
std::optional<QByteArray> form(const QVariantMap& params);

// One compact JSON object. None when a value has no JSON form.
std::optional<QByteArray> json(const QVariantMap& params);

} // namespace ParameterEncoding

} // namespace moxsdk
