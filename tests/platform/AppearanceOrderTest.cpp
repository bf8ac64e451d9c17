/*
 * Checks the order in which view controllers receive their will/did appear and disappear events
 * across navigation pushes and pops, tab switches, presentations, child containment and Qt page
 * widgets that host a child's view. Each row of the case table builds its screens into a fresh
 * Window and returns the action under test. The loop shows the window unless the row's action does
 * that itself, then clears the log so that only the action's events count. It runs the action with
 * animations on or off as the row says and compares the log with the row's list of "Name.event"
 * entries. A second test checks that the hooks are told whether the transition was animated.
 */
#include "RecordingViewController.h"
#include "UiTestFixture.h"
#include "WaitFor.h"

#include "ReaderMoxSDK/platform/ui/NavigationController.h"
#include "ReaderMoxSDK/platform/ui/TabBar.h"
#include "ReaderMoxSDK/platform/ui/TabBarController.h"

#include "ReaderMoxSDK/platform/ui/views/Button.h"

#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace moxsdk {

namespace {

using Action = std::function<void()>;

struct AppearanceCase {
    // Passed to SCOPED_TRACE, so a failing assertion names its row.
    const char* name;
    // Builds the window's screens and returns what the row does to them.
    std::function<Action(Window&, QStringList&)> arrange;
    // Events in the order they must reach the log once the action has run.
    QStringList expected;
    // False for rows whose action shows the window itself, so the loop must not show it first.
    bool showWindowFirst = true;
    // When true, only the first two expected events may arrive before the slide ends, and the loop
    // then waits for the rest.
    bool animated = false;
};

// Each screen gets a pointer to the row's log, so the log must outlive every screen built for that
// row.
RecordingViewController* screen(const char* name, QStringList& log)
{
    return new RecordingViewController(QString::fromLatin1(name), &log);
}

// The stack is set without animation, so building it in a row's arrange step starts no slide.
NavigationController* navigation(std::initializer_list<ViewController*> stack)
{
    auto* controller = new NavigationController;
    controller->setViewControllers(QList<ViewController*>(stack), false);
    return controller;
}

TabBarController* tabs(std::initializer_list<ViewController*> controllers)
{
    auto* controller = new TabBarController;
    controller->setViewControllers(QList<ViewController*>(controllers));
    return controller;
}

// The window's root R with a child C whose view is on the second page of a
// stacked widget in R's view, the first page current.
QStackedWidget* childOnPageNotCurrent(Window& window, QStringList& log)
{
    auto* root = screen("R", log);
    auto* child = screen("C", log);
    root->addChild(child);
    // The stacked widget lives in R's view, and its first page is an empty widget that stays
    // current, so C's view is held on a page that is not shown.
    auto* pages = new QStackedWidget(root->view());
    pages->addWidget(new QWidget);
    pages->addWidget(child->view());
    window.setRootViewController(root);
    return pages;
}

// Splits on single spaces, so "A.willAppear A.didAppear" becomes two entries; rows that expect no
// events use {} instead.
QStringList events(const char* text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '));
}

const QList<AppearanceCase> kCases = {
    { "push",
        [](Window& window, QStringList& log) -> Action {
            auto* nav = navigation({ screen("A", log) });
            window.setRootViewController(nav);
            // The log is captured by reference because the action runs later, in the same loop
            // iteration that owns the log.
            return [nav, &log] { nav->pushViewController(screen("B", log), true); };
        },
        events("A.willDisappear B.willAppear A.didDisappear B.didAppear") },
    { "push forwards to the pushed screen's children",
        [](Window& window, QStringList& log) -> Action {
            auto* nav = navigation({ screen("A", log) });
            window.setRootViewController(nav);
            return [nav, &log] {
                auto* parent = screen("B", log);
                // C is added to B before the push, so it gets each event right after its parent,
                // as the expected list shows.
                parent->addChild(screen("C", log));
                nav->pushViewController(parent, false);
            };
        },
        events("A.willDisappear B.willAppear C.willAppear A.didDisappear B.didAppear C.didAppear") },
    { "pop",
        [](Window& window, QStringList& log) -> Action {
            auto* nav = navigation({ screen("A", log), screen("B", log) });
            window.setRootViewController(nav);
            return [nav] { nav->popViewController(true); };
        },
        events("B.willDisappear A.willAppear B.didDisappear A.didAppear") },
    { "pop to root skips the screens in between",
        [](Window& window, QStringList& log) -> Action {
            // B sits between the top and the root and is never on screen, so popping to the root
            // gives it no events.
            auto* nav = navigation({ screen("A", log), screen("B", log), screen("C", log) });
            window.setRootViewController(nav);
            return [nav] { nav->popToRootViewController(true); };
        },
        events("C.willDisappear A.willAppear C.didDisappear A.didAppear") },
    { "set stack replaces the top",
        [](Window& window, QStringList& log) -> Action {
            auto* root = screen("A", log);
            auto* nav = navigation({ root, screen("B", log) });
            window.setRootViewController(nav);
            // A stays at the bottom of the new stack and gets nothing; only the top changes from B
            // to C.
            return [nav, root, &log] { nav->setViewControllers({ root, screen("C", log) }, true); };
        },
        events("B.willDisappear C.willAppear B.didDisappear C.didAppear") },
    { "tab switch from code",
        [](Window& window, QStringList& log) -> Action {
            auto* tabBar = tabs({ navigation({ screen("A", log) }), navigation({ screen("B", log) }) });
            window.setRootViewController(tabBar);
            return [tabBar] { tabBar->setSelectedIndex(1); };
        },
        events("A.willDisappear B.willAppear A.didDisappear B.didAppear") },
    { "tab switch by a tap",
        [](Window& window, QStringList& log) -> Action {
            auto* tabBar = tabs({ screen("A", log), screen("B", log) });
            window.setRootViewController(tabBar);
            // Taps the second button of the tab bar rather than calling setSelectedIndex, so the
            // tap path is checked.
            return [tabBar] { QTest::mouseClick(tabBar->tabBar()->button(1), Qt::LeftButton); };
        },
        events("A.willDisappear B.willAppear A.didDisappear B.didAppear") },
    { "push inside a tab",
        [](Window& window, QStringList& log) -> Action {
            auto* nav = navigation({ screen("A", log) });
            // T is the second tab and never selected, so it logs nothing while A's stack changes.
            window.setRootViewController(tabs({ nav, screen("T", log) }));
            return [nav, &log] { nav->pushViewController(screen("B", log), true); };
        },
        events("A.willDisappear B.willAppear A.didDisappear B.didAppear") },
    { "present full screen",
        [](Window& window, QStringList& log) -> Action {
            auto* root = screen("R", log);
            root->addChild(screen("C", log));
            window.setRootViewController(root);
            // A full-screen presentation takes R and its child C off screen, so both get disappear
            // events before P's did-events.
            return [root, &log] { root->present(navigation({ screen("P", log) }), true); };
        },
        events("R.willDisappear C.willDisappear P.willAppear R.didDisappear C.didDisappear P.didAppear") },
    { "present over full screen leaves the presenter on screen",
        [](Window& window, QStringList& log) -> Action {
            auto* root = screen("R", log);
            window.setRootViewController(root);
            return [root, &log] {
                auto* overlay = screen("P", log);
                // With OverFullScreen, R stays visible and so gets no disappear events; only P
                // logs.
                overlay->setModalPresentationStyle(ViewController::PresentationStyle::OverFullScreen);
                root->present(overlay, true);
            };
        },
        events("P.willAppear P.didAppear") },
    { "dismiss",
        [](Window& window, QStringList& log) -> Action {
            auto* root = screen("R", log);
            window.setRootViewController(root);
            auto* presented = screen("P", log);
            // Presented without animation while the window is still hidden; the events from
            // showing it are cleared before dismissing.
            root->present(navigation({ presented }), false);
            return [presented] { presented->dismiss(true); };
        },
        events("P.willDisappear R.willAppear P.didDisappear R.didAppear") },
    { "window shown: root and the selected tab only",
        [](Window& window, QStringList& log) -> Action {
            window.setRootViewController(tabs({ navigation({ screen("A", log) }), navigation({ screen("B", log) }) }));
            // Only the recording screens log, and B's tab is not selected, so showing the window
            // yields A's events alone.
            return [&window] { window.show(); };
        },
        events("A.willAppear A.didAppear"), false },
    { "child removed while on screen",
        [](Window& window, QStringList& log) -> Action {
            auto* root = screen("R", log);
            auto* child = screen("C", log);
            root->addChild(child);
            window.setRootViewController(root);
            return [child] {
                // The disappear events come from removeFromParent; deleteLater only defers freeing
                // the screen.
                child->removeFromParent();
                child->deleteLater();
            };
        },
        events("C.willDisappear C.didDisappear") },
    { "top screen removed from its stack",
        [](Window& window, QStringList& log) -> Action {
            auto* top = screen("B", log);
            window.setRootViewController(navigation({ screen("A", log), top }));
            return [top] {
                top->removeFromParent();
                // Removing the top of a stack brings A back, so B's disappear events come before
                // A's appear events here.
                top->deleteLater();
            };
        },
        events("B.willDisappear B.didDisappear A.willAppear A.didAppear") },
    { "child placed in the layout of a shown screen",
        [](Window& window, QStringList& log) -> Action {
            auto* root = screen("R", log);
            window.setRootViewController(root);
            // The layout exists before the window is shown, so the action only adds a child to a
            // screen that is already visible.
            auto* layout = new QVBoxLayout(root->view());
            return [root, layout, &log] {
                auto* child = screen("C", log);
                root->addChild(child);
                layout->addWidget(child->view());
            };
        },
        events("C.willAppear C.didAppear") },
    { "child added after its view was placed in a shown screen",
        [](Window& window, QStringList& log) -> Action {
            auto* root = screen("R", log);
            window.setRootViewController(root);
            return [root, &log] {
                auto* child = screen("C", log);
                child->view()->setParent(root->view());
                child->view()->show();
                // The view is already placed and shown, yet the appear events are expected only
                // once addChild links the controllers.
                root->addChild(child);
            };
        },
        events("C.willAppear C.didAppear") },
    { "child placed inside a view placed later",
        [](Window& window, QStringList& log) -> Action {
            auto* root = screen("R", log);
            window.setRootViewController(root);
            return [root, &log] {
                auto* frame = new QWidget;
                auto* child = screen("C", log);
                root->addChild(child);
                child->view()->setParent(frame);
                // C's view reaches the shown screen only when its frame is parented to R's view
                // and shown, after addChild.
                frame->setParent(root->view());
                frame->show();
            };
        },
        events("C.willAppear C.didAppear") },
    { "child of a shown screen whose view is not placed",
        [](Window& window, QStringList& log) -> Action {
            auto* root = screen("R", log);
            window.setRootViewController(root);
            // A child whose view is never put into the shown screen gets no events.
            return [root, &log] { root->addChild(screen("C", log)); };
        },
        {} },
    { "child placed in a covered tab",
        [](Window& window, QStringList& log) -> Action {
            auto* covered = screen("B", log);
            window.setRootViewController(tabs({ screen("A", log), covered }));
            return [covered, &log] {
                auto* child = screen("C", log);
                covered->addChild(child);
                // B's tab is not selected, so placing C's view inside B's view must not make C
                // appear.
                child->view()->setParent(covered->view());
            };
        },
        {} },
    { "page of a host's stacked widget turned to and away",
        [](Window& window, QStringList& log) -> Action {
            QStackedWidget* pages = childOnPageNotCurrent(window, log);
            return [pages] {
                // Turning to page 1 shows C's view and turning back hides it, giving the four
                // events in that order.
                pages->setCurrentIndex(1);
                pages->setCurrentIndex(0);
            };
        },
        events("C.willAppear C.didAppear C.willDisappear C.didDisappear") },
    { "page of a host's tab widget turned to and away",
        [](Window& window, QStringList& log) -> Action {
            auto* root = screen("R", log);
            window.setRootViewController(root);
            // Same check with a QTabWidget; the first tab is an empty widget, so C starts hidden
            // on the second.
            auto* tabs = new QTabWidget(root->view());
            tabs->addTab(new QWidget, QStringLiteral("书架"));
            auto* child = screen("C", log);
            root->addChild(child);
            tabs->addTab(child->view(), QStringLiteral("书城"));
            tabs->show();
            return [tabs] {
                tabs->setCurrentIndex(1);
                tabs->setCurrentIndex(0);
            };
        },
        events("C.willAppear C.didAppear C.willDisappear C.didDisappear") },
    { "window shown with a child in a page not current",
        [](Window& window, QStringList& log) -> Action {
            // Showing the window must make only R appear; C's page is not current.
            childOnPageNotCurrent(window, log);
            return [&window] { window.show(); };
        },
        events("R.willAppear R.didAppear"), false },
    { "presenter back on screen with a child in a page not current",
        [](Window& window, QStringList& log) -> Action {
            childOnPageNotCurrent(window, log);
            auto* presented = screen("P", log);
            // R is covered before the window is shown; dismissing must bring R back without C,
            // whose page is still hidden.
            window.rootViewController()->present(presented, false);
            return [presented] { presented->dismiss(false); };
        },
        events("P.willDisappear R.willAppear P.didDisappear R.didAppear") },
    { "animated push ends after the slide",
        [](Window& window, QStringList& log) -> Action {
            // Same steps as the "push" row, but the animated flag makes the loop check the events
            // before and after the slide.
            auto* nav = navigation({ screen("A", log) });
            window.setRootViewController(nav);
            return [nav, &log] { nav->pushViewController(screen("B", log), true); };
        },
        events("A.willDisappear B.willAppear A.didDisappear B.didAppear"), true, true },
    { "animated present ends after the slide",
        [](Window& window, QStringList& log) -> Action {
            auto* root = screen("R", log);
            window.setRootViewController(root);
            return [root, &log] { root->present(screen("P", log), true); };
        },
        events("R.willDisappear P.willAppear R.didDisappear P.didAppear"), true, true },
};

// Adds nothing to UiTestFixture; it gives the tests a window member and a showWindow helper.
class AppearanceOrderTest : public UiTestFixture { };

TEST_F(AppearanceOrderTest, EventsComeInThePlatformOrder)
{
    for (const AppearanceCase& row : kCases) {
        SCOPED_TRACE(row.name);
        QStringList log;
        // Each row gets a fresh window, replacing the fixture's, so no screen carries over from
        // the previous row.
        window = std::make_unique<Window>();
        const Action action = row.arrange(*window, log);
        if (row.showWindowFirst) {
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        }
        // Drops whatever arranging and showing logged, so only the action's events are compared.
        log.clear();
        PlatformUI::setAnimationsEnabled(row.animated);
        action();
        // A widget added to a shown layout is shown on the next turn of the loop.
        if (!row.animated)
            QCoreApplication::sendPostedEvents();
        // The two will-events must arrive while the slide runs; then the test waits up to 3000 ms
        // for the did-events.
        if (row.animated) {
            EXPECT_EQ(log, row.expected.mid(0, 2)) << "did-events wait for the end of the slide";
            EXPECT_TRUE(waitFor([&] { return log.size() >= row.expected.size(); }, 3000));
        }
        EXPECT_EQ(log, row.expected);
        // Turns animations off again so that later rows and tests do not inherit an animated row's
        // setting.
        PlatformUI::setAnimationsEnabled(false);
        // Releases the window while this iteration's log still exists.
        window.reset();
    }
}

// Uses the fixture's own window; the loop test above replaced it, but each test gets its own
// fixture.
TEST_F(AppearanceOrderTest, HooksReceiveTheAnimatedFlag)
{
    QStringList log;
    auto* root = new RecordingViewController(QStringLiteral("A"), &log);
    auto* nav = new NavigationController(root);
    window->setRootViewController(nav);
    showWindow();
    auto* pushed = new RecordingViewController(QStringLiteral("B"), &log);
    nav->pushViewController(pushed, true);
    // The push was animated, so the pushed screen's last hook saw true.
    EXPECT_TRUE(pushed->lastAnimated());
    nav->popViewController(false);
    // The pop was not animated, so the root, which reappears, last saw false.
    EXPECT_FALSE(root->lastAnimated());
}

}

} // namespace moxsdk
