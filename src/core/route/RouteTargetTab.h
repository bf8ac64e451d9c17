#pragma once

#include "ReaderMoxSDK/core/route/RouteTargetProtocol.h"

namespace moxsdk {

// The kit's tab level: an empty address that matches no pattern, so only the
// stack comes up.
class RouteTargetTab : public RouteTargetProtocol {
public:
    QString target() const override { return QString(); }
    std::optional<QVariantMap> params() const override { return std::nullopt; }
};

} // namespace moxsdk
