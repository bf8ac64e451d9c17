/*
 * Opens a route target through QHRoute, merging an optional tab index into the target's own
 * parameters.
 */
#include "ReaderMoxSDK/core/route/RouteTargetProtocol.h"

#include "ReaderMoxSDK/core/route/QHRoute.h"

namespace moxsdk {

void RouteTargetProtocol::open(std::optional<int> tabSelectedIndex) const
{
    const QVariantMap own = params().value_or(QVariantMap());
    QVariantMap parameters = own;
    if (tabSelectedIndex)
        parameters.insert(QStringLiteral("tabIndex"), QString::number(*tabSelectedIndex));
    // Inserting the own map a second time overwrites any "tabIndex" it also holds: own "2" with
    // tab 0 gives "2".
    parameters.insert(own);
    QHRoute::open(target(), std::nullopt, parameters);
}

} // namespace moxsdk
