/*
 * Describes one page of keyword search results: a fixed path, with the keyword, page number and
 * page size as parameters.
 */
#pragma once

#include "ReaderMoxSDK/core/network/RequestProtocol.h"

namespace moxsdk {

// One page of search results for a keyword.
class RequestSearchResult : public RequestProtocol {
public:
    RequestSearchResult(QString searchName, qint64 pageNumber)
        : m_searchName(std::move(searchName))
        , m_pageNumber(pageNumber)
    {
    }

    QString path() const override { return QStringLiteral("/lisToRead/sdk/{partnerId}/book/search/{timestamp}"); }
    std::optional<QVariantMap> params() const override
    {
        // pageSize is fixed at 20; a new keyword and the next page differ only in searchName and
        // pageNumber.
        return QVariantMap { { QStringLiteral("searchName"), m_searchName },
            { QStringLiteral("pageNumber"), m_pageNumber }, { QStringLiteral("pageSize"), 20 } };
    }

private:
    QString m_searchName;
    qint64 m_pageNumber;
};

} // namespace moxsdk
