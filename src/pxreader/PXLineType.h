#pragma once

#include <optional>

namespace moxsdk {

// Which part of a chapter a line belongs to, or a spacer.
enum class PXLineType { none = 0, space = 1, firstTitle = 2, secondTitle = 3, content = 4 };

// How a line ends; `none` for spacers.
enum class PXLineEndType { none = 0, line = 1, paragraph = 2 };

inline std::optional<PXLineType> lineTypeFromRawValue(int rawValue)
{
    if (rawValue < 0 || rawValue > 4)
        return std::nullopt;
    return PXLineType(rawValue);
}

inline std::optional<PXLineEndType> lineEndTypeFromRawValue(int rawValue)
{
    if (rawValue < 0 || rawValue > 2)
        return std::nullopt;
    return PXLineEndType(rawValue);
}

} // namespace moxsdk
