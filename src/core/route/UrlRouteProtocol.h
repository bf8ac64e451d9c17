#pragma once

#include "route/QHRoute.h"
#include "screens/BaseViewController.h"

#include <concepts>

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
