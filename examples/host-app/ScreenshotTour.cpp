/*
 * Runs the screenshot tour: a list of steps, each a file name, an action and a pause. The list
 * holds the host app's own steps followed by those of the other tour files, in a fixed order.
 * start makes the folder and runs the first step. runStep calls the action, waits out the step's
 * settle time on a single-shot timer, saves the window as a PNG, prints the outcome and moves to
 * the next index. Because each step starts only after the previous picture is saved, an action can
 * rely on the screens earlier steps left showing.
 */
#include "ScreenshotTour.h"

#include "ConsoleDemo.h"
#include "DetailTourSteps.h"
#include "HostApp.h"
#include "HostScreen.h"
#include "ReaderMenuTourSteps.h"
#include "ReaderTourSteps.h"
#include "ReaderMoxSDK/sdk/ReaderTavSDK.h"
#include "RankCategoryTourSteps.h"
#include "SearchTourSteps.h"
#include "ShelfTourSteps.h"
#include "StorefrontTourSteps.h"

#include "ReaderMoxSDK/core/screens/TabBarController.h"
#include "ReaderMoxSDK/platform/ui/NavigationController.h"
#include "ReaderMoxSDK/platform/ui/Toast.h"
#include "ReaderMoxSDK/platform/ui/Window.h"

#include <QDir>
#include <QTimer>

namespace moxsdk {

namespace {

// Selects the kit's tab and gives its root screen.
ViewController* kitTab(int index)
{
    kit::TabBarController* tabBar = ReaderTavSDK::shared().tabBarController();
    if (!tabBar)
        return nullptr;
    // Selecting the tab first makes selectedViewController that tab's navigation stack, whose
    // first screen is the root. value(0) gives null for an empty stack.
    tabBar->setSelectedIndex(index);
    auto* navigation = qobject_cast<NavigationController*>(tabBar->selectedViewController());
    return navigation ? navigation->viewControllers().value(0) : nullptr;
}

} // namespace

ScreenshotTour::ScreenshotTour(HostApp* app, const QString& folder, std::function<void(bool)> finished, QObject* parent)
    : QObject(parent)
    , m_app(app)
    , m_folder(folder)
    , m_finished(std::move(finished))
{
    m_steps = {
        { QStringLiteral("01-host-screen.png"), [this] { m_app->showHostScreen(); } },
        { QStringLiteral("02-host-embedded-home.png"), [this] { m_app->showEmbeddedHome(); } },
        { QStringLiteral("03-kit-tab-shelf.png"),
            [this] {
                m_app->showHostScreen();
                ReaderTavSDK::shared().openTavSdkFromViewController(m_app->hostScreen());
            } },
        { QStringLiteral("04-kit-tab-bookcity.png"), [] { kitTab(1); } },
        { QStringLiteral("05-kit-tab-categories.png"), [] { kitTab(2); } },
        { QStringLiteral("06-kit-toast.png"),
            [] {
                // Over the kit's whole screen: the shelf's sync, started as
                // its tab appears, clears the shelf's own toasts when it
                // shows its indicator.
                kitTab(0);
                if (kit::TabBarController* tabBar = ReaderTavSDK::shared().tabBarController())
                    Toast::show(tabBar->view(), QStringLiteral("网络异常，请重新尝试！"));
            } },
        { QStringLiteral("07-kit-failure-placeholder.png"),
            [this] {
                // A real failed load: the service knows no book 9, so its
                // end page toasts the error over the failure view.
                if (ViewController* tab = kitTab(0))
                    tab->dismiss(false);
                // The kit is reopened on a zero-delay timer. This runs only after control returns
                // to the event loop, once the dismissal above has returned.
                QTimer::singleShot(0, m_app, [this] {
                    ReaderTavSDK::shared().openTavSdkFromViewController(
                        m_app->hostScreen(), QStringLiteral("moxpath://endpage/9"));
                });
            } },
        { QStringLiteral("08-host-after-kit.png"),
            [this] {
                // presentedViewController is the kit that earlier steps opened over the host
                // screen. When nothing is presented, the step leaves the screen as it is.
                if (ViewController* kit = m_app->hostScreen()->presentedViewController())
                    kit->dismiss(false);
            } },
    };
    // The appended steps follow the host's steps 01–08 in prefix order: reader menus (10–14),
    // reader (15–19), store front (20–26), shelf (30–34), search (40–44), rank and category
    // (50–55), then detail.
    m_steps += readerMenuTourSteps(m_app);
    m_steps += readerTourSteps(m_app);
    m_steps += storefrontTourSteps(m_app);
    m_steps += shelfTourSteps(m_app);
    m_steps += searchTourSteps(m_app);
    m_steps += rankCategoryTourSteps(m_app);
    m_steps += detailTourSteps(m_app);
}

void ScreenshotTour::start()
{
    // mkpath creates any missing parent folders and also succeeds when the folder already exists.
    QDir().mkpath(m_folder);
    runStep(0);
}

void ScreenshotTour::runStep(int index)
{
    // Past the last step, the callback gets whether every save succeeded. With no steps at all it
    // gets true. m_allSaved stays false from the first failed save on.
    if (index >= m_steps.size()) {
        m_finished(m_allSaved);
        return;
    }
    m_steps[index].action();
    // The timer is parented to the tour, so it does not fire after the tour is destroyed. The
    // index is captured by value to find the same step's file name.
    QTimer::singleShot(m_steps[index].settleMs, this, [this, index] {
        const QString path = QDir(m_folder).absoluteFilePath(m_steps[index].fileName);
        const bool saved = m_app->window()->savePng(path);
        m_allSaved = m_allSaved && saved;
        ConsoleDemo::printLine((saved ? QStringLiteral("saved ") : QStringLiteral("could not save ")) + path);
        // The next step starts from the timer's callback, after runStep has returned, so the call
        // stack does not grow with the number of steps.
        runStep(index + 1);
    });
}

} // namespace moxsdk
