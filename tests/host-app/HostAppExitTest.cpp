/*
 * Checks how the demo host ends. The first test builds a HostApp in this process and opens the
 * kit's reader from its host screen. It then closes the window and searches the host screen's text
 * log for the reader's disappearance line. After the host is destroyed, it checks that the
 * process-wide ReaderTavSDK no longer holds any handlers or delegates. The second test starts the
 * host binary as a child process once per route and expects a normal exit with status 0.
 */
#include "HostApp.h"
#include "HostScreen.h"
#include "ReaderMoxSDK/sdk/ReaderTavSDK.h"

#include "LocalContentService.h"
#include "UiTestFixture.h"
#include "WaitFor.h"

#include "ReaderMoxSDK/core/network/SdkCredentials.h"
#include "ReaderMoxSDK/reader/screen/BookReaderViewController.h"
#include "ReaderMoxSDK/core/screens/TabBarController.h"
#include "ReaderMoxSDK/platform/ui/NavigationController.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>

namespace moxsdk {

namespace {

// The demo host's sample book and one of its categories in data/.
constexpr qint64 kBookId = 1001;

class HostAppExit : public ::testing::Test {
protected:
    // Resets the local service and points the kit at it through MOXSDK_SERVICE_URL and the shared
    // credentials, all before the test body builds a HostApp.
    void SetUp() override
    {
        ASSERT_TRUE(service.isRunning());
        service.reset();
        qputenv("MOXSDK_SERVICE_URL", service.baseUrl().toUtf8());
        SdkCredentials::shared().setAppid(QStringLiteral("mox-demo"));
        SdkCredentials::shared().setSecret(QStringLiteral("demo-secret"));
        PlatformUI::initialize();
        PlatformUI::setAnimationsEnabled(false);
        // A closed window must not end the test run's own event loops.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    // Runs any work still queued from the test before animations are turned back on for the next
    // test.
    void TearDown() override
    {
        drainMainQueue();
        PlatformUI::setAnimationsEnabled(true);
    }

    LocalContentService service;
};

// Returns null at the first missing link (no tab bar, no navigation stack, top screen not a
// reader, or a reader with no content view yet), so it works as a polling condition until the
// reader has a page up.
BookReaderViewController* shownReader()
{
    kit::TabBarController* tabs = ReaderTavSDK::shared().tabBarController();
    NavigationController* stack = tabs ? tabs->navigationController() : nullptr;
    auto* reader = stack ? dynamic_cast<BookReaderViewController*>(stack->viewControllers().last()) : nullptr;
    return reader && reader->currentContentView() ? reader : nullptr;
}

TEST_F(HostAppExit, ClosingTheWindowWithTheReaderOpenEndsCleanly)
{
    auto app = std::make_unique<HostApp>(kBookId);
    app->window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app->window()));
    ReaderTavSDK::shared().openTavSdkFromViewController(
        app->hostScreen(), QStringLiteral("moxpath://reader/%1").arg(kBookId));
    // Waits up to 10000 ms for the reader to be on top with a content view.
    ASSERT_TRUE(waitFor([] { return shownReader() != nullptr; }, 10000));

    // The window's close button, then the host going as the app ends.
    app->window()->close();
    // The close may take effect later, so this waits until the window is hidden before reading the
    // log.
    ASSERT_TRUE(waitFor([&] { return !app->window()->isVisible(); }));
    auto* log = app->hostScreen()->view()->findChild<QPlainTextEdit*>();
    ASSERT_NE(log, nullptr);
    const QStringList lines = log->toPlainText().split(QLatin1Char('\n'));
    // Looks for the first log line that starts with the viewDidDisappear prefix and names the
    // reader under the key "calssName", spelled as it appears in the log.
    const auto readerLeft = std::find_if(lines.begin(), lines.end(), [](const QString& line) {
        return line.startsWith(QLatin1String("lifecycle viewDidDisappear {"))
            && line.contains(QLatin1String("\"calssName\":\"BookReaderViewController\""));
    });
    ASSERT_NE(readerLeft, lines.end()) << "the host still hears the reader leave as its window closes";
    // Each key is matched with its quotes and trailing colon, so a word that only appears inside
    // some value does not count.
    for (const char* key : { "bookName", "chapterName", "chapterTotalPages", "pageInChapter", "time" })
        EXPECT_TRUE(readerLeft->contains(QStringLiteral("\"%1\":").arg(QLatin1String(key)))) << "the reading report's " << key;
    // Destroying the host and then draining the queue lets deferred deletions and queued callbacks
    // run before the kit's state is checked.
    app.reset();
    drainMainQueue();

    ReaderTavSDK& kit = ReaderTavSDK::shared();
    // The kit is a shared singleton that outlives the host, so any handler or delegate still set
    // here would point at the destroyed host.
    EXPECT_FALSE(kit.readQuitHandler()) << "no handler of the kit reaches the host that went";
    EXPECT_FALSE(kit.readCycleHandler());
    EXPECT_FALSE(kit.readerLifecycleDelegate());
    EXPECT_FALSE(kit.readerAdDelegate());
}

TEST_F(HostAppExit, TheDemoHostOpenedAtEachRouteQuitsWithStatusZero)
{
    const QString addresses[] = {
        QStringLiteral("moxpath://reader/%1").arg(kBookId),
        QStringLiteral("moxpath://endpage/%1").arg(kBookId),
        QStringLiteral("moxpath://search"),
        QStringLiteral("moxpath://category/11?name=东方玄幻"),
        QStringLiteral("moxpath://book/%1").arg(kBookId),
        QStringLiteral("moxpath://chapterlist/%1?name=星河剑冢").arg(kBookId),
        QStringLiteral("moxpath://rank"),
    };
    // SCOPED_TRACE tags each failure with the route that caused it.
    for (const QString& address : addresses) {
        SCOPED_TRACE(address.toStdString());
        // Each run gets its own new data folder, so one route's saved state cannot affect the
        // next; the folder is removed at the end of the iteration.
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the host run without a display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("MOXSDK_HOME"), home.path());
        environment.insert(QStringLiteral("MOXSDK_COLLECTOR_URL"), service.baseUrl() + QStringLiteral("/collect"));
        QProcess host;
        host.setProcessEnvironment(environment);
        // Merging stderr into stdout means the tail attached to a failure shows both streams in
        // order.
        host.setProcessChannelMode(QProcess::MergedChannels);
        host.start(QStringLiteral(MOXSDK_HOST_APP_PATH),
            { QStringLiteral("--service"), service.baseUrl(), QStringLiteral("--open"), address,
                QStringLiteral("--quit-after"), QStringLiteral("1") });
        // ASSERT stops the whole test if a host runs past 60000 ms, so the remaining routes are
        // skipped.
        ASSERT_TRUE(host.waitForFinished(60000));
        const QByteArray output = host.readAll();
        // Only the last 2000 bytes of output are attached, to keep failure messages short.
        EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << output.right(2000).toStdString();
        EXPECT_EQ(host.exitCode(), 0) << output.right(2000).toStdString();
    }
}

} // namespace

} // namespace moxsdk
