#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

namespace moxsdk {

class BaseViewController;

// Brings up the kit's stack for a route: finds or builds the tab bar inside
// its navigation controller, applies "tabIndex", puts the screen on the
// stack and presents the stack from the host's screen when it is not shown.
namespace RouteHandler {

void handle(BaseViewController* screen, const QString& url, std::optional<bool> modal, const QVariantMap& params);

// The integer of a text's leading digits; 0 without any.
int leadingInteger(const QString& text);

} // namespace RouteHandler

} // namespace moxsdk
