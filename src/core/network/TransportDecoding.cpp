#include "ReaderMoxSDK/core/network/TransportDecoding.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>

namespace moxsdk {

namespace TransportDecoding {

namespace {

// Errors Qt raises for an HTTP status alone; the body still counts. Qt
// reports 400 and 418 as invalid operations and 407 as a proxy error.
bool isStatusOnlyError(QNetworkReply::NetworkError error)
{
    return error == QNetworkReply::ProtocolInvalidOperationError
        || error == QNetworkReply::ProxyAuthenticationRequiredError
        || (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError)
        || (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
}

} // namespace

std::optional<QJsonValue> jsonValue(const QByteArray& body)
{
    // A UTF-8 byte-order mark (some proxies add one) would land inside the
    // wrapping below, where JSON allows none: it goes first.
    static const QByteArray byteOrderMark("\xEF\xBB\xBF");
    const QByteArrayView text = body.startsWith(byteOrderMark) ? QByteArrayView(body).sliced(byteOrderMark.size())
                                                                : QByteArrayView(body);
    // QJsonDocument takes only objects and arrays at the top: wrap the body in
    // an array and require exactly one element.
    QJsonParseError error;
    const QByteArray wrapped = QByteArray(1, '[').append(text).append(']');
    const QJsonDocument document = QJsonDocument::fromJson(wrapped, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray() || document.array().size() != 1)
        return std::nullopt;
    return document.array().first();
}

TransportResponse response(QNetworkReply& reply, const QString& method, bool cancelledByCaller, double timeSpent)
{
    TransportResponse respon;
    respon.url = reply.request().url().toString(QUrl::FullyEncoded);
    respon.method = method;
    respon.timeSpent = timeSpent;
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid())
        respon.httpCode = status.toInt();

    const QNetworkReply::NetworkError error = reply.error();
    if (error == QNetworkReply::OperationCanceledError) {
        // Qt reports a transfer time-out and an abort alike.
        respon.failure = cancelledByCaller ? TransportFailure::cancelled : TransportFailure::timedOut;
        respon.errorText = reply.errorString();
        return respon;
    }
    if (error != QNetworkReply::NoError && !(respon.httpCode && isStatusOnlyError(error))) {
        respon.failure = TransportFailure::connection;
        respon.errorText = reply.errorString();
        return respon;
    }
    respon.body = reply.readAll();
    if (respon.body.trimmed().isEmpty() && (respon.httpCode == 204 || respon.httpCode == 205)) {
        respon.value = QJsonValue(QJsonValue::Null);
        return respon;
    }
    respon.value = jsonValue(respon.body);
    if (!respon.value)
        respon.failure = TransportFailure::notJson;
    return respon;
}

} // namespace TransportDecoding

} // namespace moxsdk
