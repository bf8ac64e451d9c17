#pragma once

#include "ScreenshotTour.h"

#include <QList>
#include <QString>

#include <functional>

namespace moxsdk {

class HostApp;

// The tour's visit of a book: its detail page at the top, scrolled up under
// the faded-in bar, and its chapter list. Each step is a file name and what
// to do before the shot.
QList<ScreenshotTour::Step> detailTourSteps(HostApp* app);

} // namespace moxsdk
