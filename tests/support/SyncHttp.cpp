/*
 * Makes one HTTP GET or POST blocking: each call builds its own network manager, spins a local
 * event loop until the reply finishes or the timeout fires, and returns status, body and content
 * type.
 */
#include "SyncHttp.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace moxsdk {

namespace {

SyncHttpReply send(const QString& url, const QByteArray* body, const QByteArray& contentType, int timeoutMs)
{
    QNetworkAccessManager manager;
    QNetworkRequest request { QUrl(url) };
    QNetworkReply* reply = nullptr;
    if (body) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        reply = manager.post(request, *body);
    } else {
        reply = manager.get(request);
    }
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timeout.start(timeoutMs);
    // A reply already finished will not emit finished again, so the loop is entered only while it
    // is pending.
    if (!reply->isFinished())
        loop.exec();

    SyncHttpReply result;
    result.finished = reply->isFinished();
    // On timeout the reply is aborted and only finished = false is returned, the other fields left
    // at their defaults.
    if (result.finished) {
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.body = reply->readAll();
        result.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    } else {
        reply->abort();
    }
    delete reply;
    return result;
}

} // namespace

SyncHttpReply SyncHttp::get(const QString& url, int timeoutMs)
{
    return send(url, nullptr, {}, timeoutMs);
}

SyncHttpReply SyncHttp::post(const QString& url, const QByteArray& body, const QByteArray& contentType, int timeoutMs)
{
    return send(url, &body, contentType, timeoutMs);
}

} // namespace moxsdk
