/*
 * Builds the request URL and body for a ServiceCall and sends it synchronously. url fills the path
 * template once and signs that same filled path. It then adds sign and platform, and for query
 * bodies only, sdk_version and the params. send picks GET, JSON POST or form POST from the body
 * kind, and answer reads the reply as a JSON object.
 */
#include "ServiceCall.h"

#include "ReaderMoxSDK/core/settings/KitSettings.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonDocument>
#include <QUrl>

namespace moxsdk {

namespace {

// Percent-encodes each name and value and joins the pairs with '&' in list order; an empty list
// gives an empty string.
QString encodedPairs(const QList<QPair<QString, QString>>& pairs)
{
    QStringList parts;
    for (const auto& [name, value] : pairs)
        parts.append(QString::fromLatin1(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value)));
    return parts.join(QLatin1Char('&'));
}

} // namespace

QString ServiceCall::sign(const QString& filledPath, const QString& appid, const QString& secret)
{
    // Joins path, appid and secret with '#', then adds three '#' and the kit's signing constant,
    // so path P, appid A and secret S give P#A#S### followed by the constant; the MD5 of its UTF-8
    // bytes comes back as uppercase hex.
    const QString text = filledPath + QLatin1Char('#') + appid + QLatin1Char('#') + secret + QStringLiteral("##")
        + QLatin1Char('#') + KitSettings::signingConstant();
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

QString ServiceCall::filledPath() const
{
    const qint64 seconds = timestamp != 0 ? timestamp : QDateTime::currentSecsSinceEpoch();
    QString path = pathTemplate;
    path.replace(QStringLiteral("{partnerId}"), appid);
    path.replace(QStringLiteral("{timestamp}"), QString::number(seconds));
    return path;
}

QString ServiceCall::url(const QString& baseUrl) const
{
    // The path is filled once here, so the signed path and the path in the URL carry the same
    // timestamp even if the second changes meanwhile.
    const QString path = filledPath();
    QList<QPair<QString, QString>> query;
    if (withSign)
        query.append({ QStringLiteral("sign"), signOverride.isEmpty() ? sign(path, appid, secret) : signOverride });
    if (withPlatform)
        query.append({ QStringLiteral("platform"), QStringLiteral("3") });
    if (body == Body::Query) {
        if (withSdkVersion)
            query.append({ QStringLiteral("sdk_version"), QStringLiteral("4") });
        query.append(params);
    }
    return baseUrl + path + QLatin1Char('?') + encodedPairs(query);
}

SyncHttpReply ServiceCall::send(const LocalContentService& service) const
{
    const QString address = url(service.baseUrl());
    if (body == Body::Query && method == QStringLiteral("GET"))
        return SyncHttp::get(address);
    if (body == Body::Json) {
        QJsonObject object = jsonBody;
        if (withSdkVersion)
            object.insert(QStringLiteral("sdk_version"), 4);
        return SyncHttp::post(address, QJsonDocument(object).toJson(QJsonDocument::Compact), "application/json");
    }
    // Reached by Form bodies and by Query bodies whose method is not GET; sdk_version goes first
    // in the form.
    QList<QPair<QString, QString>> form = params;
    if (withSdkVersion)
        form.prepend({ QStringLiteral("sdk_version"), QStringLiteral("4") });
    return SyncHttp::post(address, encodedPairs(form).toUtf8(), "application/x-www-form-urlencoded; charset=utf-8");
}

QJsonObject ServiceCall::answer(const LocalContentService& service) const
{
    return send(service).json().object();
}

} // namespace moxsdk
