#pragma once

#include <QMargins>
#include <QSize>

namespace moxsdk {

// The logical screen the kit's window stands for: a phone in points, with the
// status bar and the safe-area insets the kit's bars and constants are built on.
class ScreenMetrics {
public:
    static constexpr int kNavigationBarHeight = 44;
    static constexpr int kTabBarContentHeight = 49;

    QSize size = QSize(375, 812);
    qreal scale = 2.0;
    int statusBarHeight = 44;
    QMargins safeAreaInsets = QMargins(0, 44, 0, 34);

    int width() const { return size.width(); }
    int height() const { return size.height(); }
    // Status bar plus navigation bar: where a screen under a bar begins.
    int safeAreaTopHeight() const { return statusBarHeight + kNavigationBarHeight; }
    // The tab bar's buttons plus the bottom safe area below them.
    int tabBarHeight() const { return kTabBarContentHeight + safeAreaInsets.bottom(); }

    // The metrics of the kit's window. Set before the first window is made
    // (hosts and tests that want another phone size).
    static const ScreenMetrics& current();
    static void setCurrent(const ScreenMetrics& metrics);
};

} // namespace moxsdk
