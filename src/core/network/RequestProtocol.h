#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace moxsdk {

enum class HTTPMethod { GET, POST };

// A request descriptor: what to ask the content service and how. The client
// fills "{partnerId}" and "{timestamp}" in the path, signs it, adds
// "sdk_version" 4 and encodes the parameters.
class RequestProtocol {
public:
    virtual ~RequestProtocol() = default;

    // Scheme and host of the service without a trailing slash.
    virtual QString host() const;
    // Path template starting with "/".
    virtual QString path() const = 0;
    // True: the parameters travel as one JSON object in the body.
    virtual bool jsonRequest() const { return false; }
    // The client keeps no response cache; kept for descriptors that ask.
    virtual bool responseCache() const { return false; }
    virtual HTTPMethod method() const { return HTTPMethod::GET; }
    virtual std::optional<QMap<QString, QString>> headers() const { return std::nullopt; }
    // Extra body content: a QVariantMap is merged into the parameters, a
    // QByteArray is sent as is when the encoding leaves the body empty;
    // an invalid QVariant is none.
    virtual QVariant body() const { return {}; }
    virtual std::optional<QVariantMap> params() const { return std::nullopt; }

protected:
    // The body of the JSON descriptors: the text's JSON object or array,
    // none when the text is no JSON document.
    static QVariant bodyFromJsonText(const QString& text);
};

} // namespace moxsdk
