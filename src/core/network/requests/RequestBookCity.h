/*
 * Describes a store-front page request: the page kind picks one path word, and the user id and
 * page number travel as parameters.
 */
#pragma once

#include "ReaderMoxSDK/core/network/requests/BookCityType.h"
#include "ReaderMoxSDK/core/network/RequestProtocol.h"

namespace moxsdk {

// One store-front page of modules.
class RequestBookCity : public RequestProtocol {
public:
    RequestBookCity(qint64 userId, qint64 page, BookCityType type)
        : m_userId(userId)
        , m_page(page)
        , m_type(type)
    {
    }

    QString path() const override
    {
        // Indexed by the kind's raw value, so the array order must follow the enum: bkGirl (2)
        // gives "girl" and the path "/lisToRead/sdk/{partnerId}/page/girl/{timestamp}".
        static const char* const kinds[] = { "choice", "boy", "girl", "class", "home" };
        return QStringLiteral("/lisToRead/sdk/{partnerId}/page/%1/{timestamp}")
            .arg(QLatin1String(kinds[static_cast<int>(m_type)]));
    }
    std::optional<QVariantMap> params() const override
    {
        return QVariantMap { { QStringLiteral("userId"), m_userId }, { QStringLiteral("page"), m_page } };
    }

private:
    qint64 m_userId;
    qint64 m_page;
    BookCityType m_type;
};

} // namespace moxsdk
