#pragma once

#include "ReaderMoxSDK/core/route/RouteTargetProtocol.h"

namespace moxsdk {

// The rank screen, with the rank and gender as decimal texts ("0" when unset).
class RouteTargetRank : public RouteTargetProtocol {
public:
    RouteTargetRank(std::optional<qint64> rank = std::nullopt, std::optional<qint64> gender = std::nullopt)
        : rank(rank)
        , gender(gender)
    {
    }

    QString target() const override { return QStringLiteral("moxpath://rank"); }
    std::optional<QVariantMap> params() const override
    {
        return QVariantMap { { QStringLiteral("rank"), QString::number(rank.value_or(0)) },
            { QStringLiteral("gender"), QString::number(gender.value_or(0)) } };
    }

    std::optional<qint64> rank;
    std::optional<qint64> gender;
};

} // namespace moxsdk
