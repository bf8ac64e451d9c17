#pragma once

#include <QRectF>

namespace moxsdk {

// Screen metrics of the kit's window, each taken at its first use and kept
// for the life of the process.

inline constexpr qreal kNavigationBarHeight = 44;

QRectF kMainScreen();
qreal kScreenWidth();
qreal kScreenHeight();
// (kScreenWidth − 30 − 45) ÷ 4: the width of four items in a row.
qreal kItemWidth();
// Status bar plus navigation bar.
qreal kSafeAreaTopHeight();
qreal kSafeAreaBottomHeight();
qreal kTabBarHeight();
// A phone with a bottom safe area.
bool isFullScreen();

} // namespace moxsdk
