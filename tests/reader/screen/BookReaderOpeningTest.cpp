/*
 * Drives the book reader screen through the shared reader fixture to check how it opens. It covers
 * how route parameters and captures become book, chapter and name, the history and shelf rows it
 * writes, how it prunes the navigation stack, and the failure view shown when the catalogue cannot
 * be used. Later tests hold a manual clock to check when the reading position reaches the archive,
 * that reading time counts only while the reader is on top and the app is active, what the host's
 * quit handler receives, and which analytics event the catalogue answer produces. Many tests pop
 * the reader and open it again, so each case depends on what the earlier open archived.
 */
#include "ReaderScreenFixture.h"

#include "ApplicationStates.h"

#include "ReaderMoxSDK/core/analytics/AnalyticsClient.h"
#include "ReaderMoxSDK/core/analytics/AnalyticsConfiguration.h"
#include "ReaderMoxSDK/core/db/WCDBManager.h"
#include "ReaderMoxSDK/core/host/SdkHost.h"
#include "ReaderMoxSDK/core/network/requests/RequestChapterList.h"
#include "ReaderMoxSDK/core/screens/SpaceView.h"
#include "ReaderMoxSDK/platform/ui/NavigationItem.h"
#include "ReaderMoxSDK/core/screens/SpaceViews.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QPushButton>

namespace moxsdk {

namespace {

// The host as the reader sees it: only a quit handler.
class QuitHandlerHost final : public SdkHost {
public:
    bool isEnableService() const override { return true; }
    QString contactService() const override { return {}; }
    qint64 readCycle() const override { return 0; }
    ReadHandler readCycleHandler() const override { return {}; }
    // Each call returns a closure that appends every report to reports and captures this, so the
    // host must outlive any reader that may call it; the quit test clears the shared host before
    // host leaves scope.
    ReadHandler readQuitHandler() const override
    {
        return [this](const QVariantMap& report) { reports.append(report); };
    }
    std::shared_ptr<ReaderAdDelegate> readerAdDelegate() const override { return nullptr; }
    std::shared_ptr<ReaderLifecycleDelegate> readerLifecycleDelegate() const override { return nullptr; }

    // mutable because readQuitHandler is const, yet the closure it returns must record into this
    // list.
    mutable QList<QVariantMap> reports;
};

// Stands for the detail page of a book in the stack.
class DetailStandIn : public BaseViewController {
public:
    explicit DetailStandIn(std::optional<qint64> bookId)
    {
        if (bookId)
            setProperty("bookId", *bookId);
    }
    // Answers with the detail page's class name, so the stack test can pick detail pages out of
    // the result and compare their bookId property.
    QString className() const override { return QStringLiteral("BookDetailViewController"); }
};

class BookReaderOpeningTest : public ReaderScreenFixture { };

TEST_F(BookReaderOpeningTest, TheRouteGivesBookChapterAndName)
{
    struct Case {
        QVariantMap params;
        RouteCaptures captures;
        qint64 bookId;
        qint64 chapterId;
        std::optional<QString> bookName;
    };
    // Rows read as: the book id comes from the first capture; chapterId counts only as a string
    // that parses whole ("5x" gives 0); a number given for chapterId or bookName is ignored (50
    // gives chapter 0, 3 gives no name); a missing or null capture gives book 0.
    const Case cases[] = {
        { {}, { QStringLiteral("123") }, 123, 0, std::nullopt },
        { { { "chapterId", "50" }, { "bookName", "书名" } }, { QStringLiteral("7") }, 7, 50, QStringLiteral("书名") },
        { { { "chapterId", "5x" } }, { QStringLiteral("7") }, 7, 0, std::nullopt },
        { { { "chapterId", 50 }, { "bookName", 3 } }, { QStringLiteral("7") }, 7, 0, std::nullopt },
        { {}, {}, 0, 0, std::nullopt },
        { {}, { std::nullopt }, 0, 0, std::nullopt },
    };
    for (const Case& c : cases) {
        // Built directly and never shown; only the values derived from params and captures are
        // read.
        BookReaderViewController reader(c.params, c.captures);
        EXPECT_EQ(reader.bookId(), c.bookId);
        EXPECT_EQ(reader.chapterId(), c.chapterId);
        EXPECT_EQ(reader.bookName(), c.bookName);
    }
}

TEST_F(BookReaderOpeningTest, OpeningWritesTheHistoryRowAndStampsTheShelfRow)
{
    // A shelf row with lastReadTime 0 lets the check below show that opening stamps a positive
    // time on it.
    BookShelfDBModel row;
    row.bookId = kBookId;
    row.bookName = QStringLiteral("剑来无声");
    row.lastReadTime = 0;
    WCDBManager::insertBook(row);

    BookReaderViewController* reader = openReader();
    ASSERT_TRUE(waitForPage(reader));
    const std::optional<QList<BrowseHistory>> history = WCDBManager::selectHistory();
    // One open must leave exactly one history row.
    ASSERT_TRUE(history && history->size() == 1);
    EXPECT_EQ(history->first().bookId, kBookId);
    ASSERT_TRUE(reader->readModel() && reader->readModel()->bookListModel);
    EXPECT_FALSE(reader->readModel()->bookListModel->bookName.isEmpty());
    EXPECT_EQ(history->first().bookName, reader->readModel()->bookListModel->bookName)
        << "no name given: the catalogue names the row";
    // The update time must be whole seconds in milliseconds: 12345 would fail, 12000 passes.
    EXPECT_EQ(history->first().updateTimeValue % 1000, 0);
    ASSERT_TRUE(reader->bookShelfModel().has_value());
    EXPECT_GT(WCDBManager::selectBook(kBookId)->lastReadTime, 0);
    // The reader on top keeps the navigation bar hidden.
    EXPECT_TRUE(navigation->topViewController()->navigationItem()->isBarHidden());
}

TEST_F(BookReaderOpeningTest, ANewReaderRemovesAnOlderOneAndRepeatedDetailPages)
{
    struct Case {
        const char* name;
        QList<std::optional<qint64>> before; // detail pages by book id; none: a reader
        bool withOldReader;
        QList<std::optional<qint64>> after;
    };
    // After the push the stack must be the root, the expected detail pages, then the new reader.
    // For example {7, reader, 7} becomes root, 7, new reader: the old reader goes and the two 7s,
    // now adjacent, merge into one. With no older reader nothing is pruned.
    const Case cases[] = {
        { "old reader between two detail pages of the book", { 7, std::nullopt, 7 }, true, { 7 } },
        { "three repeats collapse into one", { 7, 7, 7, std::nullopt }, true, { 7 } },
        { "different books stay", { 7, 8, std::nullopt, 8 }, true, { 7, 8 } },
        { "no older reader: repeats stay", { 7, 7 }, false, { 7, 7 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A plain root sits under every case, hence the + 2 in the size check below (root and the
        // new reader).
        QList<ViewController*> stack { new ViewController };
        for (const std::optional<qint64>& entry : c.before) {
            if (entry)
                stack.append(new DetailStandIn(entry));
            else
                stack.append(new BookReaderViewController({}, { QStringLiteral("7") }));
        }
        auto* stackNavigation = new BaseNavController(stack.first());
        window->setRootViewController(stackNavigation);
        // Replaces the one-controller stack the constructor made with the case's full stack,
        // without animation.
        stackNavigation->setViewControllers(stack, false);
        auto* reader = new BookReaderViewController({}, { QStringLiteral("7") });
        stackNavigation->pushViewController(reader, false);
        // Pruning is checked only after queued main-thread work has run.
        drainMainQueue();

        const QList<ViewController*> result = stackNavigation->viewControllers();
        ASSERT_EQ(result.size(), c.after.size() + 2);
        EXPECT_EQ(result.last(), reader);
        for (qsizetype i = 0; i < c.after.size(); ++i) {
            // i + 1 skips the root.
            auto* detail = qobject_cast<BaseViewController*>(result.at(i + 1));
            ASSERT_NE(detail, nullptr);
            EXPECT_EQ(detail->className(), QStringLiteral("BookDetailViewController"));
            EXPECT_EQ(detail->property("bookId").toLongLong(), *c.after.at(i));
        }
        // Counting readers shows the old one was removed, not merely moved.
        int readers = 0;
        for (ViewController* screen : result)
            readers += qobject_cast<BookReaderViewController*>(screen) ? 1 : 0;
        EXPECT_EQ(readers, 1);
    }
}

TEST_F(BookReaderOpeningTest, AnUnusableCatalogueShowsTheFailureViewAndRetryLoadsTheBook)
{
    const QString listPath = QStringLiteral("/lisToRead/sdk/mox-demo/chapter/%1/list/").arg(kBookId);
    struct Case {
        const char* name;
        QJsonObject fault;
    };
    // Each fault targets only the chapter-list path: a malformed body, an error code, an empty
    // list, or a 1500 ms delay that outlasts the 300 ms transfer timeout set below.
    const Case cases[] = {
        { "transport failure", { { "path", listPath }, { "malformed", true } } },
        { "service refusal", { { "path", listPath }, { "code", 2001 }, { "msg", "no such book" } } },
        { "no chapters", { { "path", listPath }, { "emptyList", true } } },
        { "time-out", { { "path", listPath }, { "delayMs", 1500 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service.setFault(c.fault);
        // 300 ms makes the delayed case time out; it goes back to 0 before the retry.
        NetWorkManger::setTransferTimeout(300);
        BookReaderViewController* reader = openReader();
        ASSERT_TRUE(waitFor([&] {
            SpaceView* failure = spaceView(reader->view());
            return failure && failure->isVisible();
        }));
        SpaceView* failure = spaceView(reader->view());
        // The failure view's button must carry the retry label.
        EXPECT_EQ(failure->button()->text(), QStringLiteral("点击重试"));
        EXPECT_EQ(reader->currentContentView(), nullptr) << "no empty reader behind it";

        // A fault naming only the path carries no failure settings, so the retry is expected to
        // get a usable catalogue.
        service.setFault({ { "path", listPath } });
        NetWorkManger::setTransferTimeout(0);
        QTest::mouseClick(failure->button(), Qt::LeftButton);
        ASSERT_TRUE(waitForPage(reader));
        EXPECT_EQ(position(reader).chapterId, chapterIdOf(1));
        EXPECT_FALSE(failure->isVisible());
        // Popping, draining and deleting the SDK root folder leave no archive, so the next case
        // opens with no stored catalogue to fall back on.
        navigation->popViewController(false);
        drainMainQueue();
        QDir(SdkPaths::kSdkRootPath()).removeRecursively();
    }
}

TEST_F(BookReaderOpeningTest, AQuietRefreshWithoutUsableChaptersLosesNoPlace)
{
    const QString listPath = QStringLiteral("/lisToRead/sdk/mox-demo/chapter/%1/list/").arg(kBookId);
    // Counts logged requests whose path begins with the list path; each bool true adds 1.
    const auto listRequests = [&] {
        int count = 0;
        for (const QJsonValue& request : service.requests())
            count += request.toObject().value(QStringLiteral("path")).toString().startsWith(listPath);
        return count;
    };
    // Answers to what the reader sent before come back before a request sent now.
    const auto answersSettled = [&] {
        bool answered = false;
        // Once this answer is in, drainMainQueue lets the reader's handlers for earlier answers
        // finish too.
        NetWorkManger::request(RequestChapterList(kBookId), nullptr, false, [&](const ResponData&) { answered = true; });
        EXPECT_TRUE(waitFor([&] { return answered; }));
        drainMainQueue();
    };
    // Chapter 3, second page, archived on leaving.
    BookReaderViewController* first = openReader({ { "chapterId", QString::number(chapterIdOf(3)) } });
    ASSERT_TRUE(waitForPage(first));
    ASSERT_TRUE(turned(first, [&] { first->seekToNextPage(false); }));
    navigation->popViewController(false);
    ASSERT_TRUE(waitFor([&] { return archivedBook() && archivedBook()->readerRecord; }));

    struct Case {
        const char* name;
        QJsonObject fault;
    };
    const Case cases[] = {
        { "no chapters", { { "path", listPath }, { "emptyList", true } } },
        { "transport failure", { { "path", listPath }, { "malformed", true } } },
        { "service refusal", { { "path", listPath }, { "code", 2001 }, { "msg", "no such book" } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service.setFault(c.fault);
        const int before = listRequests();
        // No chapter asked, so the reader resumes from the archive at chapter 3, page index 1,
        // whatever the refresh returns.
        BookReaderViewController* reader = openReader();
        ASSERT_TRUE(waitForPage(reader));
        EXPECT_EQ(position(reader).chapterId, chapterIdOf(3));
        EXPECT_EQ(position(reader).index, 1);
        ASSERT_TRUE(waitFor([&] { return listRequests() > before; })) << "the quiet refresh";
        answersSettled();
        // 40 is the number of chapters the reader held before the refresh; the archive checks
        // below expect the same count.
        EXPECT_EQ(reader->flattenedCatalogue().size(), 40) << "the catalogue in use stays";
        navigation->popViewController(false);
        drainMainQueue();
        const std::optional<ReaderModel> archived = archivedBook();
        ASSERT_TRUE(archived && archived->volumes);
        EXPECT_EQ(archived->volumes->size(), 1) << "nor its archive";
        EXPECT_EQ(archived->volumes->first().chapterList.size(), 40);
        ASSERT_TRUE(archived->readerRecord && archived->readerRecord->chapterListModel);
        EXPECT_EQ(archived->readerRecord->chapterListModel->chapterId, chapterIdOf(3));
        EXPECT_EQ(archived->readerRecord->pageNum, 1);
    }

    // An archive left without chapters keeps its record for the catalogue
    // that the next answer brings.
    service.setFault({ { "path", listPath } });
    // The archived copy gets its volumes emptied and updateReadModel is called on it, leaving an
    // archive whose record names chapter 3 with no chapters to find it in.
    std::optional<ReaderModel> chapterless = archivedBook();
    ASSERT_TRUE(chapterless);
    chapterless->volumes = QList<Volume>();
    chapterless->updateReadModel();
    // The catalogue answers normally now, and the open must still land on chapter 3, index 1.
    BookReaderViewController* reader = openReader();
    ASSERT_TRUE(waitForPage(reader));
    EXPECT_EQ(position(reader).chapterId, chapterIdOf(3));
    EXPECT_EQ(position(reader).index, 1);
}

TEST_F(BookReaderOpeningTest, TheStartPageFollowsTheAskedChapterOrTheRecord)
{
    // Read chapter 3 to its third page and leave: the record is archived.
    BookReaderViewController* first = openReader({ { "chapterId", QString::number(chapterIdOf(3)) } });
    ASSERT_TRUE(waitForPage(first));
    ASSERT_TRUE(turned(first, [&] { first->seekToNextPage(false); }));
    ASSERT_TRUE(turned(first, [&] { first->seekToNextPage(false); }));
    // Two turns from the first page of chapter 3 give index 2.
    const Position read = position(first);
    ASSERT_EQ(read.chapterId, chapterIdOf(3));
    ASSERT_EQ(read.index, 2);
    EXPECT_EQ(first->chapterId(), 0) << "back to resuming once the start page shows";
    navigation->popViewController(false);
    ASSERT_TRUE(waitFor([&] { return archivedBook() && archivedBook()->readerRecord; }));

    struct Case {
        const char* name;
        QVariantMap params;
        qint64 chapterId;
        int index;
    };
    // A chapter that is 0, below 0 or equal to the recorded one resumes at the recorded index 2;
    // another known chapter opens at its first page; an id missing from the catalogue (999) falls
    // back to chapter 1, page 0.
    const Case cases[] = {
        { "resume", {}, chapterIdOf(3), 2 },
        { "the recorded chapter asked for", { { "chapterId", QString::number(chapterIdOf(3)) } }, chapterIdOf(3), 2 },
        { "chapter 0 resumes", { { "chapterId", "0" } }, chapterIdOf(3), 2 },
        { "a chapter below 0 resumes", { { "chapterId", "-101100002" } }, chapterIdOf(3), 2 },
        { "another chapter", { { "chapterId", QString::number(chapterIdOf(5)) } }, chapterIdOf(5), 0 },
        { "a chapter the catalogue lacks", { { "chapterId", "999" } }, chapterIdOf(1), 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BookReaderViewController* reader = openReader(c.params);
        ASSERT_TRUE(waitForPage(reader));
        EXPECT_EQ(position(reader).chapterId, c.chapterId);
        EXPECT_EQ(position(reader).index, c.index);
        navigation->popViewController(false);
        drainMainQueue();
        // Leaving archives what was shown; keep the chapter 3 record for the next case.
        ASSERT_TRUE(waitFor([&] { return archivedBook() && archivedBook()->readerRecord; }));
        // A case that moved the record off chapter 3 is followed by reading chapter 3 to index 2
        // again, so every case starts from the same archive.
        if (c.chapterId != chapterIdOf(3)) {
            BookReaderViewController* back = openReader({ { "chapterId", QString::number(chapterIdOf(3)) } });
            ASSERT_TRUE(waitForPage(back));
            ASSERT_TRUE(turned(back, [&] { back->seekToNextPage(false); }));
            ASSERT_TRUE(turned(back, [&] { back->seekToNextPage(false); }));
            navigation->popViewController(false);
            drainMainQueue();
        }
    }
}

TEST_F(BookReaderOpeningTest, AChapterHandedOverByNameOpensAtItsStart)
{
    // What the chapter list below the books screens does with a chosen chapter.
    BookReaderViewController* reader = openReader();
    ASSERT_TRUE(waitForPage(reader));
    ASSERT_EQ(position(reader).chapterId, chapterIdOf(1));
    // QObject::setProperty returns true only for a declared property, so this also checks that
    // chapterId is one and not a dynamic property.
    ASSERT_TRUE(reader->setProperty("chapterId", chapterIdOf(4)));
    // Invoking by name needs reload to be a slot or invokable; it takes true as its bool argument.
    ASSERT_TRUE(QMetaObject::invokeMethod(reader, "reload", Q_ARG(bool, true)));
    // Up to 10000 ms for the reload to show chapter 4 with a ready page.
    ASSERT_TRUE(waitFor([&] { return position(reader).chapterId == chapterIdOf(4) && pageReady(reader); }, 10000));
    EXPECT_EQ(position(reader).index, 0);
}

TEST_F(BookReaderOpeningTest, AnArchivedBookOpensOffline)
{
    BookReaderViewController* online = openReader();
    ASSERT_TRUE(waitForPage(online));
    // The next chapter is fetched in advance at open.
    ASSERT_TRUE(waitFor([&] { return contentRequests(chapterIdOf(2)) == 1; }));
    navigation->popViewController(false);
    ASSERT_TRUE(waitFor([&] { return archivedBook().has_value(); }));
    drainMainQueue();

    // The fault names the path prefix shared by the requests, so the second open has to rely on
    // archived data.
    service.setFault({ { "path", "/lisToRead/" }, { "malformed", true } });
    BookReaderViewController* offline = openReader();
    ASSERT_TRUE(waitForPage(offline));
    EXPECT_EQ(position(offline).chapterId, chapterIdOf(1));
    // The archived catalogue is used directly, with no failure view over it.
    EXPECT_EQ(spaceView(offline->view()), nullptr) << "the archived catalogue needs no failure view";
    ASSERT_TRUE(turned(offline, [&] { offline->seekToNextChapter(); }));
    EXPECT_EQ(position(offline).chapterId, chapterIdOf(2)) << "the prefetched chapter reads offline";
    EXPECT_TRUE(offline->currentChapter()->chaterContentModel().has_value());
}

TEST_F(BookReaderOpeningTest, ThePositionReachesDiskWhenTheAppGoesInactive)
{
    // Time stands: only going inactive writes.
    manualClock.emplace();
    // Each of the three non-active states must trigger the write on its own.
    for (Qt::ApplicationState state : { Qt::ApplicationInactive, Qt::ApplicationHidden, Qt::ApplicationSuspended }) {
        SCOPED_TRACE(int(state));
        // Clearing the SDK folder each round gives meaning to the check that nothing is on disk
        // while reading.
        QDir(SdkPaths::kSdkRootPath()).removeRecursively();
        BookReaderViewController* reader = openReader({ { "chapterId", QString::number(chapterIdOf(2)) } });
        ASSERT_TRUE(waitForPage(reader));
        ASSERT_TRUE(turned(reader, [&] { reader->seekToNextPage(false); }));
        const Position shown = position(reader);
        ASSERT_FALSE(archivedBook().has_value()) << "nothing on disk while reading";

        // The scoped state moves the app away for the rest of this block; the archive is read
        // right after, with no clock advance.
        ScopedApplicationState away(state);
        const std::optional<ReaderModel> archived = archivedBook();
        ASSERT_TRUE(archived && archived->readerRecord && archived->readerRecord->chapterListModel);
        EXPECT_EQ(archived->readerRecord->chapterListModel->chapterId, shown.chapterId);
        EXPECT_EQ(archived->readerRecord->pageNum, shown.index);
        // progressOf maps index and page count to the stored progress, so the record matches the
        // page on screen.
        EXPECT_EQ(archived->readerRecord->progress, QHReadPage::progressOf(shown.index, shown.count));
        navigation->popViewController(false);
        drainMainQueue();
    }
}

TEST_F(BookReaderOpeningTest, ANewPlaceReachesDiskAFewSecondsAfterItSettles)
{
    ManualClock& clock = manualClock.emplace();
    // Builds a position from the archive with count 0, which is why count is cleared on the shown
    // positions before comparing; with no usable record it gives an empty Position.
    const auto archivedPlace = [] {
        const std::optional<ReaderModel> archived = archivedBook();
        if (!archived || !archived->readerRecord || !archived->readerRecord->chapterListModel)
            return Position {};
        return Position { archived->readerRecord->chapterListModel->chapterId, int(archived->readerRecord->pageNum), 0 };
    };
    BookReaderViewController* reader = openReader({ { "chapterId", QString::number(chapterIdOf(2)) } });
    ASSERT_TRUE(waitForPage(reader));
    for (int turn = 0; turn < 3; ++turn)
        ASSERT_TRUE(turned(reader, [&] { reader->seekToNextPage(false); }));
    Position shown = position(reader);
    shown.count = 0;
    EXPECT_FALSE(archivedBook().has_value()) << "no write for each turn";
    // One millisecond short of kArchiveDelayMs nothing is written; the next millisecond reaches
    // the delay and the write happens.
    clock.advance(BookReaderViewController::kArchiveDelayMs - 1);
    EXPECT_FALSE(archivedBook().has_value());
    clock.advance(1);
    EXPECT_EQ(archivedPlace(), shown) << "the page last shown, the reader still open";

    // Pages turned later wait for a write of their own.
    const Position written = shown;
    ASSERT_TRUE(turned(reader, [&] { reader->seekToNextPage(false); }));
    ASSERT_TRUE(turned(reader, [&] { reader->seekToNextPage(false); }));
    shown = position(reader);
    shown.count = 0;
    // The delay counts from these later turns: one millisecond short of it, the archive still
    // holds the earlier place.
    clock.advance(BookReaderViewController::kArchiveDelayMs - 1);
    EXPECT_EQ(archivedPlace(), written);
    clock.advance(1);
    EXPECT_EQ(archivedPlace(), shown);

    // Leaving writes at once, not on a later turn that a quit would never run.
    ASSERT_TRUE(turned(reader, [&] { reader->seekToNextPage(false); }));
    shown = position(reader);
    shown.count = 0;
    // No clock advance after the pop: leaving must write before control returns.
    navigation->popViewController(false);
    EXPECT_EQ(archivedPlace(), shown);
}

TEST_F(BookReaderOpeningTest, ReadingTimeCountsOnlyOnScreenAndActive)
{
    ManualClock& clock = manualClock.emplace();
    BookReaderViewController* reader = openReader();
    // Worked count: 1000 ms active counts, 5000 ms inactive does not, 500 ms active again counts,
    // 7000 ms under the cover does not, giving 1500; after the pop 250 ms counts and 900 ms hidden
    // does not, giving 1750.
    clock.advance(1000);
    ScopedApplicationState::moveTo(Qt::ApplicationInactive);
    clock.advance(5000);
    ScopedApplicationState::moveTo(Qt::ApplicationActive);
    clock.advance(500);
    auto* cover = new ViewController;
    navigation->pushViewController(cover, false);
    clock.advance(7000);
    EXPECT_EQ(reader->readedMilliseconds(), 1500);
    navigation->popViewController(false);
    clock.advance(250);
    ScopedApplicationState::moveTo(Qt::ApplicationHidden);
    clock.advance(900);
    EXPECT_EQ(reader->readedMilliseconds(), 1750);
    // Leaves the app active for the tests that follow.
    ScopedApplicationState::moveTo(Qt::ApplicationActive);
}

} // namespace

namespace {

TEST_F(BookReaderOpeningTest, TheQuitReportNamesThePageLastShownWhenTheStackGoes)
{
    QuitHandlerHost host;
    // Installed before the reader opens and cleared before host is destroyed, since the handler's
    // closure points into host.
    SdkHost::setShared(&host);
    ManualClock& clock = manualClock.emplace();
    BookReaderViewController* reader = openReader({ { "chapterId", QString::number(chapterIdOf(2)) } });
    ASSERT_TRUE(waitForPage(reader));
    ASSERT_TRUE(turned(reader, [&] { reader->seekToNextPage(false); }));
    const Position shown = position(reader);
    // The 4200 ms on the manual clock becomes the report's time.
    clock.advance(4200);

    // Replacing the window's root drops the whole stack, reader included; that is the quit that
    // must report exactly once.
    window->setRootViewController(new ViewController);
    drainMainQueue();
    SdkHost::setShared(nullptr);
    ASSERT_EQ(host.reports.size(), 1);
    const QVariantMap report = host.reports.first();
    EXPECT_EQ(report.value("bookName").toString(), QStringLiteral("剑来无声"));
    EXPECT_EQ(report.value("chapterName").toString().isEmpty(), false);
    // pageInChapter counts from 1, so index 1 reports 2.
    EXPECT_EQ(report.value("pageInChapter").toInt(), shown.index + 1);
    EXPECT_EQ(report.value("chapterTotalPages").toInt(), shown.count);
    EXPECT_EQ(report.value("time").toLongLong(), 4200);
}

} // namespace

namespace {

TEST_F(BookReaderOpeningTest, TheCatalogueAnswerIsCountedAsReadBook)
{
    // The shared client outlives the test; so does its queue folder.
    static QTemporaryDir queue;
    AnalyticsConfiguration configuration;
    // Events go to the fake service's collect endpoint, where service.collected() can see them.
    configuration.collectorAddress = QUrl(service.baseUrl() + QStringLiteral("/collect"));
    configuration.queueFilePath = queue.filePath(QStringLiteral("events.jsonl"));
    AnalyticsClient* client = AnalyticsClient::start(configuration);

    BookReaderViewController* reader = openReader();
    ASSERT_TRUE(waitForPage(reader));
    // Flushing sends the queued events while the test waits for them.
    client->flush();
    QJsonObject readBook;
    // Scans every collected event and keeps the properties of the last read_book one; the wait
    // ends once any is found.
    ASSERT_TRUE(waitFor([&] {
        for (const QJsonValue& event : service.collected()) {
            if (event.toObject().value(QStringLiteral("event")).toString() == QLatin1String("read_book"))
                readBook = event.toObject().value(QStringLiteral("properties")).toObject();
        }
        return !readBook.isEmpty();
    }));
    EXPECT_EQ(readBook.value("novelID").toInteger(), kBookId);
    EXPECT_EQ(readBook.value("novelName").toString(), QStringLiteral("剑来无声"));
    EXPECT_EQ(readBook.value("novelSize").toInt(), 0);
    EXPECT_EQ(readBook.value("book_type").toString(), QStringLiteral("完结")) << "status 03";
    EXPECT_FALSE(readBook.value("authorByname").toString().isEmpty());
    EXPECT_TRUE(readBook.contains("novelFirstType"));
    EXPECT_TRUE(readBook.contains("novelSecondType"));
    EXPECT_EQ(readBook.value("novelPayType").toString(), QStringLiteral("03"));
}

} // namespace

} // namespace moxsdk
