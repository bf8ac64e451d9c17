#pragma once

#include "ScreenshotTour.h"

#include <QList>
#include <QString>

#include <functional>

namespace moxsdk {

class HostApp;

// The tour's visit of the store front: each book-city channel at its top, the
// first one scrolled down to its billboards, the embedded home page among
// the host's tabs, and the end-of-book page that reuses the store front's
// cells. Each step is a file name and what to do before the shot.
QList<ScreenshotTour::Step> storefrontTourSteps(HostApp* app);

} // namespace moxsdk
