/*
 * Checks that navigation stacks, tab bars, presentations and host screens drop a child deleted
 * with plain delete and keep working. Each row of kCases builds screens in a fresh window and
 * deletes one. It compares the appearance events the remaining RecordingViewControllers wrote to a
 * shared log. It then runs a follow-up action and checks that action's events and which screen the
 * user sees. Two more tests check that deleting a container makes each screen in it disappear
 * once, and that tearing down the window logs nothing.
 */
#include "RecordingViewController.h"
#include "UiTestFixture.h"
#include "WaitFor.h"

#include "ReaderMoxSDK/platform/ui/NavigationController.h"
#include "ReaderMoxSDK/platform/ui/TabBar.h"
#include "ReaderMoxSDK/platform/ui/TabBarController.h"

#include <QVBoxLayout>

namespace moxsdk {

namespace {

// A host deletes a screen with plain delete, then goes on using the screens
// that held it.
struct DeleteCase {
    // Shown by SCOPED_TRACE so a failure names its row.
    const char* name;
    // Builds the window's screens; returns the screen to delete.
    std::function<ViewController*(Window&, QStringList&)> arrange;
    // Reported by the screens that stay (the deleted one's hooks are gone).
    QStringList onDelete;
    // What the host does next, the reports it brings, and the screen then on
    // top of the window's stack of layers.
    std::function<void(Window&, QStringList&)> next;
    // Events logged by next, in order, each written as screen name, a dot and the hook.
    QStringList afterNext;
    // The name shownScreen must give after next; empty means no recording screen is visible.
    QString onScreen;
    // False keeps the window hidden through arrange and the deletion, for rows whose next step
    // shows it.
    bool windowShown = true;
};

// The screen writes each of its hooks into log under its name, as in A.willAppear.
RecordingViewController* screen(const char* name, QStringList& log)
{
    return new RecordingViewController(QString::fromLatin1(name), &log);
}

QStringList events(const char* text)
{
    // Empty parts are dropped, so an empty text gives an empty list, matching a row that expects
    // no events.
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Makes the window's root a stack of the named screens, bottom first;
// returns the one at the index.
ViewController* stackOf(Window& window, QStringList& log, std::initializer_list<const char*> names, int index)
{
    // A new stack becomes the window's root; QList::value gives null for an index past the end.
    auto* nav = new NavigationController;
    QList<ViewController*> stack;
    for (const char* name : names)
        stack.append(screen(name, log));
    nav->setViewControllers(stack, false);
    window.setRootViewController(nav);
    return stack.value(index);
}

void showWindow(Window& window, QStringList&)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
}

NavigationController* rootNavigation(Window& window)
{
    return qobject_cast<NavigationController*>(window.rootViewController());
}

TabBarController* rootTabs(Window& window)
{
    return qobject_cast<TabBarController*>(window.rootViewController());
}

// The screen the user sees: the top of the top layer's navigation stack or
// selected tab, followed down.
QString shownScreen(Window& window)
{
    // Starts at the window's top layer and follows navigation stacks and tab bars down until a
    // plain screen is reached.
    ViewController* shown = window.topViewController();
    for (;;) {
        if (auto* navigation = qobject_cast<NavigationController*>(shown))
            shown = navigation->topViewController();
        else if (auto* tabs = qobject_cast<TabBarController*>(shown))
            shown = tabs->selectedViewController();
        else
            break;
    }
    // An empty name also comes back when the screen found is not a recording one or its view is
    // hidden, as in a window not yet shown.
    auto* recording = dynamic_cast<RecordingViewController*>(shown);
    if (!recording || !recording->view()->isVisible())
        return {};
    return recording->name();
}

// Rows deleting a shown screen expect the screen left on top to appear; rows in a hidden window or
// away from the screen expect no events until next.
const QList<DeleteCase> kCases = {
    { "top of a shown stack: the screen under it comes back",
        [](Window& window, QStringList& log) { return stackOf(window, log, { "A", "B" }, 1); },
        events("A.willAppear A.didAppear"),
        [](Window& window, QStringList& log) { rootNavigation(window)->pushViewController(screen("C", log), false); },
        events("A.willDisappear C.willAppear A.didDisappear C.didAppear"), QStringLiteral("C") },
    { "middle of a shown stack: nothing changes on screen, pop skips it",
        [](Window& window, QStringList& log) { return stackOf(window, log, { "A", "B", "C" }, 1); },
        {},
        [](Window& window, QStringList&) { rootNavigation(window)->popViewController(false); },
        events("C.willDisappear A.willAppear C.didDisappear A.didAppear"), QStringLiteral("A") },
    { "top of a stack in a hidden window: the screen under it comes with the window",
        [](Window& window, QStringList& log) { return stackOf(window, log, { "A", "B" }, 1); },
        {},
        showWindow,
        events("A.willAppear A.didAppear"), QStringLiteral("A"), false },
    { "top of a stack while it slides in",
        [](Window& window, QStringList& log) -> ViewController* {
            // Animations are on only for this push, so B is still sliding in when deleted; the log
            // is cleared so onDelete holds only what the deletion brings.
            stackOf(window, log, { "A" }, 0);
            PlatformUI::setAnimationsEnabled(true);
            auto* sliding = screen("B", log);
            rootNavigation(window)->pushViewController(sliding, true);
            PlatformUI::setAnimationsEnabled(false);
            log.clear();
            return sliding;
        },
        events("A.willAppear A.didAppear"),
        [](Window& window, QStringList&) { rootNavigation(window)->popViewController(false); },
        {}, QStringLiteral("A") },
    { "selected tab: the first tab left is selected",
        [](Window& window, QStringList& log) -> ViewController* {
            // The deleted screen is the selected tab's whole stack; tabs then hold B's stack and
            // C, so button 1 in next selects C.
            auto* selected = new NavigationController(screen("A", log));
            auto* tabs = new TabBarController;
            tabs->setViewControllers({ selected, new NavigationController(screen("B", log)), screen("C", log) });
            window.setRootViewController(tabs);
            return selected;
        },
        events("A.willDisappear A.didDisappear B.willAppear B.didAppear"),
        [](Window& window, QStringList&) { QTest::mouseClick(rootTabs(window)->tabBar()->button(1), Qt::LeftButton); },
        events("B.willDisappear C.willAppear B.didDisappear C.didAppear"), QStringLiteral("C") },
    { "selected tab in a hidden window: the tab left comes with the window",
        [](Window& window, QStringList& log) -> ViewController* {
            // With the window hidden, the deletion logs nothing; B is selected and reports
            // appearing once the window is shown.
            auto* selected = new NavigationController(screen("A", log));
            auto* tabs = new TabBarController;
            tabs->setViewControllers({ selected, screen("B", log) });
            window.setRootViewController(tabs);
            return selected;
        },
        {},
        showWindow,
        events("B.willAppear B.didAppear"), QStringLiteral("B"), false },
    { "tab not selected: the selection stays",
        [](Window& window, QStringList& log) -> ViewController* {
            // Deleting an unselected tab keeps B selected without events; the list closes up, so
            // index 1 afterwards is C.
            auto* other = screen("A", log);
            auto* tabs = new TabBarController;
            tabs->setViewControllers({ screen("B", log), other, screen("C", log) });
            window.setRootViewController(tabs);
            return other;
        },
        {},
        [](Window& window, QStringList&) { rootTabs(window)->setSelectedIndex(1); },
        events("B.willDisappear C.willAppear B.didDisappear C.didAppear"), QStringLiteral("C") },
    { "child of a shown host screen, then a presentation over it",
        [](Window& window, QStringList& log) -> ViewController* {
            // The child is attached by hand as child screen and child widget; deleting it logs
            // nothing, and R then presents and dismisses P with all hooks firing.
            auto* host = screen("R", log);
            window.setRootViewController(host);
            auto* child = screen("C", log);
            host->addChild(child);
            child->view()->setParent(host->view());
            child->view()->show();
            return child;
        },
        {},
        [](Window& window, QStringList& log) {
            window.rootViewController()->present(screen("P", log), false);
            window.topViewController()->dismiss(false);
        },
        events("R.willDisappear P.willAppear R.didDisappear P.didAppear "
               "P.willDisappear R.willAppear P.didDisappear R.didAppear"),
        QStringLiteral("R") },
    { "presented stack: the presenter comes back, and presents again",
        [](Window& window, QStringList& log) -> ViewController* {
            // Deleting the presented stack makes P disappear and R appear again, after which R
            // presents Q as if nothing had been there.
            auto* host = screen("R", log);
            window.setRootViewController(host);
            auto* presented = new NavigationController(screen("P", log));
            host->present(presented, false);
            return presented;
        },
        events("P.willDisappear P.didDisappear R.willAppear R.didAppear"),
        [](Window& window, QStringList& log) {
            window.rootViewController()->present(screen("Q", log), false);
        },
        events("R.willDisappear Q.willAppear R.didDisappear Q.didAppear"), QStringLiteral("Q") },
    { "presented stack while it slides in",
        [](Window& window, QStringList& log) -> ViewController* {
            // Deleted while it slides in: R appears at once, and the later dismiss finds nothing
            // presented and logs nothing.
            auto* host = screen("R", log);
            window.setRootViewController(host);
            auto* presented = new NavigationController(screen("P", log));
            PlatformUI::setAnimationsEnabled(true);
            host->present(presented, true);
            PlatformUI::setAnimationsEnabled(false);
            log.clear();
            return presented;
        },
        events("P.willDisappear P.didDisappear R.willAppear R.didAppear"),
        [](Window& window, QStringList&) { window.rootViewController()->dismiss(false); },
        {}, QStringLiteral("R") },
    { "screen pushed on a presented stack, then dismissal",
        [](Window& window, QStringList& log) -> ViewController* {
            // The victim is B pushed on a presented stack, so A reappears at deletion, and
            // dismissing the top layer then brings back R.
            auto* host = screen("R", log);
            window.setRootViewController(host);
            auto* nav = new NavigationController(screen("A", log));
            host->present(nav, false);
            auto* pushed = screen("B", log);
            nav->pushViewController(pushed, false);
            return pushed;
        },
        events("A.willAppear A.didAppear"),
        [](Window& window, QStringList&) { window.topViewController()->dismiss(false); },
        events("A.willDisappear R.willAppear A.didDisappear R.didAppear"), QStringLiteral("R") },
};

class DeletedScreenTest : public UiTestFixture { };

TEST_F(DeletedScreenTest, ContainersForgetADeletedScreenAndGoOn)
{
    for (const DeleteCase& row : kCases) {
        SCOPED_TRACE(row.name);
        QStringList log;
        // Each row gets its own window, so rows share no screens or layers.
        window = std::make_unique<Window>();
        if (row.windowShown) {
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        }
        QPointer<ViewController> victim = row.arrange(*window, log);
        // The parent is read before the delete; its QPointer reads null if it went too, and then
        // the checks below are skipped.
        QPointer<ViewController> parent = victim->parentViewController();
        log.clear();
        // After this the QPointer reads null, so the contains checks below ask whether a null
        // entry was left behind.
        delete victim.data();
        EXPECT_EQ(log, row.onDelete);
        if (parent) {
            EXPECT_FALSE(parent->childViewControllers().contains(victim.data()));
            if (auto* nav = qobject_cast<NavigationController*>(parent.data()))
                EXPECT_FALSE(nav->viewControllers().contains(victim.data()));
        }
        log.clear();
        row.next(*window, log);
        EXPECT_EQ(log, row.afterNext);
        EXPECT_EQ(shownScreen(*window), row.onScreen);
        // Destroys the window, and the screens it holds, while this row's log, which they write
        // to, still exists.
        window.reset();
    }
}

TEST_F(DeletedScreenTest, ScreensHeldByADeletedScreenLeaveTheScreenOnceEach)
{
    QStringList log;
    auto* host = screen("R", log);
    auto* page = screen("K", log);
    auto* pages = new NavigationController(page);
    // The stack is laid out inside R's view, so K is shown with the window and belongs to R
    // through pages.
    host->addChild(pages);
    auto* layout = new QVBoxLayout(host->view());
    layout->addWidget(pages->view());
    window->setRootViewController(host);
    showWindow();
    ASSERT_TRUE(page->isAppeared());

    log.clear();
    // Deleting the container makes K disappear exactly once and removes pages from R's children.
    delete pages;
    EXPECT_EQ(log, events("K.willDisappear K.didDisappear"));
    EXPECT_TRUE(host->childViewControllers().isEmpty());

    log.clear();
    // Hiding and showing afterwards logs only R, so neither K nor pages is still tracked anywhere.
    window->hide();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(log, events("R.willDisappear R.didDisappear R.willAppear R.didAppear"));
}

TEST_F(DeletedScreenTest, ScreensGoingWithTheirWindowReportNothing)
{
    QStringList log;
    auto* host = screen("R", log);
    auto* child = screen("C", log);
    host->addChild(child);
    child->view()->setParent(host->view());
    auto* tabs = new TabBarController;
    tabs->setViewControllers({ new NavigationController(screen("A", log)), screen("B", log) });
    window->setRootViewController(host);
    showWindow();
    // The window now holds a root with a hand-attached child, plus a presented stack of tabs whose
    // first tab shows A.
    host->present(new NavigationController(tabs), false);
    ASSERT_EQ(shownScreen(*window), QStringLiteral("A"));

    log.clear();
    // Tearing down the whole window logs no disappear events from any of these screens.
    window.reset();
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char(' ')).toStdString();
}

}

} // namespace moxsdk
