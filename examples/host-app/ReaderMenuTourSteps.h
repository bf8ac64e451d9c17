#pragma once

#include "ScreenshotTour.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

namespace moxsdk {

class HostApp;

// The reader's menus and advertisements in the screenshot tour: the host's
// pop-up on the first opening of a day, the menu bars, the settings panel,
// a page of the host's in-chapter advertisement and the unlock prompt. Each
// entry is a file name and the action that brings its screen up.
QList<ScreenshotTour::Step> readerMenuTourSteps(HostApp* app);

} // namespace moxsdk
