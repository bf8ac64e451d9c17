#pragma once

#include <QString>

namespace moxsdk {

// Start-up and global switches of the UI layer.
class PlatformUI {
public:
    // Makes "Noto Sans CJK SC" the application font, touches the font
    // database on the main thread and starts posting the application's state
    // changes. Call once after the QApplication exists.
    static void initialize();

    static QString fontFamily();

    // Transitions, toasts and indicators animate unless switched off (tests).
    static bool animationsEnabled();
    static void setAnimationsEnabled(bool enabled);

    // Duration of a push, pop, present or dismiss transition, in ms.
    static int transitionDuration();
};

} // namespace moxsdk
