/*
 * Tests when and what the book reader reports about reading time and place. The fixture adds a
 * ManualClock, a FakeReaderHost and a CollectedEvents to ReaderScreenFixture. The host records
 * cycle reports, quit reports and lifecycle messages; CollectedEvents points the analytics client
 * at the local service so that read_exit events can be read back. Cycle reports follow counted
 * reading time, which pauses while the application is inactive or another screen covers the
 * reader. read_exit events come once per reading span, covered or not. The place read and the time
 * spent survive the reader going away without disappearing. readTime's hour count keeps climbing
 * past a day.
 */
#include "../ads/ReaderHostFakes.h"
#include "../screen/ReaderScreenFixture.h"

#include "ApplicationStates.h"
#include "CollectedEvents.h"
#include "ManualClock.h"

#include "ReaderMoxSDK/reader/menu/ReaderCoverView.h"
#include "ReaderMoxSDK/reader/reports/ReaderReadingReports.h"
#include "ReaderMoxSDK/core/screens/SpaceView.h"
#include "ReaderMoxSDK/core/screens/SpaceViews.h"

namespace moxsdk {

namespace {

class ReaderReadingReportsTest : public ReaderScreenFixture {
protected:
    void SetUp() override
    {
        // The base SetUp runs first, so the service exists before CollectedEvents points the
        // analytics client at it.
        ReaderScreenFixture::SetUp();
        events = std::make_unique<CollectedEvents>(service);
    }
    void TearDown() override
    {
        ReaderScreenFixture::TearDown();
        // Screens left for later deletion go while the test clock still runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The analytics client is deleted only after the deferred deletions above have run.
        events.reset();
    }

    // A screen pushed over the reader, covering it.
    void cover() { navigation->pushViewController(new ViewController, false); }
    // Pops the screen pushed by cover without animation, so the reader is on top again.
    void uncover() { navigation->popViewController(false); }

    ManualClock clock;
    FakeReaderHost host;
    std::unique_ptr<CollectedEvents> events;
};

// Pulls the "time" field, in milliseconds of counted reading, out of each report.
QList<qint64> times(const QList<QVariantMap>& reports)
{
    QList<qint64> result;
    for (const QVariantMap& report : reports)
        result.append(report.value(QStringLiteral("time")).toLongLong());
    return result;
}

TEST_F(ReaderReadingReportsTest, CycleHandlerAtEachMultipleOfReadingTimeOnly)
{
    // The cycle is in seconds: 60 means a report at every 60,000 ms of counted reading.
    host.cycle = 60;
    BookReaderViewController* reader = openReader({ { "chapterId", QString::number(chapterIdOf(3)) } });
    ASSERT_TRUE(waitForPage(reader));
    clock.advance(59'000);
    EXPECT_TRUE(host.cycleReports.isEmpty());
    clock.advance(1'000);
    ASSERT_EQ(times(host.cycleReports), (QList<qint64> { 60'000 }));
    const QVariantMap report = host.cycleReports.first();
    EXPECT_EQ(report.value("chapterName").toString(), reader->currentChapter()->chapterModel().chapterName);
    EXPECT_EQ(report.value("pageInChapter").toInt(), 1);
    EXPECT_EQ(report.value("chapterTotalPages").toInt(), reader->currentChapter()->pageArray().size());
    EXPECT_TRUE(report.contains("bookName"));

    // Reading time now stands at 90 s. The ten inactive minutes add nothing, so 29 s more reaches
    // 119 s with no report, and the next second reaches the 120,000 report.
    clock.advance(30'000);
    {
        // Inactive for ten minutes: nothing counts, nothing is reported.
        ScopedApplicationState inactive(Qt::ApplicationInactive);
        clock.advance(600'000);
        EXPECT_EQ(host.cycleReports.size(), 1);
    }
    clock.advance(29'000);
    EXPECT_EQ(host.cycleReports.size(), 1);
    clock.advance(1'000);
    EXPECT_EQ(times(host.cycleReports), (QList<qint64> { 60'000, 120'000 }));

    // Covered time also adds nothing: after uncovering, 60 s more takes 120 s to 180 s.
    cover();
    clock.advance(600'000);
    EXPECT_EQ(host.cycleReports.size(), 2) << "not while another screen covers the reader";
    uncover();
    clock.advance(60'000);
    EXPECT_EQ(times(host.cycleReports), (QList<qint64> { 60'000, 120'000, 180'000 }));
}

TEST_F(ReaderReadingReportsTest, NoCycleTimerForCyclesThatCannotBeReached)
{
    struct Case {
        const char* name;
        qint64 cycle;
        bool handler;
    };
    // Cycles of zero, a negative number, the largest qint64 (whose value times 1000 does not fit
    // in a qint64), one past kLongestCycleSeconds, and a missing handler must all leave the cycle
    // timer off.
    const Case cases[] = {
        { "no cycle", 0, true },
        { "negative cycle", -5, true },
        { "cycle beyond milliseconds", std::numeric_limits<qint64>::max(), true },
        { "cycle just past the longest", ReaderReadingReports::kLongestCycleSeconds + 1, true },
        { "no handler", 60, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.cycle = c.cycle;
        host.cycleHandlerSet = c.handler;
        BookReaderViewController* reader = openReader();
        ASSERT_TRUE(waitForPage(reader));
        EXPECT_FALSE(reader->readingReports()->cycleTimerRunning());
        clock.advance(3'600'000);
        EXPECT_TRUE(host.cycleReports.isEmpty());
        // Each case closes its reader before the next one opens a fresh one with the changed host
        // settings.
        closeReaderForgettingIt();
    }
    // kLongestCycleSeconds itself is the inclusive upper bound.
    host.cycle = ReaderReadingReports::kLongestCycleSeconds;
    host.cycleHandlerSet = true;
    BookReaderViewController* reader = openReader();
    ASSERT_TRUE(waitForPage(reader));
    EXPECT_TRUE(reader->readingReports()->cycleTimerRunning()) << "the longest cycle still runs";
}

TEST_F(ReaderReadingReportsTest, QuitReportWhenTheReaderGoes)
{
    BookReaderViewController* reader = openReader({ { "chapterId", QString::number(chapterIdOf(5)) } });
    ASSERT_TRUE(waitForPage(reader));
    // One page turn puts the reader on page 2, 1-based, which the report must carry.
    ASSERT_TRUE(turned(reader, [&] { reader->seekToNextPage(false); }));
    const QString chapterName = reader->currentChapter()->chapterModel().chapterName;
    const int pages = int(reader->currentChapter()->pageArray().size());
    clock.advance(42'000);
    navigation->popViewController(false);
    ASSERT_TRUE(waitFor([&] { return !host.quitReports.isEmpty(); }));
    const QVariantMap report = host.quitReports.first();
    // The quit report carries exactly these five keys and nothing more.
    EXPECT_EQ(QSet<QString>(report.keyBegin(), report.keyEnd()),
        (QSet<QString> { "bookName", "chapterName", "pageInChapter", "chapterTotalPages", "time" }));
    EXPECT_EQ(report.value("chapterName").toString(), chapterName);
    EXPECT_EQ(report.value("pageInChapter").toInt(), 2);
    EXPECT_EQ(report.value("chapterTotalPages").toInt(), pages);
    EXPECT_EQ(report.value("time").toLongLong(), 42'000);
}

TEST_F(ReaderReadingReportsTest, ReadExitOncePerReadingSpanAlsoWhileCovered)
{
    BookReaderViewController* reader = openReader();
    ASSERT_TRUE(waitForPage(reader));
    ASSERT_TRUE(waitFor([&] { return reader->readModel() && reader->readModel()->bookListModel; }));
    // 93,784,000 ms is 93,784 s, or 26 h 3 min 4 s; the first exit shows "26:03:04", with hours
    // running past 24.
    clock.advance(93'784'000);
    {
        // Inactive, then in the background: one exit.
        ScopedApplicationState inactive(Qt::ApplicationInactive);
        // Going inactive and then suspended within one span yields a single exit.
        ScopedApplicationState background(Qt::ApplicationSuspended);
    }
    // A new 59 s span ends at the next inactivity with the second exit, "00:00:59".
    clock.advance(59'000);
    {
        ScopedApplicationState inactive(Qt::ApplicationInactive);
    }
    // The book is still open under another screen of the kit.
    cover();
    clock.advance(3'600'000);
    {
        ScopedApplicationState inactive(Qt::ApplicationInactive);
        ScopedApplicationState background(Qt::ApplicationHidden);
    }
    uncover();
    // properties sends a marker and waits for it, so every exit tracked before this line has been
    // collected.
    const QList<QJsonObject> exits = events->properties(QStringLiteral("read_exit"));
    ASSERT_EQ(exits.size(), 3) << "once per span, covered or not";
    EXPECT_EQ(exits.at(0).value("read_time").toString(), QStringLiteral("26:03:04"));
    EXPECT_EQ(exits.at(0).value("read_time_new").toDouble(), 93'784.0);
    EXPECT_EQ(exits.at(1).value("read_time").toString(), QStringLiteral("00:00:59"));
    EXPECT_EQ(exits.at(2).value("read_time").toString(), QStringLiteral("01:00:00"));
    EXPECT_EQ(exits.at(0).value("novelID").toInteger(), kBookId);
    for (const char* key : { "authorByname", "novelFirstType", "novelPayType", "novelName", "novelSize", "novelSecondType",
             "book_type", "chapter_count" })
        EXPECT_TRUE(exits.at(0).contains(QLatin1String(key))) << key;
}

TEST_F(ReaderReadingReportsTest, ReadExitOnlyWhileABookIsOpen)
{
    // The book's catalogue path, which the failing case makes the service answer with an error.
    const QString listPath = QStringLiteral("/lisToRead/sdk/mox-demo/chapter/%1/list/").arg(kBookId);
    struct Case {
        const char* name;
        std::function<void(BookReaderViewController*)> before;
        int exits;
    };
    const Case cases[] = {
        { "on screen", [](BookReaderViewController*) {}, 1 },
        { "covered by another screen of the kit", [&](BookReaderViewController*) { cover(); }, 1 },
        { "under the menu", [&](BookReaderViewController* reader) { tap(reader, Zone::Middle); }, 1 },
        { "left through the menu first",
            [&](BookReaderViewController* reader) {
                // Leaving through the menu's back action, then 1 s for it to settle; this still
                // yields one exit.
                reader->coverView()->didBackAction();
                clock.advance(1'000);
            },
            1 },
        { "the book could not be loaded", [&](BookReaderViewController*) {}, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service.reset();
        const bool loads = c.exits > 0;
        if (!loads)
            service.setFault({ { "path", listPath }, { "code", 2001 }, { "msg", "no such book" } });
        BookReaderViewController* reader = openReader();
        if (loads) {
            ASSERT_TRUE(waitForPage(reader));
            ASSERT_TRUE(waitFor([&] { return reader->readModel() && reader->readModel()->bookListModel; }));
        } else {
            ASSERT_TRUE(waitFor([&] { return spaceView(reader->view()) != nullptr; }));
        }
        clock.advance(5'000);
        c.before(reader);
        {
            ScopedApplicationState inactive(Qt::ApplicationInactive);
        }
        EXPECT_EQ(events->properties(QStringLiteral("read_exit")).size(), c.exits);
        // Back to the root screen, with pending work and deferred deletes run. The SDK root
        // directory is removed so the next case starts without files this one left.
        navigation->setViewControllers({ navigation->viewControllers().first() }, false);
        drainMainQueue();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QDir(SdkPaths::kSdkRootPath()).removeRecursively();
    }
}

TEST_F(ReaderReadingReportsTest, LifecycleMessagesCarryTheReadingReport)
{
    using Message = LifecycleMessage;
    host.lifecycle = std::make_shared<RecordingLifecycleDelegate>();
    BookReaderViewController* reader = openReader({ { "chapterId", QString::number(chapterIdOf(3)) } });
    // Pushed at once: on screen before the catalogue has come.
    QList<RecordingLifecycleDelegate::Report> reports = host.lifecycle->takeReports(reader);
    ASSERT_EQ(reports.size(), 2);
    for (const auto& report : reports) {
        const QVariantMap& parameter = report.parameter;
        EXPECT_EQ(parameter.value("time").toLongLong(), 0);
        EXPECT_EQ(parameter.value("pageInChapter").toInt(), 1);
        for (const char* key : { "bookName", "chapterName", "chapterTotalPages" })
            EXPECT_FALSE(parameter.contains(QLatin1String(key))) << key;
        EXPECT_EQ(parameter.value("calssName").toString(), QStringLiteral("BookReaderViewController"));
    }
    ASSERT_TRUE(waitForPage(reader));
    ASSERT_TRUE(turned(reader, [&] { reader->seekToNextPage(false); }));
    const QString bookName = reader->readModel()->bookListModel->bookName;
    const QString chapterName = reader->currentChapter()->chapterModel().chapterName;
    const int pages = int(reader->currentChapter()->pageArray().size());

    struct Step {
        const char* name;
        std::function<void()> action;
        QList<QPair<Message, qint64>> messages; // with the reading time each carries
    };
    // Trace: 5 s of reading, then covered, gives 5,000. The 7 s covered add nothing, so
    // reappearing still carries 5,000. Three more seconds give 8,000, which the final quit report
    // repeats.
    const Step steps[] = {
        { "covered after 5 s of reading", [&] { clock.advance(5'000); cover(); },
            { { Message::ViewWillDisappear, 5'000 }, { Message::ViewDidDisappear, 5'000 } } },
        { "uncovered after 7 s covered", [&] { clock.advance(7'000); uncover(); },
            { { Message::ViewWillAppear, 5'000 }, { Message::ViewDidAppear, 5'000 } } },
        { "left after 3 s more", [&] { clock.advance(3'000); navigation->popViewController(false); },
            { { Message::ViewWillDisappear, 8'000 }, { Message::ViewDidDisappear, 8'000 } } },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.action();
        reports = host.lifecycle->takeReports(reader);
        ASSERT_EQ(reports.size(), step.messages.size());
        for (qsizetype i = 0; i < reports.size(); ++i) {
            const QVariantMap& parameter = reports.at(i).parameter;
            EXPECT_EQ(reports.at(i).message, step.messages.at(i).first);
            EXPECT_EQ(parameter.value("time").toLongLong(), step.messages.at(i).second);
            EXPECT_EQ(parameter.value("bookName").toString(), bookName);
            EXPECT_EQ(parameter.value("chapterName").toString(), chapterName);
            EXPECT_EQ(parameter.value("pageInChapter").toInt(), 2);
            EXPECT_EQ(parameter.value("chapterTotalPages").toInt(), pages);
            EXPECT_TRUE(parameter.contains("viewDidAppearTimeInterval"));
            EXPECT_EQ(parameter.value("type").toString(), QStringLiteral("reader"));
        }
    }
    ASSERT_TRUE(waitFor([&] { return !host.quitReports.isEmpty(); }));
    EXPECT_EQ(host.quitReports.first().value("time").toLongLong(), 8'000);
}

TEST_F(ReaderReadingReportsTest, PlaceAndReadingTimeKeptWhenTheReaderGoesWithoutDisappearing)
{
    struct Case {
        const char* name;
        bool quits;
    };
    const Case cases[] = {
        { "the application quits, then its windows go", true },
        { "the reader goes with its whole stack", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.quitReports.clear();
        BookReaderViewController* reader = openReader({ { "chapterId", QString::number(chapterIdOf(3)) } });
        ASSERT_TRUE(waitForPage(reader));
        ASSERT_TRUE(turned(reader, [&] { reader->seekToNextPage(false); }));
        const Position read = position(reader);
        clock.advance(42'000);
        if (c.quits) {
            // What the application emits when its event loop ends.
            ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit"));
            // By the time aboutToQuit has been handled, the reading time and the archived chapter
            // and page already hold the place read.
            EXPECT_EQ(reader->readedMilliseconds(), 42'000);
            const std::optional<ReaderModel> archived = archivedBook();
            ASSERT_TRUE(archived && archived->readerRecord && archived->readerRecord->chapterListModel);
            EXPECT_EQ(archived->readerRecord->chapterListModel->chapterId, read.chapterId);
            EXPECT_EQ(archived->readerRecord->pageNum, read.index);
            EXPECT_EQ(host.quitReports.size(), 1) << "the quit report goes while everything lives";
        }
        // The stack goes without a disappearance, as when the host tears its window down.
        delete navigation;
        ASSERT_EQ(host.quitReports.size(), 1);
        EXPECT_EQ(host.quitReports.first().value("time").toLongLong(), 42'000);
        // The page index is 0-based, so the report's pageInChapter is one more.
        EXPECT_EQ(host.quitReports.first().value("pageInChapter").toInt(), read.index + 1);

        // A fresh stack, and a reader opened with no chapterId, must land on the place saved
        // above.
        navigation = new BaseNavController(new ViewController);
        window->setRootViewController(navigation);
        BookReaderViewController* again = openReader();
        ASSERT_TRUE(waitForPage(again));
        EXPECT_EQ(position(again).chapterId, read.chapterId) << "the place is kept";
        EXPECT_EQ(position(again).index, read.index);
        closeReaderForgettingIt();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(ReaderReadTimeTest, HoursCountTheDays)
{
    // readTime takes seconds; 100,000 s is 27 h (97,200 s), 46 min (2,760 s) and 40 s, giving
    // "27:46:40".
    const QList<QPair<qint64, QString>> cases {
        { 0, "00:00:00" }, { 59, "00:00:59" }, { 3'600, "01:00:00" }, { 93'784, "26:03:04" }, { 100'000, "27:46:40" },
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(ReaderReadingReports::readTime(seconds), text) << seconds;
}

} // namespace

} // namespace moxsdk
