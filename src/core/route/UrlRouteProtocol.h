#pragma once

#include "ReaderMoxSDK/core/route/QHRoute.h"
#include "ReaderMoxSDK/core/screens/BaseViewController.h"

#include <concepts>

namespace moxsdk {

// A routed screen: its own pattern and a constructor from the merged
// parameters and the pattern's captures that never fails.
template <typename T>
concept UrlRouteProtocol = requires(const QVariantMap& params, const RouteCaptures& captures) {
    { T::routeRegexKey() } -> std::convertible_to<QString>;
    new T(params, captures);
};

// Registers a routed screen under its own pattern.
template <UrlRouteProtocol T>
void registerUrlRoute()
{
    QHRoute::registerRoute(T::routeRegexKey(),
        [](const QVariantMap& params, const RouteCaptures& captures) -> BaseViewController* {
            return new T(params, captures);
        });
}

} // namespace moxsdk
