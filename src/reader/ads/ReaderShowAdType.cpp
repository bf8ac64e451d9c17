#include "ads/ReaderShowAdType.h"

#include "foundation/UserDefaults.h"
#include "ui/Clock.h"

namespace ReaderShowAdType {

namespace {

qint64 today()
{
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
    if (value)
        UserDefaults::standard().setBoolean(kInitialDelayKey, *value);
    else
        UserDefaults::standard().removeObject(kInitialDelayKey);
}

} // namespace ReaderShowAdType
