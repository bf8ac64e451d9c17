#pragma once

#include "WaitFor.h"

#include <QImage>
#include <QScreen>
#include <QWidget>

#include <functional>

namespace moxsdk {

// What a shown window has on screen: its backing store as the platform
// painted it, not a grab() that would paint it afresh. The window paints on
// its own update timer, so tests wait for what they expect to show.
inline QImage windowPixels(QWidget* window)
{
    QImage image = window->screen()->grabWindow(window->winId()).toImage();
    image.setDevicePixelRatio(1);
    return image;
}

// The colour at a point in the window's logical coordinates.
inline QColor windowPixel(const QImage& pixels, const QWidget* window, QPoint point)
{
    return pixels.pixelColor(QPointF(point * window->devicePixelRatioF()).toPoint());
}

// Waits, bounded, until the window's pixels pass the check; returns whether
// they did.
inline bool waitForPixels(QWidget* window, const std::function<bool(const QImage&)>& check)
{
    return waitFor([&] { return check(windowPixels(window)); });
}

// Waits until the pixel at the point passes the check; returns its last colour.
inline QColor waitForPixel(QWidget* window, QPoint point, const std::function<bool(const QColor&)>& check)
{
    QColor colour;
    waitFor([&] {
        colour = windowPixel(windowPixels(window), window, point);
        return check(colour);
    });
    return colour;
}

} // namespace moxsdk
