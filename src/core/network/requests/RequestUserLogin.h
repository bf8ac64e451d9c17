#pragma once

#include "ReaderMoxSDK/core/network/requests/JsonBodyRequest.h"

namespace moxsdk {

// Registers the device user with the registration document.
class RequestUserLogin : public JsonBodyRequest {
public:
    explicit RequestUserLogin(QString bodyText)
        : JsonBodyRequest(std::move(bodyText))
    {
    }

    QString path() const override { return QStringLiteral("/union/{partnerId}/user/login/{timestamp}"); }
};

} // namespace moxsdk
