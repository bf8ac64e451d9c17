#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

namespace moxsdk {

// A typed route address with its parameters.
class RouteTargetProtocol {
public:
    virtual ~RouteTargetProtocol() = default;

    virtual QString target() const = 0;
    virtual std::optional<QVariantMap> params() const = 0;

    // Opens the target; a tab index, when given, selects that tab ("tabIndex"
    // as text). The target's own parameters win over it.
    void open(std::optional<int> tabSelectedIndex = std::nullopt) const;
};

} // namespace moxsdk
