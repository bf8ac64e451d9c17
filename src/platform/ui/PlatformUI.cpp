#include "ReaderMoxSDK/platform/ui/PlatformUI.h"

#include "ReaderMoxSDK/platform/ui/ApplicationStateNotifier.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

namespace moxsdk {

namespace {
bool g_animationsEnabled = true;
}

void PlatformUI::initialize()
{
    QFontDatabase::families();
    QFont font = QApplication::font();
    font.setFamilies({ fontFamily() });
    QApplication::setFont(font);
    ApplicationStateNotifier::install();
}

QString PlatformUI::fontFamily()
{
    return QStringLiteral("Noto Sans CJK SC");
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
