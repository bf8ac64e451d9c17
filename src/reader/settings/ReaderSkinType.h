#pragma once

#include <QColor>

#include <optional>

namespace moxsdk {

// The reader's colour themes, by their stored integer values.
enum class ReaderSkinType {
    normal = 0,
    green = 1,
    blue = 2,
    pink = 3,
    yellow = 4,
    sBlue = 5,
    night = 6,
};

// The three colours of a theme.
struct ReaderSkinItem {
    QColor bgColor;
    QColor textColor;
    QColor selectedColor;
};

// None for a value outside 0 to 6.
std::optional<ReaderSkinType> readerSkinTypeFromRawValue(qint64 rawValue);

ReaderSkinItem item(ReaderSkinType skinType);

} // namespace moxsdk
