/*
 * Describes the end-of-book recommendation request: a fixed path, with the book and user ids as
 * its only parameters.
 */
#pragma once

#include "ReaderMoxSDK/core/network/RequestProtocol.h"

namespace moxsdk {

// The recommendations of the end-of-book page.
class RequestBookEndPage : public RequestProtocol {
public:
    RequestBookEndPage(qint64 bookId, qint64 userId)
        : m_bookId(bookId)
        , m_userId(userId)
    {
    }

    QString path() const override { return QStringLiteral("/lisToRead/sdk/{partnerId}/book/endPageRecommend/{timestamp}"); }
    std::optional<QVariantMap> params() const override
    {
        // The book id travels only here, not in the path, unlike the detail request.
        return QVariantMap { { QStringLiteral("bookId"), m_bookId }, { QStringLiteral("userId"), m_userId } };
    }

private:
    qint64 m_bookId;
    qint64 m_userId;
};

} // namespace moxsdk
