#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <utility>

class HostApp;

// The tour's visit of the store front: each book-city channel at its top, the
// first one scrolled down to its billboards, and the embedded home page among
// the host's tabs. Each step is a file name and what to do before the shot.
QList<std::pair<QString, std::function<void()>>> storefrontTourSteps(HostApp* app);
