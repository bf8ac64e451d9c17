/*
 * Describes the book-detail request: the book id goes into the path and again, with the user id,
 * into the parameters.
 */
#pragma once

#include "ReaderMoxSDK/core/network/RequestProtocol.h"

namespace moxsdk {

// The modules of a book's detail page, with its first chapter.
class RequestBookDetail : public RequestProtocol {
public:
    RequestBookDetail(qint64 bookId, qint64 userId)
        : m_bookId(bookId)
        , m_userId(userId)
    {
    }

    QString path() const override { return QStringLiteral("/lisToRead/sdk/{partnerId}/book/%1/home/{timestamp}").arg(m_bookId); }
    std::optional<QVariantMap> params() const override
    {
        // firstChapterFlag is always sent as true, so every detail request asks for the first
        // chapter as well.
        return QVariantMap { { QStringLiteral("bookId"), m_bookId }, { QStringLiteral("userId"), m_userId },
            { QStringLiteral("firstChapterFlag"), true } };
    }

private:
    qint64 m_bookId;
    qint64 m_userId;
};

} // namespace moxsdk
