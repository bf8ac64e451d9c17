/*
 * Describes the search page's recommendation request: a fixed path, with the user id as its only
 * parameter, so one user always sends the same parameters.
 */
#pragma once

#include "ReaderMoxSDK/core/network/RequestProtocol.h"

namespace moxsdk {

// The search page's recommendation modules.
class RequestSearchRecom : public RequestProtocol {
public:
    explicit RequestSearchRecom(qint64 userId)
        : m_userId(userId)
    {
    }

    QString path() const override { return QStringLiteral("/lisToRead/sdk/{partnerId}/page/search/{timestamp}"); }
    std::optional<QVariantMap> params() const override { return QVariantMap { { QStringLiteral("userId"), m_userId } }; }

private:
    qint64 m_userId;
};

} // namespace moxsdk
