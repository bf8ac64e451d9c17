#pragma once

#include "ScreenshotTour.h"

#include <QList>
#include <QString>

#include <functional>

namespace moxsdk {

class HostApp;

// The tour's visit of the ranks and categories: the rank screen on both
// channels, the categories tab, a sub-category's list and the finished
// books' list with its filter open. Each step is a file name and what to do
// before the shot.
QList<ScreenshotTour::Step> rankCategoryTourSteps(HostApp* app);

} // namespace moxsdk
