#include "ReaderMoxSDK/pxreader/RGSentinel.h"

namespace moxsdk {

int32_t RGSentinel::value() const
{
    return m_value.load(std::memory_order_acquire);
}

int32_t RGSentinel::increase()
{
    // The atomic add wraps; the returned sum must wrap the same way.
    const auto previous = static_cast<uint32_t>(m_value.fetch_add(1, std::memory_order_acq_rel));
    return static_cast<int32_t>(previous + 1u);
}

} // namespace moxsdk
