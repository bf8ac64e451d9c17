/*
 * Describes the suggestion request for typed search text: a fixed path, with the text as the
 * single searchName parameter.
 */
#pragma once

#include "ReaderMoxSDK/core/network/RequestProtocol.h"

namespace moxsdk {

// Suggestions for the typed search text.
class RequestSearchAssociate : public RequestProtocol {
public:
    explicit RequestSearchAssociate(QString searchName)
        : m_searchName(std::move(searchName))
    {
    }

    QString path() const override { return QStringLiteral("/lisToRead/sdk/{partnerId}/book/associative/{timestamp}"); }
    std::optional<QVariantMap> params() const override
    {
        // The text is sent as typed, an empty string included.
        return QVariantMap { { QStringLiteral("searchName"), m_searchName } };
    }

private:
    QString m_searchName;
};

} // namespace moxsdk
