#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <utility>

class HostApp;

// The tour's visit of a book: its detail page at the top, scrolled up under
// the faded-in bar, and its chapter list. Each step is a file name and what
// to do before the shot.
QList<std::pair<QString, std::function<void()>>> detailTourSteps(HostApp* app);
