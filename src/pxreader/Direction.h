#pragma once

namespace moxsdk {

// Which way a page turns.
enum class Direction {
    forward = 0, // towards the next page
    reverse = 1, // towards the previous page
};

} // namespace moxsdk
