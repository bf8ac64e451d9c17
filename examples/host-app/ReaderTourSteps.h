#pragma once

#include "ScreenshotTour.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

namespace moxsdk {

class HostApp;

// The reader's part of the screenshot tour, from the host screen and back:
// a page in the day theme, the same page at night, a cover-style turn held
// halfway by a finger, the page it turns to, and the host's log of the
// reading report once the kit is closed. Each entry is a file name and the
// action that brings its screen up.
QList<ScreenshotTour::Step> readerTourSteps(HostApp* app);

} // namespace moxsdk
