#pragma once

#include <QObject>
#include <QString>

namespace moxsdk {

// Names under which the application's state changes are posted on the
// default notification centre, without object or user info.
inline const QString ApplicationWillResignActiveNotification = QStringLiteral("ApplicationWillResignActiveNotification");
inline const QString ApplicationDidEnterBackgroundNotification = QStringLiteral("ApplicationDidEnterBackgroundNotification");
inline const QString ApplicationDidBecomeActiveNotification = QStringLiteral("ApplicationDidBecomeActiveNotification");
inline const QString ApplicationWillTerminateNotification = QStringLiteral("ApplicationWillTerminateNotification");

// Turns Qt's application state changes into those notifications: leaving the
// active state posts will-resign-active, going hidden or suspended then posts
// did-enter-background, and coming back to the active state posts
// did-become-active. The application's aboutToQuit posts will-terminate,
// while every window and screen still lives; the notifier connects to it
// when installed, so objects connecting later hear of it after the
// observers. One per application, a child of the application object.
class ApplicationStateNotifier : public QObject {
    Q_OBJECT
public:
    // Safe to call more than once; needs the QGuiApplication.
    static void install();

private:
    explicit ApplicationStateNotifier(QObject* application);
    void stateChanged(Qt::ApplicationState state);

    Qt::ApplicationState m_state;
};

} // namespace moxsdk
