/*
 * Describes one page of a sub-category's book list: the sub-category id appears both in the path
 * and in the parameters, next to the filter values.
 */
#pragma once

#include "ReaderMoxSDK/core/network/RequestProtocol.h"

namespace moxsdk {

// One page of a sub-category's books under the list's filter.
class RequestCategoryWorksList : public RequestProtocol {
public:
    RequestCategoryWorksList(qint64 subCategoryId, qint64 pageNumber, QString bookStatue, qint64 startWord, qint64 endWord)
        : m_subCategoryId(subCategoryId)
        , m_pageNumber(pageNumber)
        , m_bookStatue(std::move(bookStatue))
        , m_startWord(startWord)
        , m_endWord(endWord)
    {
    }

    QString path() const override
    {
        return QStringLiteral("/lisToRead/sdk/{partnerId}/subCategory/%1/bookList/{timestamp}").arg(m_subCategoryId);
    }
    std::optional<QVariantMap> params() const override
    {
        // pageSize is fixed at 20 while pageNumber, the status text, startWord and endWord pass
        // through unchanged; the key is spelled bookStatue like the field, and renaming it would
        // change the key sent.
        return QVariantMap { { QStringLiteral("subCategoryId"), m_subCategoryId },
            { QStringLiteral("bookStatue"), m_bookStatue }, { QStringLiteral("startWord"), m_startWord },
            { QStringLiteral("endWord"), m_endWord }, { QStringLiteral("pageSize"), 20 },
            { QStringLiteral("pageNumber"), m_pageNumber } };
    }

private:
    qint64 m_subCategoryId;
    qint64 m_pageNumber;
    QString m_bookStatue;
    qint64 m_startWord;
    qint64 m_endWord;
};

} // namespace moxsdk
