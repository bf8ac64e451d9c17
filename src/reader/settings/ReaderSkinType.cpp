/*
 * Converts stored integers to themes and gives each theme its three colours, which
 * QHReadConfig::updateReadConfig() turns into the page colours.
 */
#include "ReaderMoxSDK/reader/settings/ReaderSkinType.h"

namespace moxsdk {

std::optional<ReaderSkinType> readerSkinTypeFromRawValue(qint64 rawValue)
{
    // Any integer from normal's value to night's value, inclusive, is cast to a theme; any other
    // gives none, and callers fall back to their own default.
    if (rawValue < qint64(ReaderSkinType::normal) || rawValue > qint64(ReaderSkinType::night))
        return std::nullopt;
    return ReaderSkinType(rawValue);
}

ReaderSkinItem item(ReaderSkinType skinType)
{
    switch (skinType) {
    case ReaderSkinType::normal:
        return { QColor(247, 247, 247), QColor(74, 74, 74), QColor(228, 228, 228) };
    case ReaderSkinType::green:
        return { QColor(213, 233, 212), QColor(66, 83, 64), QColor(177, 205, 176) };
    case ReaderSkinType::blue:
        return { QColor(206, 231, 255), QColor(82, 100, 138), QColor(158, 192, 225) };
    case ReaderSkinType::pink:
        return { QColor(255, 225, 220), QColor(129, 65, 86), QColor(226, 181, 173) };
    case ReaderSkinType::yellow:
        return { QColor(251, 230, 181), QColor(106, 72, 46), QColor(233, 204, 136) };
    case ReaderSkinType::sBlue:
        return { QColor(40, 51, 76), QColor(96, 119, 153), QColor(63, 77, 110) };
    case ReaderSkinType::night:
        return { QColor(41, 41, 41), QColor(149, 149, 149), QColor(72, 72, 72) };
    }
    // Reached only for a value outside the enum, which gets normal's colours.
    return item(ReaderSkinType::normal);
}

} // namespace moxsdk
