#pragma once

#include <QString>

namespace moxsdk {

// Start-up and global switches of the UI layer.
class PlatformUI {
public:
    // Touches the font database on the main thread and starts posting the
    // application's state changes. Call once after the QApplication exists.
    // The application font stays the host's: the kit's own screens, alerts
    // and toasts carry the kit's face themselves.
    static void initialize();

    // The family of the kit's face (see kitFont()).
    static QString fontFamily();

    // Transitions, toasts and indicators animate unless switched off (tests).
    static bool animationsEnabled();
    static void setAnimationsEnabled(bool enabled);

    // Duration of a push, pop, present or dismiss transition, in ms.
    static int transitionDuration();
};

} // namespace moxsdk
