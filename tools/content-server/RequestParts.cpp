/*
 * Splits a request target at its first "?" into a percent-decoded path and a raw query. It then
 * gathers the query's decoded items and the body's form or JSON fields into one parameter object.
 */
#include "RequestParts.h"

#include <QJsonDocument>
#include <QUrl>

namespace moxsdk {

namespace {

void addQueryItems(QJsonObject& params, const QUrlQuery& query)
{
    for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded))
        params.insert(name, value);
}

} // namespace

RequestParts RequestParts::parse(const std::string& target, const std::string& contentType, const std::string& body)
{
    RequestParts parts;
    const QString text = QString::fromUtf8(target.data(), qsizetype(target.size()));
    // Only the first "?" splits the target, and any later "?" stays in the query: "/a%20b?q=x?y"
    // gives path "/a b" and raw query "q=x?y".
    const qsizetype mark = text.indexOf(QLatin1Char('?'));
    parts.path = QUrl::fromPercentEncoding(text.left(mark < 0 ? text.size() : mark).toUtf8());
    parts.rawQuery = mark < 0 ? QString() : text.mid(mark + 1);
    parts.query.setQuery(parts.rawQuery);
    addQueryItems(parts.params, parts.query);

    const QByteArray bodyBytes(body.data(), qsizetype(body.size()));
    const QString type = QString::fromLatin1(contentType.data(), qsizetype(contentType.size())).toLower();
    // Body fields are inserted after the query's, so a name present in both takes the body's
    // value. Other content types leave the body unread.
    if (type.startsWith(QStringLiteral("application/x-www-form-urlencoded"))) {
        addQueryItems(parts.params, QUrlQuery(QString::fromUtf8(bodyBytes)));
    } else if (type.startsWith(QStringLiteral("application/json"))) {
        const QJsonDocument document = QJsonDocument::fromJson(bodyBytes);
        // An empty or unparsable JSON body, or a JSON array, sets badBody and adds no parameters.
        parts.badBody = !document.isObject();
        const QJsonObject object = document.object();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            parts.params.insert(it.key(), it.value());
    }
    return parts;
}

} // namespace moxsdk
