/*
 * Drives the reader's page view through taps, turns, drags and menu buttons to check where reading
 * lands: across chapter boundaries both ways, in every transition style, after font and theme
 * changes, and at the book's end. Failed or slow chapter fetches are checked for a retry view, a
 * single request and an unchanged saved record. A host fake captures the reader's state at the
 * moment the rewarded-ad check runs, which shows the order between that check and the record
 * update. The fixture's openedAddresses collects the routes the reader opens, which is how the
 * end-page tests count what was declared.
 */
#include "ReaderScreenFixture.h"

#include "ads/ReaderHostFakes.h"

#include "ReaderMoxSDK/reader/menu/ReaderBottomView.h"
#include "ReaderMoxSDK/reader/menu/ReaderCoverView.h"

#include "ReaderMoxSDK/core/screens/SpaceView.h"
#include "ReaderMoxSDK/core/screens/SpaceViews.h"

#include "SyntheticMouse.h"

#include "ReaderMoxSDK/platform/ui/views/Button.h"
#include "ReaderMoxSDK/platform/ui/views/Slider.h"

#include <QPushButton>

namespace moxsdk {

namespace {

class BookReaderPageFlowTest : public ReaderScreenFixture { };

// The host's rewarded-ad offer, asked at every unlock check: it runs what
// the test watches, and offers no video.
class CheckWatchingHost : public FakeReaderHost {
public:
    // Runs atCheck, if set, each time the reader asks, then refuses, so no video comes in between
    // the chapter change.
    bool canShowRewardAd(ViewController*) override
    {
        if (atCheck)
            atCheck();
        return false;
    }
    std::function<void()> atCheck;
};

TEST_F(BookReaderPageFlowTest, TurningThroughAChapterBoundaryBothWaysAndReopeningAtTheSamePage)
{
    BookReaderViewController* reader = openReader();
    ASSERT_TRUE(waitForPage(reader));
    // The count is compared with itself, so only chapter and index are really checked here.
    EXPECT_EQ(position(reader), (Position { chapterIdOf(1), 0, position(reader).count }));
    const int firstChapterPages = position(reader).count;

    const Position crossed = tapIntoNextChapter(reader);
    EXPECT_EQ(crossed.chapterId, chapterIdOf(2));
    EXPECT_EQ(crossed.index, 0);
    // Crossing into chapter 2 makes chapter 3 the new neighbour, fetched once.
    ASSERT_TRUE(waitFor([&] { return contentRequests(chapterIdOf(3)) == 1; })) << "the new neighbour is fetched ahead";

    ASSERT_TRUE(turned(reader, [&] { tap(reader, Zone::Left); }));
    EXPECT_EQ(position(reader), (Position { chapterIdOf(1), firstChapterPages - 1, firstChapterPages }))
        << "back from a first page is the previous chapter's last page";

    ASSERT_TRUE(turned(reader, [&] { tap(reader, Zone::Right); }));
    ASSERT_TRUE(turned(reader, [&] { tap(reader, Zone::Right); }));
    const Position left = position(reader);
    ASSERT_EQ(left.chapterId, chapterIdOf(2));
    ASSERT_EQ(left.index, 1);
    // Copied while the reader is still open: the in-memory record must already name the page shown
    // before leaving archives it.
    const ReaderRecordModel record = *reader->readModel()->readerRecord;
    EXPECT_EQ(record.chapterListModel->chapterId, left.chapterId);
    EXPECT_EQ(record.pageNum, 1);
    // The record's progress must equal progressOf(1, page count) for the page shown.
    EXPECT_EQ(record.progress, QHReadPage::progressOf(1, left.count));

    navigation->popViewController(false);
    ASSERT_TRUE(waitFor([&] { return archivedBook() && archivedBook()->readerRecord; }));
    BookReaderViewController* reopened = openReader();
    ASSERT_TRUE(waitForPage(reopened));
    EXPECT_EQ(position(reopened), left);
}

TEST_F(BookReaderPageFlowTest, EveryTurnStyleReachesTheNextChapter)
{
    for (int raw = 0; raw <= 8; ++raw) {
        // Every raw value from 0 through 8 must map to a style, since the optional is dereferenced
        // unchecked.
        const TransitionStyle style = *transitionStyleFromRawValue(raw);
        SCOPED_TRACE(raw);
        BookReaderViewController* reader = openReader({ { "chapterId", QString::number(chapterIdOf(4)) } });
        ASSERT_TRUE(waitForPage(reader));
        reader->config()->setTransitionStyle(style);
        // The new style takes effect through the reload.
        ASSERT_TRUE(redrawn(reader, [&] { reader->reload(true); }));
        EXPECT_EQ(reader->pageViewController()->transitionStyle(), style);
        // Only the vertical scroll style puts the hint header and footer view into the widget
        // tree.
        EXPECT_EQ(reader->hintHeaderFooterView() != nullptr && reader->hintHeaderFooterView()->parentWidget() != nullptr,
            style == TransitionStyle::verticalScroll);
        // Quickly to the chapter's last page, then one animated turn across.
        while (position(reader).index < position(reader).count - 1)
            ASSERT_TRUE(turned(reader, [&] { reader->seekToNextPage(false); }));
        ASSERT_TRUE(turned(reader, [&] { reader->seekToNextPage(true); }));
        EXPECT_EQ(position(reader).chapterId, chapterIdOf(5));
        EXPECT_EQ(position(reader).index, 0);
        closeReaderForgettingIt();
    }
}

TEST_F(BookReaderPageFlowTest, FontSizeAndThemeChangesKeepThePage)
{
    BookReaderViewController* reader = openReader({ { "chapterId", QString::number(chapterIdOf(6)) } });
    ASSERT_TRUE(waitForPage(reader));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(turned(reader, [&] { reader->seekToNextPage(false); }));
    const Position before = position(reader);
    // The page pointer tells a redraw of the same pages from a re-layout.
    const QHReadPagePtr shownPage = reader->currentContentView()->page();
    ASSERT_TRUE(waitFor([&] { return contentRequests(chapterIdOf(7)) == 1; })) << "the next chapter fetched at open";

    reader->config()->setNightMode(true);
    // A theme change reloads with false, which must keep the same page objects.
    ASSERT_TRUE(redrawn(reader, [&] { reader->reload(false); }));
    EXPECT_EQ(position(reader), before) << "a theme change redraws the same page";
    EXPECT_EQ(reader->currentContentView()->page(), shownPage) << "and keeps the chapter's pages";
    reader->config()->setNightMode(false);
    ASSERT_TRUE(redrawn(reader, [&] { reader->reload(false); }));
    EXPECT_EQ(position(reader), before);

    // The share of the chapter read is taken before the font change and mapped back onto the new
    // page count with indexForProgress.
    const int percent = QHReadPage::progressOf(before.index, before.count);
    reader->config()->setFontSize(reader->config()->fontSize() + 4);
    // A font change reloads with true, which re-paginates.
    ASSERT_TRUE(redrawn(reader, [&] { reader->reload(true); }));
    const Position after = position(reader);
    EXPECT_EQ(after.chapterId, before.chapterId);
    EXPECT_GT(after.count, before.count) << "bigger letters, more pages";
    EXPECT_EQ(after.index, QHReadPage::indexForProgress(percent, after.count)) << "the same share of the chapter";
    EXPECT_NE(reader->currentContentView()->page(), shownPage) << "re-paginated";
    drainMainQueue();
    EXPECT_EQ(contentRequests(chapterIdOf(7)), 1) << "staying in the chapter fetches no neighbour again";
}

TEST_F(BookReaderPageFlowTest, AFailedChapterShowsTheFailureViewAndRetryLoadsIt)
{
    const QString contentPath = QStringLiteral("/lisToRead/sdk/mox-demo/chapter/%1/%2/content/").arg(kBookId).arg(chapterIdOf(8));
    struct Case {
        const char* name;
        QJsonObject fault;
    };
    // Each fault targets only chapter 8's content path; the 1500 ms delay outlasts the 300 ms
    // timeout set below.
    const Case cases[] = {
        { "transport failure", { { "path", contentPath }, { "malformed", true } } },
        { "service refusal", { { "path", contentPath }, { "code", 2002 }, { "msg", "no such chapter" } } },
        { "time-out", { { "path", contentPath }, { "delayMs", 1500 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Chapter 8 fails from the start, its advance fetch too.
        service.setFault(c.fault);
        NetWorkManger::setTransferTimeout(300);
        // Chapter 7 read to its second page is the saved position.
        BookReaderViewController* reader = openReader({ { "chapterId", QString::number(chapterIdOf(7)) } });
        ASSERT_TRUE(waitForPage(reader));
        ASSERT_TRUE(turned(reader, [&] { reader->seekToNextPage(false); }));
        // The record is copied before the move so the failed chapter can be compared against it.
        const ReaderRecordModel saved = *reader->readModel()->readerRecord;

        // Not wrapped in turned, since the new chapter never delivers a page while it fails.
        reader->seekToNextChapter();
        QHReadContentView* failed = reader->currentContentView();
        // Waiting for a netErrorCallback on the shown page means the failure has reached the page.
        ASSERT_TRUE(waitFor([&] { return failed->page()->netErrorCallback() != nullptr; }));
        EXPECT_EQ(position(reader).chapterId, chapterIdOf(8));
        SpaceView* failure = spaceView(failed);
        ASSERT_NE(failure, nullptr);
        EXPECT_TRUE(failure->isVisible());
        EXPECT_EQ(failure->button()->text(), QStringLiteral("点击重试"));
        EXPECT_EQ(reader->readModel()->readerRecord->chapterListModel->chapterId, saved.chapterListModel->chapterId)
            << "the failed chapter does not replace the saved position";
        EXPECT_EQ(reader->readModel()->readerRecord->pageNum, saved.pageNum);

        // Lifting the fault and the short timeout lets the retry load chapter 8 into the same
        // content view.
        service.setFault({ { "path", contentPath } });
        NetWorkManger::setTransferTimeout(0);
        QTest::mouseClick(failure->button(), Qt::LeftButton);
        ASSERT_TRUE(waitForPage(reader));
        ASSERT_TRUE(waitFor([&] { return !failure->isVisible(); }));
        EXPECT_EQ(reader->currentContentView(), failed) << "the retried page is the page on screen";
        EXPECT_TRUE(reader->currentChapter()->chaterContentModel().has_value());
        EXPECT_EQ(reader->readModel()->readerRecord->chapterListModel->chapterId, chapterIdOf(8));
        closeReaderForgettingIt();
    }
}

TEST_F(BookReaderPageFlowTest, AChapterAskedAgainWhileLoadingLoadsOnce)
{
    const QString contentPath = QStringLiteral("/lisToRead/sdk/mox-demo/chapter/%1/%2/content/").arg(kBookId).arg(chapterIdOf(9));
    // A 400 ms delay keeps chapter 9 loading while the checks below run.
    service.setFault({ { "path", contentPath }, { "delayMs", 400 } });
    BookReaderViewController* reader = openReader({ { "chapterId", QString::number(chapterIdOf(9)) } });
    ASSERT_TRUE(waitFor([&] { return reader->currentChapter() && reader->currentChapter()->operating(); }));
    const QHReadPagePtr shown = reader->currentContentView()->page();
    const QHReadChapterPtr chapter = reader->currentChapter();
    // While loading, the chapter's only page is the one shown, so both its last page and
    // progress(50) answer with it.
    EXPECT_EQ(chapter->lastPage(), shown);
    EXPECT_EQ(chapter->progress(50), shown);
    tap(reader, Zone::Right);
    EXPECT_EQ(reader->currentContentView()->page(), shown) << "a side tap while the page loads turns nothing";
    ASSERT_TRUE(waitForPage(reader));
    EXPECT_EQ(contentRequests(chapterIdOf(9)), 1);
    EXPECT_EQ(reader->currentContentView()->page(), shown);
    const QHReadPageList pages = chapter->pageArray();
    // The loaded text fills the shown page in place: it appears exactly once among the chapter's
    // pages.
    EXPECT_EQ(std::count(pages.begin(), pages.end(), shown), 1);
}

TEST_F(BookReaderPageFlowTest, TheEndPageOpensOncePerArrivalAfterTheLastPage)
{
    for (int raw = 0; raw <= 7; ++raw) {
        SCOPED_TRACE(raw);
        // Cleared each round so every style counts its own declarations.
        openedAddresses.clear();
        UserDefaults::standard().setInteger(
            QHReadConfig::QHUserDefaults::userDefaultsKey(QHReadConfig::QHUserDefaults::Int::transitionStyle), raw);
        BookReaderViewController* reader = openReader({ { "chapterId", QString::number(chapterIdOf(40)) } });
        ASSERT_TRUE(waitForPage(reader));
        const QHReadPagePtr last = reader->currentChapter()->lastPage();
        // Putting the chapter's last page straight into the page view, forward and animated, skips
        // turning through all of chapter 40.
        ASSERT_TRUE(turned(reader, [&] {
            reader->pageViewController()->setView(
                new QHReadContentView(last, false, reader->currentChapter(), reader->pageViewController()->view()->rect()),
                Direction::forward, true);
        }));
        ASSERT_EQ(position(reader).index, position(reader).count - 1);
        EXPECT_TRUE(openedAddresses.isEmpty()) << "arriving at the last page declares nothing";

        // Two right taps past the end must open the end-page route only once.
        tap(reader, Zone::Right);
        tap(reader, Zone::Right);
        EXPECT_EQ(openedAddresses, QStringList { QStringLiteral("moxpath://endpage/1011") });

        // Back on the reader, the next turn past the end opens it again.
        auto* endPage = new ViewController;
        navigation->pushViewController(endPage, false);
        navigation->popViewController(false);
        tap(reader, Zone::Right);
        EXPECT_EQ(openedAddresses.size(), 2);
        closeReaderForgettingIt();
    }
}

TEST_F(BookReaderPageFlowTest, ADragPastTheLastPageOpensTheEndPageOnce)
{
    for (int raw : { 0, 1, 3, 5 }) {
        SCOPED_TRACE(raw);
        openedAddresses.clear();
        UserDefaults::standard().setInteger(
            QHReadConfig::QHUserDefaults::userDefaultsKey(QHReadConfig::QHUserDefaults::Int::transitionStyle), raw);
        BookReaderViewController* reader = openReader({ { "chapterId", QString::number(chapterIdOf(40)) } });
        ASSERT_TRUE(waitForPage(reader));
        const QHReadPagePtr last = reader->currentChapter()->lastPage();
        ASSERT_TRUE(turned(reader, [&] {
            reader->pageViewController()->setView(
                new QHReadContentView(last, false, reader->currentChapter(), reader->pageViewController()->view()->rect()),
                Direction::forward, false);
        }));
        QWidget* pages = reader->pageViewController()->view();
        SyntheticMouse finger(pages);
        // Drags from 90% to 20% of the width at height 400 in 12 steps, a leftward swipe past the
        // last page.
        finger.drag({ pages->width() * 0.9, 400.0 }, { pages->width() * 0.2, 400.0 }, 12);
        ASSERT_TRUE(waitForPage(reader));
        EXPECT_EQ(openedAddresses, QStringList { QStringLiteral("moxpath://endpage/1011") });
        EXPECT_EQ(position(reader).index, position(reader).count - 1) << "the last page stays";
        closeReaderForgettingIt();
    }
}

TEST_F(BookReaderPageFlowTest, ARightTapWithNoPageShownDeclaresNothing)
{
    // Delaying the catalogue by 300 ms keeps the reader pageless while the tap and the step run.
    service.setFault({ { "path", QStringLiteral("/lisToRead/sdk/mox-demo/chapter/%1/list/").arg(kBookId) }, { "delayMs", 300 } });
    BookReaderViewController* reader = openReader();
    drainMainQueue();
    ASSERT_EQ(reader->currentContentView(), nullptr);
    // A tap 5 px from the right edge lands in the right-side zone.
    reader->tapGestureRecognizerAction(QPoint(reader->view()->width() - 5, 100));
    reader->seekToNextPage(true);
    EXPECT_TRUE(openedAddresses.isEmpty());
    // The reader is left with its page loaded, not mid-load.
    ASSERT_TRUE(waitForPage(reader));
}

// Moving to the next chapter by the menu's button: the unlock check runs
// while the reading record and the menu's progress still name the chapter
// left; both follow the new chapter right after it.
TEST_F(BookReaderPageFlowTest, OnAChapterChangeTheUnlockCheckComesFirst)
{
    CheckWatchingHost host;
    host.offersNewDay = false;
    BookReaderViewController* reader = openReader({ { "chapterId", QString::number(chapterIdOf(5)) } });
    ASSERT_TRUE(waitForPage(reader));
    // The unlock check reads the record, so it must exist before the change.
    ASSERT_TRUE(waitFor([&] { return reader->readModel()->readerRecord.has_value(); }));
    // The next chapter laid out beforehand, so that its first page comes with its text.
    const QHReadChapterPtr next = reader->currentChapter()->nextChapter();
    next->firstPage();
    // More than one page and no operation running means chapter 6 is laid out.
    ASSERT_TRUE(waitFor([&] { return next->pageArray().size() > 1 && !next->operating(); }));

    Slider* slider = reader->coverView()->bottomView()->slider();
    struct AtCheck {
        qint64 recordedChapter;
        qreal progress;
    };
    QList<AtCheck> checks;
    // Each check records the chapter named by the reading record and the slider value at that
    // moment.
    host.atCheck = [&] { checks.append({ reader->readModel()->readerRecord->chapterListModel->chapterId, slider->value() }); };

    // A middle tap opens the menu that holds the slider and the chapter buttons.
    tap(reader, Zone::Middle);
    ASSERT_TRUE(turned(reader, [&] {
        // The button at index 1 moves to the next chapter.
        QTest::mouseClick(reader->coverView()->bottomView()->buttonSwithChapter().at(1), Qt::LeftButton);
    }));
    ASSERT_EQ(position(reader).chapterId, chapterIdOf(6));
    ASSERT_EQ(checks.size(), 1);
    EXPECT_EQ(checks.first().recordedChapter, chapterIdOf(5));
    // The slider reads the chapter number over 40 chapters: 5/40 during the check for chapter 5,
    // 6/40 after the move to chapter 6.
    EXPECT_FLOAT_EQ(checks.first().progress, 5.0f / 40.0f);
    EXPECT_EQ(reader->readModel()->readerRecord->chapterListModel->chapterId, chapterIdOf(6));
    EXPECT_FLOAT_EQ(slider->value(), 6.0f / 40.0f);
    EXPECT_TRUE(waitFor([&] { return contentRequests(chapterIdOf(7)) == 1; })) << "the new neighbour is fetched";
}

// With the book loaded but no page on screen (an archived book without its
// chapters, the catalogue failing), the next-page step opens the end page.
TEST_F(BookReaderPageFlowTest, TheNextPageStepWithNoPageShownOpensTheEndPageOfALoadedBook)
{
    // Passes to the book's archive a model holding only the book, with no volumes and no record.
    ReaderModel archived;
    BookListModel book;
    book.bookId = kBookId;
    book.bookName = QStringLiteral("星河剑冢");
    archived.bookListModel = book;
    ArchiveBook(kBookId).readKeyedArchiver(archived);
    // Code 500 fails the catalogue, so the failure view shows and no page is laid out.
    service.setFault({ { "path", QStringLiteral("/lisToRead/sdk/mox-demo/chapter/%1/list/").arg(kBookId) }, { "code", 500 }, { "msg", "" } });
    BookReaderViewController* reader = openReader();
    ASSERT_TRUE(waitFor([&] { return spaceView(reader->view()) && spaceView(reader->view())->isVisible(); }));
    ASSERT_TRUE(reader->readModel().has_value());
    ASSERT_EQ(reader->currentContentView(), nullptr);
    // Even with no page on screen, the loaded model is enough for the step to open the end page.
    reader->seekToNextPage(true);
    EXPECT_EQ(openedAddresses, QStringList { QStringLiteral("moxpath://endpage/1011") });
}

} // namespace

} // namespace moxsdk
