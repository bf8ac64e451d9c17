#include "HostApp.h"

#include "ConsoleDemo.h"
#include "HostScreen.h"
#include "ReaderMoxSDK/sdk/ReaderTavSDK.h"

#include "ReaderMoxSDK/core/screens/BaseViewController.h"
#include "ReaderMoxSDK/platform/ui/NavigationController.h"
#include "ReaderMoxSDK/platform/ui/NavigationItem.h"
#include "ReaderMoxSDK/platform/ui/TabBarController.h"
#include "ReaderMoxSDK/platform/ui/TabBarItem.h"
#include "ReaderMoxSDK/platform/ui/Window.h"

namespace moxsdk {

HostApp::HostApp(qint64 bookId, QObject* parent)
    : QObject(parent)
    , m_window(std::make_unique<Window>())
{
    const HostLog sink = [this](const QString& line) { log(line); };
    m_lifecycleDelegate = std::make_shared<LoggingLifecycleDelegate>(sink);
    m_adDelegate = std::make_shared<LoggingAdDelegate>(sink);
    ReaderTavSDK& kit = ReaderTavSDK::shared();
    kit.setReaderLifecycleDelegate(m_lifecycleDelegate);
    kit.setReaderAdDelegate(m_adDelegate);
    // Bound to this object: the kit never calls them once the host went.
    kit.configRead(60, this, [sink](const QVariantMap& report) { sink(describe(QStringLiteral("reading cycle"), report)); });
    kit.configReadQuit(this, [sink](const QVariantMap& report) { sink(describe(QStringLiteral("reading quit"), report)); });

    m_hostScreen = new HostScreen(bookId);
    m_hostScreen->tabBarItem()->setTitle(QStringLiteral("首页"));
    m_hostTabs = new TabBarController;
    QList<ViewController*> tabs { m_hostScreen };
    if (BaseViewController* home = kit.getHomePageVc()) {
        // The host's own bar over the embedded page keeps it below the
        // status bar, as a phone host would embed it.
        home->navigationItem()->setTitle(QStringLiteral("书城"));
        home->tabBarItem()->setTitle(QStringLiteral("书城"));
        tabs.append(new NavigationController(home));
    }
    m_hostTabs->setViewControllers(tabs);
    m_window->setRootViewController(m_hostTabs);
    m_window->setWindowTitle(QStringLiteral("ReaderMoxSDK 宿主演示"));
    connect(m_hostScreen, &HostScreen::embeddedHomeRequested, this, &HostApp::showEmbeddedHome);
}

HostApp::~HostApp()
{
    // The kit's screens go with the window and still report (the reader its
    // reading time): from here on the log is the console's alone, since the
    // host screen goes before the kit's stack that it presents.
    m_hostScreen = nullptr;
    m_window.reset();
}

void HostApp::showEmbeddedHome()
{
    m_hostTabs->setSelectedIndex(1);
}

void HostApp::showHostScreen()
{
    m_hostTabs->setSelectedIndex(0);
}

void HostApp::log(const QString& line)
{
    ConsoleDemo::printLine(line);
    if (m_hostScreen)
        m_hostScreen->appendLog(line);
}

} // namespace moxsdk
