#pragma once

class QLabel;
#include <QString>

namespace moxsdk {

// What the detail page's cells share of their look.
namespace BookDetailCellStyle {

// Left and right margin of the cells' text (its layout width is the screen
// width less twice this).
inline constexpr int kMargin = 20;

// A bold section heading; it takes no mouse events.
QLabel* heading(const QString& text);
// The small arrow at the end of a tappable row; it takes no mouse events.
QLabel* arrow(const QString& imageName = QStringLiteral("mox_sdk_arrow_right"));

} // namespace BookDetailCellStyle

} // namespace moxsdk
