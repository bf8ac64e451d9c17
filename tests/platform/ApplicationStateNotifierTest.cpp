/*
 * Checks that ApplicationStateNotifier turns Qt application state changes into resign-active,
 * enter-background and become-active notifications, and posts will-terminate when the application
 * is about to quit. The first test registers one observer that records the names of the three
 * notifications in order. Each case returns to the active state, clears the record and steps
 * through its states before comparing. A hidden state counts as both resigning and entering the
 * background. A later suspended state adds no second background, and repeating the active state
 * posts nothing.
 */
#include "ApplicationStates.h"
#include "ReaderMoxSDK/platform/foundation/NotificationCenter.h"
#include "ReaderMoxSDK/platform/ui/ApplicationStateNotifier.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <vector>

namespace moxsdk {

TEST(ApplicationStateNotifier, PostsTheStateChangesQtReports)
{
    ApplicationStateNotifier::install();
    ApplicationStateNotifier::install(); // a second install posts nothing twice
    ScopedApplicationState returnsToActive;

    QObject observer;
    std::vector<QString> posted;
    for (const QString& name : { ApplicationWillResignActiveNotification, ApplicationDidEnterBackgroundNotification,
             ApplicationDidBecomeActiveNotification }) {
        NotificationCenter::defaultCenter().addObserver(&observer, name,
            [&posted](const Notification& notification) { posted.push_back(notification.name); });
    }

    const QString resign = ApplicationWillResignActiveNotification;
    const QString background = ApplicationDidEnterBackgroundNotification;
    const QString active = ApplicationDidBecomeActiveNotification;
    struct Case {
        const char* name;
        std::vector<Qt::ApplicationState> states; // from the active state
        std::vector<QString> expected;
    };
    // In "hidden at once", Hidden posts resign and background, Inactive on the way back adds
    // nothing, and Active posts active: three names.
    const Case cases[] = {
        { "interrupted and back", { Qt::ApplicationInactive, Qt::ApplicationActive }, { resign, active } },
        { "to the background in steps", { Qt::ApplicationInactive, Qt::ApplicationSuspended, Qt::ApplicationActive },
            { resign, background, active } },
        { "hidden at once", { Qt::ApplicationHidden, Qt::ApplicationInactive, Qt::ApplicationActive },
            { resign, background, active } },
        { "suspended after hidden is still one background", { Qt::ApplicationHidden, Qt::ApplicationSuspended },
            { resign, background } },
        { "the same state again", { Qt::ApplicationActive, Qt::ApplicationActive }, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Returning to active before clearing keeps the move back from the previous case out of
        // this case's record.
        ScopedApplicationState::moveTo(Qt::ApplicationActive);
        posted.clear();
        for (Qt::ApplicationState state : c.states)
            ScopedApplicationState::moveTo(state);
        EXPECT_EQ(posted, c.expected);
    }
}

TEST(ApplicationStateNotifier, PostsWillTerminateWhenTheApplicationIsAboutToQuit)
{
    ApplicationStateNotifier::install();
    QObject observer;
    int terminations = 0;
    NotificationCenter::defaultCenter().addObserver(
        &observer, ApplicationWillTerminateNotification, [&terminations](const Notification&) { ++terminations; });
    // What the application emits when its event loop ends.
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit"));
    // One post per aboutToQuit, even though install has now run more than once in this process.
    EXPECT_EQ(terminations, 1);
}

} // namespace moxsdk
