/*
 * Checks a request in a fixed order (partner, presence of "sign", sign value, timestamp,
 * "sdk_version", "platform") and answers with the first failing check's error, or nothing when all
 * pass. The expected sign is recomputed with the signing constant given at construction.
 */
#include "RequestVerifier.h"

#include <QCryptographicHash>

namespace moxsdk {

RequestVerifier::RequestVerifier(PartnerTable partners, QString signingConstant)
    : m_partners(std::move(partners))
    , m_signingConstant(std::move(signingConstant))
{
}

QString RequestVerifier::signature(const QString& filledPath, const Partner& partner, const QString& signingConstant)
{
    // The "##" leaves an empty field between secret and bundle identifier, as in "/p#a1#s##b#c".
    // The digest is upper-cased, so verify compares the sign case-sensitively against that form.
    const QString signText = filledPath + QLatin1Char('#') + partner.appid + QLatin1Char('#') + partner.secret
        + QStringLiteral("##") + partner.bundleIdentifier + QLatin1Char('#') + signingConstant;
    return QString::fromLatin1(QCryptographicHash::hash(signText.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

std::optional<ApiAnswer> RequestVerifier::verify(const QString& filledPath, const QString& partnerId, qint64 timestamp,
                                                 const QUrlQuery& query, const QJsonObject& params,
                                                 qint64 nowSeconds) const
{
    const std::optional<Partner> partner = m_partners.partner(partnerId);
    if (!partner)
        return ApiAnswer::error(ApiUnknownPartner, QStringLiteral("未知的合作方"));
    const QString sign = query.queryItemValue(QStringLiteral("sign"));
    if (sign.isEmpty())
        return ApiAnswer::error(ApiMissingSign, QStringLiteral("缺少签名"));
    if (sign != signature(filledPath, *partner, m_signingConstant))
        return ApiAnswer::error(ApiBadSign, QStringLiteral("签名错误"));
    // The tolerance is inclusive: at now 1000, timestamp 400 differs by 600 and passes, while 399
    // is stale.
    if (qAbs(nowSeconds - timestamp) > ToleranceSeconds)
        return ApiAnswer::error(ApiStaleTimestamp, QStringLiteral("请求已过期，请校准时间"));
    const QJsonValue version = params.value(QStringLiteral("sdk_version"));
    // Both the number 4 and the text "4" are accepted, since query and form values always arrive
    // as text. "platform" and "sign" are read from the query only, never from the body.
    if (version.toInteger() != 4 && version.toString() != QStringLiteral("4"))
        return ApiAnswer::error(ApiMissingSdkVersion, QStringLiteral("缺少 sdk_version"));
    if (query.queryItemValue(QStringLiteral("platform")) != QStringLiteral("3"))
        return ApiAnswer::error(ApiMissingPlatform, QStringLiteral("缺少 platform"));
    return std::nullopt;
}

} // namespace moxsdk
