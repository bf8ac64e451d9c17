#pragma once

#include "ScreenshotTour.h"

#include <QList>

namespace moxsdk {

class HostApp;

// The tour's visit of the shelf: the device user's shelf filled from the
// service, in the cover grid and as a list, its "more" menu, batch
// management with two books chosen, and the browse history.
QList<ScreenshotTour::Step> shelfTourSteps(HostApp* app);

} // namespace moxsdk
