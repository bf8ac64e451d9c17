/*
 * Reads the merged request parameters whether they arrived as JSON numbers, booleans or query
 * text, and turns each into the text or the integer that a handler asks for.
 */
#include "ApiRequest.h"

#include <QJsonValue>

namespace moxsdk {

QString ApiRequest::text(const QString& name) const
{
    const QJsonValue value = params.value(name);
    // JSON numbers are printed as integers, so 3.0 gives "3".
    if (value.isDouble())
        return QString::number(value.toInteger());
    return value.toString();
}

qint64 ApiRequest::integer(const QString& name, qint64 fallback) const
{
    const QJsonValue value = params.value(name);
    if (value.isDouble())
        return value.toInteger(fallback);
    if (value.isBool())
        return value.toBool() ? 1 : 0;
    // Text such as " 42 " parses to 42 after trimming. A missing or non-numeric value gives the
    // fallback.
    bool ok = false;
    const qint64 number = value.toString().trimmed().toLongLong(&ok);
    return ok ? number : fallback;
}

} // namespace moxsdk
