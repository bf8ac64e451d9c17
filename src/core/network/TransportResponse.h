#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace moxsdk {

// Why an exchange with the service failed.
enum class TransportFailure {
    connection, // no connection or another transport error
    timedOut,
    cancelled, // by the caller, through the request's task
    notJson, // the body is no JSON value
};

// What the HTTP client reported for one request.
struct TransportResponse {
    QString url;
    QString method;
    std::optional<int> httpCode;
    QByteArray body;
    // The decoded body (top-level fragments allowed); absent after a failure.
    std::optional<QJsonValue> value;
    std::optional<TransportFailure> failure;
    QString errorText;
    double timeSpent = 0; // seconds
};

} // namespace moxsdk
