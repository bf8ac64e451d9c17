/*
 * Start-up for the UI layer and one process-wide animation switch, kept as a plain static flag
 * that every transition duration reads.
 */
#include "ReaderMoxSDK/platform/ui/PlatformUI.h"

#include "ReaderMoxSDK/platform/ui/ApplicationStateNotifier.h"
#include "ReaderMoxSDK/platform/text/SystemFont.h"

#include <QFontDatabase>

namespace moxsdk {

namespace {
bool g_animationsEnabled = true;
}

void PlatformUI::initialize()
{
    // Listing the families loads the font database before kitFont() needs it.
    QFontDatabase::families();
    kitFont();
    ApplicationStateNotifier::install();
}

QString PlatformUI::fontFamily()
{
    return kitFontFamily();
}

bool PlatformUI::animationsEnabled()
{
    return g_animationsEnabled;
}

void PlatformUI::setAnimationsEnabled(bool enabled)
{
    g_animationsEnabled = enabled;
}

int PlatformUI::transitionDuration()
{
    return g_animationsEnabled ? 250 : 0;
}

} // namespace moxsdk
