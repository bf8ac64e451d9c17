#pragma once

namespace moxsdk {

// The axis along which a page container moves its pages.
enum class ScrollDirection {
    horizontal = 0,
    vertical = 1,
};

} // namespace moxsdk
