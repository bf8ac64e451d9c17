/*
 * Picks the clock all timing uses: an installed clock when there is one, otherwise one system
 * clock built on first use; a counter of installations lets timers tell whether their clock is
 * still reachable.
 */
#include "ReaderMoxSDK/platform/ui/Clock.h"

#include "ReaderMoxSDK/platform/ui/SystemClock.h"

namespace moxsdk {

namespace {

Clock* g_installed = nullptr;
quint64 g_generation = 0;

Clock& systemClock()
{
    static SystemClock clock;
    return clock;
}
} // namespace

Clock& Clock::current()
{
    // With nothing installed, or after installing none, the system clock answers.
    return g_installed ? *g_installed : systemClock();
}

void Clock::setCurrent(Clock* clock)
{
    g_installed = clock;
    ++g_generation;
}

quint64 Clock::generation()
{
    return g_generation;
}

bool Clock::isAlive(const Clock* clock, quint64 generation)
{
    // For example, a timer started at generation 3 on test clock A, after clock B is installed
    // (generation 4), finds A neither current nor the system clock, so it is not stopped.
    return generation == g_generation || clock == &systemClock() || clock == g_installed;
}

} // namespace moxsdk
