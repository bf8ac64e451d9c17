#pragma once

#include "ScreenshotTour.h"

#include <QList>
#include <QString>

#include <functional>

namespace moxsdk {

class HostApp;

// The tour's visit of the search page: the page with its recommendations,
// the suggestions while typing, the results of a query with the keyword
// highlighted, and the history once the field is emptied. Each step is a
// file name and what to do before the shot.
QList<ScreenshotTour::Step> searchTourSteps(HostApp* app);

} // namespace moxsdk
