/*
 * Describes one page of the server shelf listing: a fixed path, with user, category and offset
 * parameters.
 */
#pragma once

#include "ReaderMoxSDK/core/network/RequestProtocol.h"

namespace moxsdk {

// One page of the user's server shelf.
class RequestBookShelfList : public RequestProtocol {
public:
    RequestBookShelfList(qint64 userId, qint64 categoryId, qint64 offset)
        : m_userId(userId)
        , m_categoryId(categoryId)
        , m_offset(offset)
    {
    }

    QString path() const override { return QStringLiteral("/union/{partnerId}/collect/book/list/{timestamp}"); }
    std::optional<QVariantMap> params() const override
    {
        // count is fixed at 20 and offset is sent unchanged, so the caller alone decides where
        // each page starts.
        return QVariantMap { { QStringLiteral("userId"), m_userId }, { QStringLiteral("categoryId"), m_categoryId },
            { QStringLiteral("offset"), m_offset }, { QStringLiteral("count"), 20 } };
    }

private:
    qint64 m_userId;
    qint64 m_categoryId;
    qint64 m_offset;
};

} // namespace moxsdk
