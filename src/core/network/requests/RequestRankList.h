/*
 * Describes the rank-list request for one tab: a fixed path plus the topLabelType value as the
 * only parameter.
 */
#pragma once

#include "ReaderMoxSDK/core/network/RequestProtocol.h"

namespace moxsdk {

// The rank lists of one rank tab.
class RequestRankList : public RequestProtocol {
public:
    explicit RequestRankList(qint64 topLabelType)
        : m_topLabelType(topLabelType)
    {
    }

    QString path() const override { return QStringLiteral("/lisToRead/sdk/{partnerId}/billblard/billboardList/{timestamp}"); }
    std::optional<QVariantMap> params() const override
    {
        // The value is passed through as given; the path's billblard spelling is part of the
        // address.
        return QVariantMap { { QStringLiteral("topLabelType"), m_topLabelType } };
    }

private:
    qint64 m_topLabelType;
};

} // namespace moxsdk
