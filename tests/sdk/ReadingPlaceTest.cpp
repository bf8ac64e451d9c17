// The place a reader last showed of a shelved book reaches the shelf and the
// service whichever way the reader goes and whatever the service answers.
#include "ServiceShelf.h"
#include "RegisteredShelfFixture.h"

#include "ReaderMoxSDK/books/detail/BookDetailViewController.h"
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
    void leaveByTheMenu(BookReaderViewController* reader)
    {
        showReaderBars(reader);
        if (HasFatalFailure())
            return;
        click(reader->coverView()->topView()->buttonArray().at(0));
        ASSERT_TRUE(waitFor([&] { return outer()->topViewController() == tabBar(); }));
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
class HostQuitsWhileReading : public ReadingPlaceFixture { };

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
    kit().openTavSdkFromViewController(host, kBookId);
    BookDetailViewController* detail = nullptr;
    ASSERT_TRUE(waitFor([&] {
        auto* navigation = qobject_cast<NavigationController*>(window->topViewController());
        detail = qobject_cast<BookDetailViewController*>(navigation ? navigation->topViewController() : nullptr);
        return detail && detail->btnAddShelf()->isVisible() && detail->btnAddShelf()->isEnabled();
    }, 10000));
    click(detail->btnAddShelf());
    ASSERT_TRUE(waitFor([&] { return detail->btnAddShelf()->currentTitle() == QStringLiteral("已在书架"); }));
    click(detail->btnStartRead());
    BookReaderViewController* reading = nullptr;
    ASSERT_TRUE(waitFor([&] {
        reading = qobject_cast<BookReaderViewController*>(detail->navigationController()->topViewController());
        return pageReady(reading);
    }, 10000));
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
