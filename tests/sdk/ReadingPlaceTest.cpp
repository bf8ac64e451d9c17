// The place a reader last showed of a shelved book reaches the shelf and the
// service whichever way the reader goes and whatever the service answers.
#include "ServiceShelf.h"
#include "RegisteredShelfFixture.h"

#include "ReaderMoxSDK/core/archive/ArchiveBook.h"
#include "ReaderMoxSDK/core/shelf/PendingBookmarks.h"
#include "ReaderMoxSDK/reader/chapter/QHReadPage.h"
#include "ReaderMoxSDK/platform/ui/ViewLayer.h"

namespace moxsdk {

namespace {

enum class WayOut {
    MenuBack,
    HostDismiss,
    StackDeleted,
    QuitAtAboutToQuit,
    WindowClosed,
    // The menu's back while the next chapter, whose text failed, is on screen.
    MenuBackFromAFailedChapter,
};

enum class Service {
    TakesIt,
    RefusesIt,
    TimesOut,
    DownUntilTheNextStart,
};

struct PlaceCase {
    WayOut way;
    Service service;
};

std::string caseName(const ::testing::TestParamInfo<PlaceCase>& info)
{
    static const char* const ways[] = { "MenuBack", "HostDismiss", "StackDeleted", "QuitAtAboutToQuit", "WindowClosed",
        "MenuBackFromAFailedChapter" };
    static const char* const services[] = { "TakesIt", "RefusesIt", "TimesOut", "DownUntilTheNextStart" };
    return std::string(ways[int(info.param.way)]) + "_" + services[int(info.param.service)];
}

class ReadingPlaceFixture : public RegisteredShelfFixture {
protected:
    void failTheService(Service condition)
    {
        switch (condition) {
        case Service::TakesIt:
            break;
        case Service::RefusesIt:
            service.setFault({ { "path", kBookmarkPath }, { "code", 3 }, { "msg", "稍后再试" } });
            break;
        case Service::TimesOut:
            NetWorkManger::setTransferTimeout(300);
            service.setFault({ { "path", kBookmarkPath }, { "delayMs", 3000 } });
            break;
        case Service::DownUntilTheNextStart:
            qputenv("MOXSDK_SERVICE_URL", "http://127.0.0.1:1");
            return;
        }
        // The shelf's list is answered as usual.
        service.setFault({ { "path", kBookmarkPath + QStringLiteral("list/") }, { "delayMs", 1 } });
    }
    static int pageIndex(BookReaderViewController* reader) { return reader->currentContentView()->page()->index(); }
    void turnPage(BookReaderViewController* reader)
    {
        // Open bars take the tap for themselves.
        if (ViewLayer::alpha(reader->coverView()) > 0) {
            tapPages(reader, QPoint(reader->view()->width() / 2, reader->view()->height() / 2));
            ASSERT_TRUE(waitFor([&] { return ViewLayer::alpha(reader->coverView()) == 0; }));
        }
        const int before = pageIndex(reader);
        tapPages(reader, QPoint(reader->view()->width() * 5 / 6, reader->view()->height() / 2));
        ASSERT_TRUE(waitFor([&] { return pageReady(reader) && pageIndex(reader) == before + 1; }));
    }
    void nextChapter(BookReaderViewController* reader)
    {
        showReaderBars(reader);
        if (HasFatalFailure())
            return;
        click(reader->coverView()->bottomView()->buttonSwithChapter().at(1));
    }
    // The menu's back, to the screen the reader was opened from (the tab bar
    // unless given).
    void leaveByTheMenu(BookReaderViewController* reader, ViewController* backTo = nullptr)
    {
        showReaderBars(reader);
        if (HasFatalFailure())
            return;
        if (!backTo)
            backTo = tabBar();
        click(reader->coverView()->topView()->buttonArray().at(0));
        ASSERT_TRUE(waitFor([&] { return outer()->topViewController() == backTo; }));
    }
    // The shelf tab on screen after its sync.
    void showShelf()
    {
        if (!tabBar())
            kit().openTavSdkFromViewController(host);
        ASSERT_NE(shelf(), nullptr);
        ASSERT_TRUE(waitFor([&] { return shelf()->view()->isVisible(); }));
        awaitShelfSync();
    }
    // The shelf lists the book at the place, and opens the reader there.
    void expectShelfAtThePlace(const char* when)
    {
        SCOPED_TRACE(when);
        showShelf();
        if (HasFatalFailure())
            return;
        EXPECT_EQ(shelf()->bookshelfs().value(0).chapterId, chapterIdOf(3));
        EXPECT_EQ(firstStatus(), QStringLiteral("37章未读"));
        click(shelf()->collectionView()->cellForItem({ 0, 0 }));
        ASSERT_TRUE(waitFor([&] { return pageReady(reader()); }, 10000));
        EXPECT_EQ(chapterOnScreen(reader()), chapterIdOf(3));
        EXPECT_EQ(pageIndex(reader()), 2);
        leaveByTheMenu(reader());
    }
};

class ReadingPlaceTest : public ReadingPlaceFixture, public ::testing::WithParamInterface<PlaceCase> { };
class HostQuitsWhileReading : public ReadingPlaceFixture {
protected:
    // The book's detail page, "加入书架", "开始阅读": the reader on screen.
    BookReaderViewController* readFromTheDetailPage()
    {
        kit().openTavSdkFromViewController(host, kBookId);
        BookDetailViewController* detail = detailPage();
        if (!detail)
            return nullptr;
        click(detail->btnAddShelf());
        EXPECT_TRUE(waitFor([&] { return detail->btnAddShelf()->currentTitle() == QStringLiteral("已在书架"); }));
        click(detail->btnStartRead());
        BookReaderViewController* reading = nullptr;
        EXPECT_TRUE(waitFor([&] {
            reading = qobject_cast<BookReaderViewController*>(detail->navigationController()->topViewController());
            return pageReady(reading);
        }, 10000));
        return pageReady(reading) ? reading : nullptr;
    }
    void turnBack(BookReaderViewController* reader)
    {
        const int before = pageIndex(reader);
        tapPages(reader, QPoint(reader->view()->width() / 6, reader->view()->height() / 2));
        ASSERT_TRUE(waitFor([&] { return pageReady(reader) && pageIndex(reader) == before - 1; }));
    }
    static int archivedPage()
    {
        const std::optional<ReaderModel> archived = ArchiveBook(kBookId).unarchiverWithClass<ReaderModel>();
        return archived && archived->readerRecord ? int(archived->readerRecord->pageNum) : -1;
    }
};

} // namespace

TEST_P(ReadingPlaceTest, TheLastPageShownReachesTheShelfAndTheService)
{
    const PlaceCase c = GetParam();
    openShelfWithTheBookmarkAtChapter2();
    if (HasFatalFailure())
        return;
    if (c.way == WayOut::MenuBackFromAFailedChapter) {
        service.setFault({ { "path", QStringLiteral("/lisToRead/sdk/mox-demo/chapter/%1/%2/").arg(kBookId).arg(chapterIdOf(4)) },
            { "code", 3 }, { "msg", "章节不存在" } });
    }

    // Chapter 3, third page.
    click(shelf()->collectionView()->cellForItem({ 0, 0 }));
    BookReaderViewController* reading = nullptr;
    ASSERT_TRUE(waitFor([&] { return pageReady(reading = reader()); }, 10000));
    ASSERT_EQ(chapterOnScreen(reading), chapterIdOf(2));
    nextChapter(reading);
    ASSERT_TRUE(waitFor([&] { return pageReady(reading) && chapterOnScreen(reading) == chapterIdOf(3); }, 10000));
    turnPage(reading);
    turnPage(reading);
    if (HasFatalFailure())
        return;
    const int pageCount = int(reading->currentChapter()->pageArray().size());
    if (c.way == WayOut::MenuBackFromAFailedChapter) {
        nextChapter(reading);
        ASSERT_TRUE(waitFor([&] {
            return chapterOnScreen(reading) == chapterIdOf(4) && !reading->currentChapter()->operating();
        }, 10000));
        ASSERT_FALSE(reading->currentChapter()->chaterContentModel()) << "the text failed";
    }

    failTheService(c.service);
    switch (c.way) {
    case WayOut::MenuBack:
    case WayOut::MenuBackFromAFailedChapter:
        leaveByTheMenu(reading);
        break;
    case WayOut::HostDismiss:
        host->dismiss(true);
        ASSERT_TRUE(waitFor([&] { return !tabBar(); }));
        break;
    case WayOut::StackDeleted:
        delete outer();
        break;
    case WayOut::QuitAtAboutToQuit:
        ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit"));
        break;
    case WayOut::WindowClosed:
        window->close();
        // The host lets the closed window go, and goes on with another.
        window = std::make_unique<Window>();
        host = showHostScreen();
        break;
    }
    if (HasFatalFailure())
        return;

    // The quit ends the process; every other way goes on in the same run.
    if (c.way != WayOut::QuitAtAboutToQuit) {
        expectShelfAtThePlace("in the same run");
        if (HasFatalFailure())
            return;
    }
    restart();
    if (HasFatalFailure())
        return;
    expectShelfAtThePlace("after a restart");
    if (HasFatalFailure())
        return;
    const std::optional<ServiceBookmark> bookmark = serviceBookmark(m_userId, kBookId);
    ASSERT_TRUE(bookmark.has_value());
    EXPECT_EQ(bookmark->chapterId, chapterIdOf(3));
    EXPECT_EQ(QHReadPage::indexForProgress(int(bookmark->progress), pageCount), 2) << "progress " << bookmark->progress;
}

// As a user would: the book's detail page, "加入书架", "开始阅读", four
// pages on, and the host quits with the reader open. The service's bookmark
// of the book, now or after the next start, is the page reached.
TEST_F(HostQuitsWhileReading, AfterAddingFromTheDetailPageTheServiceGetsThePageReached)
{
    BookReaderViewController* reading = readFromTheDetailPage();
    ASSERT_NE(reading, nullptr);
    const qint64 chapterId = chapterOnScreen(reading);
    for (int turn = 0; turn < 4; ++turn) {
        turnPage(reading);
        if (HasFatalFailure())
            return;
    }
    ASSERT_EQ(chapterOnScreen(reading), chapterId) << "four pages within the first chapter";
    const int pageCount = int(reading->currentChapter()->pageArray().size());

    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit"));
    restart();
    if (HasFatalFailure())
        return;
    awaitShelfSync();
    const std::optional<ServiceBookmark> bookmark = serviceBookmark(m_userId, kBookId);
    ASSERT_TRUE(bookmark.has_value());
    EXPECT_EQ(bookmark->chapterId, chapterId);
    EXPECT_EQ(QHReadPage::indexForProgress(int(bookmark->progress), pageCount), 4) << "progress " << bookmark->progress;
}

// The chapter list pushed over the reader posts the place; back in the
// reader, the user turns on and back to that page. The page read in between
// is kept on disk, and when the reader goes the service is at the page shown,
// with nothing left kept.
TEST_F(HostQuitsWhileReading, BackAtThePostedPageTheReaderLeavesNothingKept)
{
    BookReaderViewController* reading = readFromTheDetailPage();
    ASSERT_NE(reading, nullptr);
    auto* detail = qobject_cast<BookDetailViewController*>(outer()->viewControllers().value(1));
    ASSERT_NE(detail, nullptr);
    for (int turn = 0; turn < 2; ++turn) {
        turnPage(reading);
        if (HasFatalFailure())
            return;
    }
    showReaderBars(reading);
    if (HasFatalFailure())
        return;
    click(reading->coverView()->bottomView()->buttonArray().at(0));
    ASSERT_TRUE(waitFor([&] { return outer()->topViewController() != reading; }));
    awaitShelfSync();
    ASSERT_TRUE(PendingBookmarks::shared().pendingBooks(m_userId).isEmpty()) << "the place taken by the service";
    outer()->popViewController(false);
    ASSERT_TRUE(waitFor([&] { return outer()->topViewController() == reading && pageReady(reading); }));
    ASSERT_EQ(pageIndex(reading), 2);

    turnPage(reading);
    if (HasFatalFailure())
        return;
    // A few seconds later the new page is on disk, and kept for the service.
    ASSERT_TRUE(waitFor([&] { return PendingBookmarks::shared().pendingBooks(m_userId).contains(kBookId); }, 10000));
    ASSERT_EQ(archivedPage(), 3);
    turnBack(reading);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(waitFor([&] { return archivedPage() == 2; }, 10000));
    const int pageCount = int(reading->currentChapter()->pageArray().size());
    leaveByTheMenu(reading, detail);
    if (HasFatalFailure())
        return;
    // Taken as the reader goes, not left for a later sync to send.
    awaitWrites();
    EXPECT_TRUE(PendingBookmarks::shared().pendingBooks(m_userId).isEmpty());
    const std::optional<ServiceBookmark> bookmark = serviceBookmark(m_userId, kBookId);
    ASSERT_TRUE(bookmark.has_value());
    EXPECT_EQ(QHReadPage::indexForProgress(int(bookmark->progress), pageCount), 2) << "progress " << bookmark->progress;
}

INSTANTIATE_TEST_SUITE_P(WaysOutAndAnswers, ReadingPlaceTest, ::testing::ValuesIn([] {
    std::vector<PlaceCase> cases;
    for (WayOut way : { WayOut::MenuBack, WayOut::HostDismiss, WayOut::StackDeleted, WayOut::QuitAtAboutToQuit,
             WayOut::WindowClosed, WayOut::MenuBackFromAFailedChapter }) {
        for (Service answer : { Service::TakesIt, Service::RefusesIt, Service::TimesOut, Service::DownUntilTheNextStart })
            cases.push_back({ way, answer });
    }
    return cases;
}()),
    caseName);

} // namespace moxsdk
