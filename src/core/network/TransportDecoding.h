#pragma once

#include "ReaderMoxSDK/core/network/TransportResponse.h"

class QNetworkReply;

namespace moxsdk {

// Turns a finished reply into a TransportResponse. The HTTP status plays no
// part: any status with a JSON body is a transport success.
namespace TransportDecoding {

// A JSON value of any kind, a bare number, text or null included; none when
// the body is no single JSON value. A leading UTF-8 byte-order mark is
// skipped.
std::optional<QJsonValue> jsonValue(const QByteArray& body);

TransportResponse response(QNetworkReply& reply, const QString& method, bool cancelledByCaller, double timeSpent);

} // namespace TransportDecoding

} // namespace moxsdk
