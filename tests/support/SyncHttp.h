#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

namespace moxsdk {

// Blocking HTTP for tests: sends one request and spins a local event loop
// until the answer arrives or the bounded wait ends.
struct SyncHttpReply {
    bool finished = false; // false: no answer within the wait
    int status = 0;
    QByteArray body;
    QByteArray contentType;

    QJsonDocument json() const { return QJsonDocument::fromJson(body); }
};

namespace SyncHttp {

SyncHttpReply get(const QString& url, int timeoutMs = 10000);
SyncHttpReply post(const QString& url, const QByteArray& body, const QByteArray& contentType, int timeoutMs = 10000);

} // namespace SyncHttp

} // namespace moxsdk
