#pragma once

#include "network/RequestProtocol.h"

// Registers the device user; the registration document travels as JSON.
class RequestUserLogin : public RequestProtocol {
public:
    explicit RequestUserLogin(QString bodyText)
        : m_bodyText(std::move(bodyText))
    {
    }

    QString path() const override { return QStringLiteral("/union/{partnerId}/user/login/{timestamp}"); }
    HTTPMethod method() const override { return HTTPMethod::POST; }
    bool jsonRequest() const override { return true; }
    QVariant body() const override { return bodyFromJsonText(m_bodyText); }

private:
    QString m_bodyText;
};
