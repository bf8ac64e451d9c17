/*
 * Keeps the rewarded-ad gating state in user defaults: the Julian day number of the last reset,
 * and an optional initial-delay flag.
 */
#include "ReaderMoxSDK/reader/ads/ReaderShowAdType.h"

#include "ReaderMoxSDK/platform/foundation/UserDefaults.h"
#include "ReaderMoxSDK/platform/ui/Clock.h"

namespace moxsdk {

namespace ReaderShowAdType {

namespace {

qint64 today()
{
    // A Julian day number turns the date into one integer, so a single comparison tells whether
    // the day has changed.
    return Clock::current().currentDateTime().date().toJulianDay();
}

} // namespace

bool needShowNewDay()
{
    return UserDefaults::standard().integer(kNeedShowNewDayKey) != today();
}

void markNewDayShown()
{
    UserDefaults::standard().setInteger(kNeedShowNewDayKey, today());
}

std::optional<bool> initialDelay()
{
    return UserDefaults::standard().boolean(kInitialDelayKey);
}

void updateInitialDelay(std::optional<bool> value)
{
    // Removing the key instead of storing false keeps "none" distinct from false.
    if (value)
        UserDefaults::standard().setBoolean(kInitialDelayKey, *value);
    else
        UserDefaults::standard().removeObject(kInitialDelayKey);
}

} // namespace ReaderShowAdType

} // namespace moxsdk
