#pragma once

#include "ReaderMoxSDK/core/network/ResponData.h"

#include <QtGlobal>

#include <functional>
#include <optional>

class QObject;
class QWidget;

namespace moxsdk {

// The device user a write of the user's data (a shelf add, a bookmark, a
// removal) goes out for. Reading and browsing may go out as user 0 before
// the registration has answered; a write may not, or it lands on a shelf
// that nobody reads again. Main thread only.
namespace RegisteredUser {

// Told the registration's answer, after a usable one has been stored as
// the device user.
using Registered = std::function<void(const ResponData& answer)>;
// Registers the device user, joining a registration already on its way.
using Registration = std::function<void(Registered registered)>;
// The registered user's id; none when no user could be registered.
using Answer = std::function<void(std::optional<qint64> userId)>;

// The facade fills it with its own registration; without one, no
// registration is asked for and a write without a stored user fails.
void setRegistration(Registration registration);

// Asks for the registration while no device user is stored.
void registerIfNone();

// The stored device user's id, given at once while one is stored. Without
// one the registration is asked for, with the activity indicator on
// `loadingView` (held weakly; may be null); when it stores no user, the
// toast a failed request shows goes on the view and the answer is none. A
// given `context` that has gone by then drops the answer; without one it
// is always given.
void userId(const QObject* context, QWidget* loadingView, Answer answer);

} // namespace RegisteredUser

} // namespace moxsdk
