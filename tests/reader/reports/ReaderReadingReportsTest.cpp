#include "../ads/ReaderHostFakes.h"
#include "../screen/ReaderScreenFixture.h"

#include "ApplicationStates.h"
#include "CollectedEvents.h"
#include "ManualClock.h"

#include "reports/ReaderReadingReports.h"


namespace {

class ReaderReadingReportsTest : public ReaderScreenFixture {
protected:
    void SetUp() override
    {
        ReaderScreenFixture::SetUp();
        events = std::make_unique<CollectedEvents>(service);
    }
    void TearDown() override
    {
        ReaderScreenFixture::TearDown();
        // Screens left for later deletion go while the test clock still runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        events.reset();
    }

    // A screen pushed over the reader, covering it.
    void cover() { navigation->pushViewController(new ViewController, false); }
    void uncover() { navigation->popViewController(false); }

    ManualClock clock;
    FakeReaderHost host;
    std::unique_ptr<CollectedEvents> events;
};

QList<qint64> times(const QList<QVariantMap>& reports)
{
    QList<qint64> result;
    for (const QVariantMap& report : reports)
        result.append(report.value(QStringLiteral("time")).toLongLong());
    return result;
}

TEST_F(ReaderReadingReportsTest, CycleHandlerAtEachMultipleOfReadingTimeOnly)
{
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
        closeReaderForgettingIt();
    }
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
    ASSERT_TRUE(turned(reader, [&] { reader->seekToNextPage(false); }));
    const QString chapterName = reader->currentChapter()->chapterModel().chapterName;
    const int pages = int(reader->currentChapter()->pageArray().size());
    clock.advance(42'000);
    navigation->popViewController(false);
    ASSERT_TRUE(waitFor([&] { return !host.quitReports.isEmpty(); }));
    const QVariantMap report = host.quitReports.first();
    EXPECT_EQ(QSet<QString>(report.keyBegin(), report.keyEnd()),
        (QSet<QString> { "bookName", "chapterName", "pageInChapter", "chapterTotalPages", "time" }));
    EXPECT_EQ(report.value("chapterName").toString(), chapterName);
    EXPECT_EQ(report.value("pageInChapter").toInt(), 2);
    EXPECT_EQ(report.value("chapterTotalPages").toInt(), pages);
    EXPECT_EQ(report.value("time").toLongLong(), 42'000);
}

TEST_F(ReaderReadingReportsTest, ReadExitOncePerReadingSpan)
{
    BookReaderViewController* reader = openReader();
    ASSERT_TRUE(waitForPage(reader));
    ASSERT_TRUE(waitFor([&] { return reader->readModel() && reader->readModel()->bookListModel; }));
    clock.advance(93'784'000);
    {
        // Inactive, then in the background: one exit.
        ScopedApplicationState inactive(Qt::ApplicationInactive);
        ScopedApplicationState background(Qt::ApplicationSuspended);
    }
    clock.advance(59'000);
    {
        ScopedApplicationState inactive(Qt::ApplicationInactive);
    }
    cover();
    {
        ScopedApplicationState inactive(Qt::ApplicationInactive);
    }
    uncover();
    const QList<QJsonObject> exits = events->properties(QStringLiteral("read_exit"));
    ASSERT_EQ(exits.size(), 2) << "once per span, none while covered";
    EXPECT_EQ(exits.at(0).value("read_time").toString(), QStringLiteral("26:03:04"));
    EXPECT_EQ(exits.at(0).value("read_time_new").toDouble(), 93'784.0);
    EXPECT_EQ(exits.at(1).value("read_time").toString(), QStringLiteral("00:00:59"));
    EXPECT_EQ(exits.at(0).value("novelID").toInteger(), kBookId);
    for (const char* key : { "authorByname", "novelFirstType", "novelPayType", "novelName", "novelSize", "novelSecondType",
             "book_type", "chapter_count" })
        EXPECT_TRUE(exits.at(0).contains(QLatin1String(key))) << key;
}

TEST(ReaderReadTimeTest, HoursCountTheDays)
{
    const QList<QPair<qint64, QString>> cases {
        { 0, "00:00:00" }, { 59, "00:00:59" }, { 3'600, "01:00:00" }, { 93'784, "26:03:04" }, { 100'000, "27:46:40" },
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(ReaderReadingReports::readTime(seconds), text) << seconds;
}

} // namespace
