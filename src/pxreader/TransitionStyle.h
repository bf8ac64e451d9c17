#pragma once

#include <optional>

namespace moxsdk {

// The page-turn styles, by their stored integer values.
enum class TransitionStyle {
    pageCurl = 0,
    horizontalScroll = 1,
    verticalScroll = 2,
    horizontalPageScroll = 3,
    verticalPageScroll = 4,
    horizontalCover = 5,
    verticalCover = 6,
    noneAnimation = 7,
    autoGradually = 8,
};

// None for a value outside 0 to 8.
inline std::optional<TransitionStyle> transitionStyleFromRawValue(int rawValue)
{
    if (rawValue < int(TransitionStyle::pageCurl) || rawValue > int(TransitionStyle::autoGradually))
        return std::nullopt;
    return TransitionStyle(rawValue);
}

} // namespace moxsdk
