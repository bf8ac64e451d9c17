#pragma once

#include "ReaderMoxSDK/platform/ui/ApplicationStateNotifier.h"

#include <QGuiApplication>

namespace moxsdk {

// Moves the application to a state the way the platform reports it, through
// Qt's state-change signal, and back to the active state when the scope ends.
// The kit's notifier is installed first, so the moves post their
// notifications.
class ScopedApplicationState {
public:
    explicit ScopedApplicationState(Qt::ApplicationState state = Qt::ApplicationActive)
    {
        ApplicationStateNotifier::install();
        moveTo(state);
    }
    ~ScopedApplicationState() { moveTo(Qt::ApplicationActive); }
    ScopedApplicationState(const ScopedApplicationState&) = delete;
    ScopedApplicationState& operator=(const ScopedApplicationState&) = delete;

    static void moveTo(Qt::ApplicationState state) { emit qGuiApp->applicationStateChanged(state); }
};

} // namespace moxsdk
