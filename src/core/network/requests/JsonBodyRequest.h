#pragma once

#include "ReaderMoxSDK/core/network/RequestProtocol.h"

namespace moxsdk {

// A POST whose parameters travel as one JSON object: the body text's object
// plus "sdk_version". A body text that is no JSON adds nothing.
class JsonBodyRequest : public RequestProtocol {
public:
    HTTPMethod method() const override { return HTTPMethod::POST; }
    bool jsonRequest() const override { return true; }
    QVariant body() const override { return bodyFromJsonText(m_bodyText); }

protected:
    explicit JsonBodyRequest(QString bodyText)
        : m_bodyText(std::move(bodyText))
    {
    }

private:
    QString m_bodyText;
};

} // namespace moxsdk
