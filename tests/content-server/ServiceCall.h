#pragma once

#include "LocalContentService.h"
#include "SyncHttp.h"

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

namespace moxsdk {

// Builds and sends content-service requests the way the kit's client does,
// computing the sign here independently of the server.
struct ServiceCall {
    enum class Body { Query, Form, Json };

    QString method = QStringLiteral("GET");
    QString pathTemplate; // with "{partnerId}" and "{timestamp}"
    QList<QPair<QString, QString>> params;
    QJsonObject jsonBody;
    Body body = Body::Query;

    QString appid = QStringLiteral("mox-demo");
    QString secret = QStringLiteral("demo-secret");
    qint64 timestamp = 0; // 0: now
    bool withSign = true;
    bool withSdkVersion = true;
    bool withPlatform = true;
    QString signOverride;

    static QString sign(const QString& filledPath, const QString& appid, const QString& secret);

    QString filledPath() const;
    QString url(const QString& baseUrl) const;
    SyncHttpReply send(const LocalContentService& service) const;
    // The answer object; empty when the body is no JSON object.
    QJsonObject answer(const LocalContentService& service) const;
};

} // namespace moxsdk
