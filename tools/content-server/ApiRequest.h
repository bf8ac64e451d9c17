#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace moxsdk {

// One signed API request after the envelope checks: the partner, the path
// between the partner id and the timestamp, and every parameter of the query,
// form body and JSON body merged into one object (JSON body values keep their
// kind; query and form values are text).
struct ApiRequest {
    QString method;
    QString partnerId;
    QString route;
    QJsonObject params;
    // Scheme, host and port the client used, for absolute image addresses.
    QString origin;

    QString text(const QString& name) const;
    // An integer parameter given as a number or as decimal text; fallback otherwise.
    qint64 integer(const QString& name, qint64 fallback = 0) const;
};

} // namespace moxsdk
