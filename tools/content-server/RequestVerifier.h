#pragma once

#include "ApiAnswer.h"
#include "PartnerTable.h"

#include <QUrlQuery>

#include <optional>

namespace moxsdk {

// Checks what every API request must carry: a known partner, a "sign" over
// the filled path made as the kit makes it, a fresh timestamp, "sdk_version"
// 4 and "platform" 3.
class RequestVerifier {
public:
    // Requests whose timestamp is further than this from the server's clock are stale.
    static constexpr qint64 ToleranceSeconds = 600;

    RequestVerifier(PartnerTable partners, QString signingConstant);

    // The sign of a filled path: MD5 (upper-case hex) of path#appid#secret##bundle#constant.
    static QString signature(const QString& filledPath, const Partner& partner, const QString& signingConstant);

    // An error answer when the request must be refused, none when it passes.
    std::optional<ApiAnswer> verify(const QString& filledPath, const QString& partnerId, qint64 timestamp,
                                     const QUrlQuery& query, const QJsonObject& params, qint64 nowSeconds) const;

private:
    PartnerTable m_partners;
    QString m_signingConstant;
};

} // namespace moxsdk
