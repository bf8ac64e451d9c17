#pragma once

#include <atomic>
#include <cstdint>

namespace moxsdk {

// Cancellation counter of one display layer. Every request to redraw, and the
// layer's end, moves it on; a draw that started at another value is stale.
class RGSentinel {
public:
    int32_t value() const;
    // Returns the new value.
    int32_t increase();

private:
    std::atomic<int32_t> m_value { 0 };
};

} // namespace moxsdk
