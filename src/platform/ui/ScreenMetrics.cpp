/*
 * One process-wide instance, built with the defaults on first use; setCurrent copies over it.
 */
#include "ReaderMoxSDK/platform/ui/ScreenMetrics.h"

namespace moxsdk {

namespace {
ScreenMetrics& storage()
{
    static ScreenMetrics metrics;
    return metrics;
}
}

const ScreenMetrics& ScreenMetrics::current()
{
    return storage();
}

void ScreenMetrics::setCurrent(const ScreenMetrics& metrics)
{
    storage() = metrics;
}

} // namespace moxsdk
