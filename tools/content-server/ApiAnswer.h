/*
 * Defines the JSON envelope that every service answer carries: a numeric code, a message and a
 * data value. Handlers build one through ok() or error(), and toJson() gives the form that is sent
 * back.
 */
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace moxsdk {

// Error codes of the service's answers; 0 is success.
enum ApiCode {
    ApiOk = 0,
    ApiBadRequest = 400,
    ApiNotFound = 404,
    ApiMethodNotAllowed = 405,
    ApiUnknownPartner = 1001,
    ApiMissingSign = 1002,
    ApiBadSign = 1003,
    ApiStaleTimestamp = 1004,
    ApiMissingSdkVersion = 1005,
    ApiMissingPlatform = 1006,
    ApiUnknownBook = 2001,
    ApiUnknownChapter = 2002,
};

// The service's envelope {"code", "msg", "data"}.
struct ApiAnswer {
    int code = ApiOk;
    QString msg = QStringLiteral("success");
    // Error answers keep this null data, and ok() replaces it with the payload.
    QJsonValue data = QJsonValue::Null;

    // The message is the same "success" text as the default, so an answer from ok() and a
    // default-made one are alike apart from data.
    static ApiAnswer ok(const QJsonValue& data) { return { ApiOk, QStringLiteral("success"), data }; }
    static ApiAnswer error(int code, const QString& msg) { return { code, msg, QJsonValue::Null }; }

    QJsonObject toJson() const
    {
        return { { QStringLiteral("code"), code }, { QStringLiteral("msg"), msg }, { QStringLiteral("data"), data } };
    }
};

} // namespace moxsdk
