/*
 * Screen metrics read from ScreenMetrics. Each value is cached on first use, directly or through
 * kMainScreen, so later changes to the screen are not seen.
 */
#include "ReaderMoxSDK/core/utils/ScreenConstants.h"

#include "ReaderMoxSDK/platform/ui/ScreenMetrics.h"

namespace moxsdk {

QRectF kMainScreen()
{
    static const QRectF screen(QPointF(0, 0), QSizeF(ScreenMetrics::current().size));
    return screen;
}

qreal kScreenWidth()
{
    return kMainScreen().width();
}

qreal kScreenHeight()
{
    return kMainScreen().height();
}

qreal kItemWidth()
{
    // On a 375-point-wide screen, (375 − 30 − 45) × 0.25 = 75.
    static const qreal width = (kScreenWidth() - 30 - 45) * 0.25;
    return width;
}

qreal kSafeAreaTopHeight()
{
    static const qreal height = ScreenMetrics::current().statusBarHeight + kNavigationBarHeight;
    return height;
}

qreal kSafeAreaBottomHeight()
{
    static const qreal height = ScreenMetrics::current().safeAreaInsets.bottom();
    return height;
}

qreal kTabBarHeight()
{
    // The bar is 49 points above the bottom inset: with a 34-point inset, 83.
    static const qreal height = kSafeAreaBottomHeight() + 49;
    return height;
}

bool isFullScreen()
{
    return kSafeAreaBottomHeight() > 0;
}

} // namespace moxsdk
