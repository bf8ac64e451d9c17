/*
 * Turns Qt's application state changes into application notifications posted on the default
 * NotificationCenter. One instance lives as a direct child of the GUI application and keeps the
 * last state, so it posts only on real changes. It also posts the terminate notification when the
 * application is about to quit.
 */
#include "ReaderMoxSDK/platform/ui/ApplicationStateNotifier.h"

#include "ReaderMoxSDK/platform/foundation/NotificationCenter.h"

#include <QGuiApplication>

namespace moxsdk {

namespace {
bool inBackground(Qt::ApplicationState state)
{
    // Hidden and Suspended count as background; Inactive does not.
    return state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended;
}
}

void ApplicationStateNotifier::install()
{
    auto* application = qGuiApp;
    // Without a GUI application, or with a notifier already installed, nothing is done, so install
    // may be called more than once.
    if (!application || application->findChild<ApplicationStateNotifier*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    new ApplicationStateNotifier(application);
}

ApplicationStateNotifier::ApplicationStateNotifier(QObject* application)
    : QObject(application)
    , m_state(QGuiApplication::applicationState())
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &ApplicationStateNotifier::stateChanged);
    connect(qGuiApp, &QCoreApplication::aboutToQuit, this,
        [] { NotificationCenter::defaultCenter().post(ApplicationWillTerminateNotification); });
}

void ApplicationStateNotifier::stateChanged(Qt::ApplicationState state)
{
    const Qt::ApplicationState previous = m_state;
    if (state == previous)
        return;
    m_state = state;
    NotificationCenter& center = NotificationCenter::defaultCenter();
    // Example: active to suspended posts resign-active, then enter-background; suspended to active
    // posts only become-active; inactive to hidden posts only enter-background.
    if (previous == Qt::ApplicationActive)
        center.post(ApplicationWillResignActiveNotification);
    if (inBackground(state) && !inBackground(previous))
        center.post(ApplicationDidEnterBackgroundNotification);
    if (state == Qt::ApplicationActive)
        center.post(ApplicationDidBecomeActiveNotification);
}

} // namespace moxsdk
