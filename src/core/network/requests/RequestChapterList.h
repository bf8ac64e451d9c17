/*
 * Describes the chapter-catalogue request for one book, whose id fills the path.
 */
#pragma once

#include "ReaderMoxSDK/core/network/RequestProtocol.h"

namespace moxsdk {

// A book's chapter catalogue.
class RequestChapterList : public RequestProtocol {
public:
    explicit RequestChapterList(qint64 bookId)
        : m_bookId(bookId)
    {
    }

    QString path() const override { return QStringLiteral("/lisToRead/sdk/{partnerId}/chapter/%1/list/{timestamp}").arg(m_bookId); }
    // bookId is also sent as the single parameter, so it travels twice.
    std::optional<QVariantMap> params() const override { return QVariantMap { { QStringLiteral("bookId"), m_bookId } }; }

private:
    qint64 m_bookId;
};

} // namespace moxsdk
