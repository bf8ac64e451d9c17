#pragma once

#include "ReaderMoxSDK/core/network/RequestProtocol.h"

namespace moxsdk {

// Removes books from the server shelf; the parameters travel in a form body.
class RequestDelBook : public RequestProtocol {
public:
    // bookIds: the ids in decimal joined by ",".
    RequestDelBook(qint64 userId, qint64 categoryId, QString bookIds)
        : m_userId(userId)
        , m_categoryId(categoryId)
        , m_bookIds(std::move(bookIds))
    {
    }

    QString path() const override { return QStringLiteral("/union/{partnerId}/collect/book/remove/{timestamp}"); }
    HTTPMethod method() const override { return HTTPMethod::POST; }
    std::optional<QVariantMap> params() const override
    {
        return QVariantMap { { QStringLiteral("userId"), m_userId }, { QStringLiteral("categoryId"), m_categoryId },
            { QStringLiteral("bookIds"), m_bookIds } };
    }

private:
    qint64 m_userId;
    qint64 m_categoryId;
    QString m_bookIds;
};

} // namespace moxsdk
