#include "Clock.h"

#include "SystemClock.h"

namespace {
Clock* g_installed = nullptr;
}

Clock& Clock::current()
{
    if (g_installed)
        return *g_installed;
    static SystemClock systemClock;
    return systemClock;
}

void Clock::setCurrent(Clock* clock)
{
    g_installed = clock;
}
