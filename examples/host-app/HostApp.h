#pragma once

#include "HostDelegates.h"

#include <QObject>

#include <memory>

namespace moxsdk {

class HostScreen;
class TabBarController;
class ViewController;
class Window;

// The demo host app: a phone window whose root is the host's own tab bar
// (its screen and the kit's embedded store-front page), the host delegates
// and the reading handlers.
class HostApp : public QObject {
    Q_OBJECT
public:
    explicit HostApp(qint64 bookId, QObject* parent = nullptr);
    ~HostApp() override;

    Window* window() const { return m_window.get(); }
    HostScreen* hostScreen() const { return m_hostScreen; }
    TabBarController* hostTabs() const { return m_hostTabs; }
    void showEmbeddedHome();
    void showHostScreen();

    // Prints the line and adds it to the host screen's log.
    void log(const QString& line);

private:
    std::unique_ptr<Window> m_window;
    TabBarController* m_hostTabs = nullptr;
    HostScreen* m_hostScreen = nullptr;
    std::shared_ptr<LoggingLifecycleDelegate> m_lifecycleDelegate;
    std::shared_ptr<LoggingAdDelegate> m_adDelegate;
};

} // namespace moxsdk
