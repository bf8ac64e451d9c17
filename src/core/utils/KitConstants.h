#pragma once

#include "ReaderMoxSDK/core/utils/HexColor.h"

#include <QColor>
#include <QStringList>

namespace moxsdk {

// The kit's shared colours and names that do not depend on the screen.

inline const QColor kColor4A = colorFromHexString(QStringLiteral("4A4A4A"));
inline const QColor kColorTheme = colorFromHexString(QStringLiteral("E94416"));
inline const QColor kColorF7 = QColor::fromRgb(247, 247, 247);
inline const QColor kColor9B = QColor::fromRgb(155, 155, 155);

// Backgrounds of the search screen's tag cells, taken by index mod 5.
inline const QStringList kColorArray { QStringLiteral("F9E0E0"), QStringLiteral("FCF2E0"), QStringLiteral("E1EFFD"),
    QStringLiteral("E5F8ED"), QStringLiteral("E0E9FF") };

// Posted when the reader's colour theme changes.
inline const QString ChangeSkinColorNotification = QStringLiteral("ChangeSkinColorNotification");
// Posted once a reader's place has reached its book's shelf row.
inline const QString ShelfRowReadNotification = QStringLiteral("ShelfRowReadNotification");

} // namespace moxsdk
