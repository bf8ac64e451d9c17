/*
 * Describes one page of a rank list's books: a fixed path, with the billboard id and page number
 * as parameters.
 */
#pragma once

#include "ReaderMoxSDK/core/network/RequestProtocol.h"

namespace moxsdk {

// One page of the books of a rank list.
class RequestRankWorksList : public RequestProtocol {
public:
    RequestRankWorksList(qint64 billboardId, qint64 pageNumber)
        : m_billboardId(billboardId)
        , m_pageNumber(pageNumber)
    {
    }

    QString path() const override { return QStringLiteral("/lisToRead/sdk/{partnerId}/billblard/bookList/{timestamp}"); }
    std::optional<QVariantMap> params() const override
    {
        // pageSize is fixed at 20; only pageNumber changes between pages of the same list.
        return QVariantMap { { QStringLiteral("billboardId"), m_billboardId }, { QStringLiteral("pageSize"), 20 },
            { QStringLiteral("pageNumber"), m_pageNumber } };
    }

private:
    qint64 m_billboardId;
    qint64 m_pageNumber;
};

} // namespace moxsdk
