// The book detail page against the local content service.
#include "BooksFixture.h"
#include "FakeCellAds.h"

#include "ReaderMoxSDK/books/detail/BookCopyRightCell.h"
#include "ReaderMoxSDK/books/detail/BookDetailAdCell.h"
#include "ReaderMoxSDK/books/detail/BookDetailIntroCell.h"
#include "ReaderMoxSDK/books/detail/BookDetailViewController.h"
#include "ReaderMoxSDK/books/detail/BookFirstChapterCell.h"

#include "ReaderMoxSDK/core/db/WCDBManager.h"
#include "ReaderMoxSDK/core/host/KitHost.h"
#include "ReaderMoxSDK/core/screens/SpaceView.h"
#include "ReaderMoxSDK/core/screens/SpaceViews.h"
#include "ReaderMoxSDK/core/shelf/AddBookShelf.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"
#include "ReaderMoxSDK/core/utils/ScreenConstants.h"

#include "ReaderMoxSDK/platform/ui/NavigationItem.h"
#include "ReaderMoxSDK/platform/ui/Toast.h"
#include "ReaderMoxSDK/platform/ui/views/AttributedLabel.h"
#include "ReaderMoxSDK/platform/ui/views/GradientView.h"
#include "ReaderMoxSDK/platform/foundation/ClassNameProtocol.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QPushButton>

namespace moxsdk {

namespace {

// Helpers open a book's detail page through its route and read rows, cells and colours from it;
// each test drives the page only through taps, scrolling and service faults.
class BookDetailPageTest : public BooksFixture {
protected:
    // The detail page of the book, its modules loaded and its header filled.
    BookDetailViewController* openDetail(qint64 bookId)
    {
        QHRoute::open(bookId);
        auto* page = top<BookDetailViewController>();
        if (!page)
            return nullptr;
        // Both waits are needed: the modules and the header's book name arrive separately, and
        // tests read both right away.
        EXPECT_TRUE(waitFor([page] { return !page->dataArray().isEmpty(); }));
        EXPECT_TRUE(waitFor([page] { return !page->headerView()->lbBookName()->text().isEmpty(); }));
        page->detailTv()->layoutIfNeeded();
        return page;
    }

    // Returns the first section whose module type matches exactly, or -1 when there is none;
    // callers assert on that.
    static int sectionOf(BookDetailViewController* page, const QString& key)
    {
        for (int s = 0; s < page->dataArray().size(); ++s) {
            if (page->dataArray().at(s)->moduleType == key)
                return s;
        }
        return -1;
    }

    // Scrolls the section's row into view and gives its cell.
    static TableViewCell* shownCell(BookDetailViewController* page, int section)
    {
        TableView* table = page->detailTv();
        table->scrollToRow({ section, 0 }, TableView::ScrollPosition::Top, false);
        table->layoutIfNeeded();
        return table->cellForRow({ section, 0 });
    }

    static qreal rowHeight(BookDetailViewController* page, int section)
    {
        return page->detailTv()->rectForRow({ section, 0 }).value_or(QRectF()).height();
    }

    static void click(QWidget* widget)
    {
        // The click lands at the widget's centre, so any part of the widget that ignores clicks
        // near its edges does not matter.
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    // The colour of the back arrow's drawn pixels.
    static QColor backArrowColour(BookDetailViewController* page)
    {
        // Pixels are scanned row by row and the first fully opaque one is taken as the arrow's
        // colour. An image with none gives an invalid QColor, which matches neither expected
        // colour.
        const QImage image = page->buttonBack()->image().toImage();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                if (colour.alpha() == 255)
                    return colour;
            }
        }
        return {};
    }
};

TEST_F(BookDetailPageTest, EachModuleKindGetsItsRow)
{
    auto* page = openDetail(1001);
    ASSERT_TRUE(page);
    struct Case {
        const char* key;
        const char* cell;
        bool selfSizing;
    };
    const QList<Case> cases = {
        { "book_top", "TableViewCell", false },
        { "book_intro", "BookDetailIntroCell", true },
        { "sdk_advert_normal", "BookDetailAdCell", false },
        { "first_chapter", "BookFirstChapterCell", true },
        { "copy_right", "BookCopyRightCell", true },
        { "sdk_advert_bold", "BookDetailAdCell", false },
    };
    // Only the count is checked here; the loop below finds each kind by its key, so their order is
    // not tested.
    ASSERT_EQ(page->dataArray().size(), cases.size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const int section = sectionOf(page, QLatin1String(c.key));
        ASSERT_GE(section, 0);
        EXPECT_EQ(page->detailTv()->numberOfRows(section), 1);
        if (c.selfSizing)
            EXPECT_GT(rowHeight(page, section), 20) << "sized by its content";
        else
            EXPECT_NEAR(rowHeight(page, section), 0.01, 1e-9) << "an empty row, or a slot with no advertisement yet";
        TableViewCell* cell = shownCell(page, section);
        ASSERT_TRUE(cell);
        EXPECT_EQ(ClassNameProtocol::className(*cell), QLatin1String(c.cell));
    }
    // The page's stored index of the first chapter must agree with the position of the
    // "first_chapter" module.
    EXPECT_EQ(page->idxBookFirstChapter(), sectionOf(page, QStringLiteral("first_chapter")));
    EXPECT_EQ(page->title(), QStringLiteral("星河剑冢"));
    EXPECT_EQ(page->booklist()->bookId, 1001);
    EXPECT_TRUE(page->detailTv()->isVisible());
    EXPECT_TRUE(page->containerBottomView()->isVisible());
    EXPECT_TRUE(page->backdrop()->shadowView()->isVisible());

    auto* intro = qobject_cast<BookDetailIntroCell*>(shownCell(page, sectionOf(page, QStringLiteral("book_intro"))));
    ASSERT_TRUE(intro);
    // The status text opens with the chapter count followed by fixed spacing; only that prefix is
    // checked.
    EXPECT_TRUE(intro->lbStatus()->text().startsWith(QStringLiteral("共86章      ")));
    auto* rights = qobject_cast<BookCopyRightCell*>(shownCell(page, sectionOf(page, QStringLiteral("copy_right"))));
    ASSERT_TRUE(rights);
    EXPECT_EQ(rights->lbcopyright()->text().count(QLatin1Char('\n')), 4);
}

TEST_F(BookDetailPageTest, TheFirstChapterExpandsAndTheFloatingButtonCollapsesItWhereItWas)
{
    auto* page = openDetail(1001);
    ASSERT_TRUE(page);
    const int section = page->idxBookFirstChapter();
    const qreal collapsed = rowHeight(page, section);
    auto* cell = qobject_cast<BookFirstChapterCell*>(shownCell(page, section));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->lbHint()->text(), QStringLiteral("展开全部内容"));
    EXPECT_TRUE(cell->ivShadowCover()->isVisible());
    // The offset at the moment of expanding is what the collapse must restore, not the offset deep
    // inside the chapter.
    const qreal expandedAt = page->detailTv()->contentOffset().y();

    click(cell->btnMore());
    EXPECT_TRUE(page->isFirstChapterExpand());
    const qreal expanded = rowHeight(page, section);
    EXPECT_GT(expanded, collapsed + 200);
    // The cell is fetched again because expanding reloads the row, which may hand it a different
    // cell.
    cell = qobject_cast<BookFirstChapterCell*>(page->detailTv()->cellForRow({ section, 0 }));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->lbHint()->text(), QStringLiteral("继续阅读下一章"));
    EXPECT_FALSE(cell->ivShadowCover()->isVisible());
    EXPECT_FALSE(page->btnShrink()->isVisible());

    // Deep inside the chapter, which now covers the screen, the collapse button shows.
    const QRectF frame = *page->detailTv()->rectForRow({ section, 0 });
    // Scrolling 300 past the row's top puts the expanded chapter over the whole screen, the
    // position at which the collapse button appears.
    page->detailTv()->setContentOffset(QPointF(0, frame.top() + 300));
    page->detailTv()->layoutIfNeeded();
    EXPECT_TRUE(page->btnShrink()->isVisible());

    click(page->btnShrink());
    EXPECT_FALSE(page->isFirstChapterExpand());
    EXPECT_FALSE(page->btnShrink()->isVisible());
    // Collapsing restores both the row height and the reading position within one point.
    EXPECT_NEAR(rowHeight(page, section), collapsed, 1);
    EXPECT_NEAR(page->detailTv()->contentOffset().y(), expandedAt, 1);
}

// Expanding the first chapter leaves the text where the user was reading:
// the page does not move, wherever it stood.
TEST_F(BookDetailPageTest, ExpandingTheFirstChapterKeepsTheTextWhereItWas)
{
    struct Case {
        const char* name;
        qreal offsetFromEnd;
    };
    // An offsetFromEnd of 0 means the very end, 60 means 60 points short of it, and -1 means the
    // chapter row is scrolled to the top instead.
    const QList<Case> cases = { { "scrolledToTheEnd", 0 }, { "nearTheEnd", 60 }, { "chapterAtTheTop", -1 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* page = openDetail(1001);
        ASSERT_TRUE(page);
        TableView* table = page->detailTv();
        const int section = page->idxBookFirstChapter();
        if (c.offsetFromEnd < 0)
            table->scrollToRow({ section, 0 }, TableView::ScrollPosition::Top, false);
        else
            table->setContentOffset(QPointF(0, table->maximumContentOffset().y() - c.offsetFromEnd));
        table->layoutIfNeeded();
        auto* cell = qobject_cast<BookFirstChapterCell*>(table->cellForRow({ section, 0 }));
        ASSERT_TRUE(cell);
        ASSERT_TRUE(cell->btnMore()->isVisible());
        // The label's origin is mapped into the page's coordinates, so any jump of the text on
        // screen shows up, even one the content offset alone would hide.
        const QPoint textBefore = cell->lbFirstChapter()->mapTo(page->view(), QPoint(0, 0));
        const QPointF offsetBefore = table->contentOffset();

        click(cell->btnMore());
        drainMainQueue();
        table->layoutIfNeeded();
        ASSERT_TRUE(page->isFirstChapterExpand());
        cell = qobject_cast<BookFirstChapterCell*>(table->cellForRow({ section, 0 }));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->lbHint()->text(), QStringLiteral("继续阅读下一章"));
        EXPECT_EQ(table->contentOffset(), offsetBefore);
        EXPECT_EQ(cell->lbFirstChapter()->mapTo(page->view(), QPoint(0, 0)), textBefore);
        // The page is popped without animation so that the next case opens a fresh page.
        navigation->popViewController(false);
    }
}

TEST_F(BookDetailPageTest, TheExpandedChapterLeadsToTheNextChapterInTheReader)
{
    auto* page = openDetail(1001);
    ASSERT_TRUE(page);
    auto* cell = qobject_cast<BookFirstChapterCell*>(shownCell(page, page->idxBookFirstChapter()));
    ASSERT_TRUE(cell);
    // The first tap expands the chapter; the second, on the same button now reading "继续阅读下一章",
    // opens the reader.
    click(cell->btnMore());
    cell = qobject_cast<BookFirstChapterCell*>(shownCell(page, page->idxBookFirstChapter()));
    ASSERT_TRUE(cell);
    click(cell->btnMore());
    ASSERT_FALSE(opened.isEmpty());
    // The query is cut off before the comparison, so only the route path is compared; the
    // parameters are checked one by one.
    EXPECT_EQ(opened.last().url.section(QLatin1Char('?'), 0, 0), QStringLiteral("moxpath://reader/1001"));
    EXPECT_EQ(opened.last().params.value(QStringLiteral("chapterId")).toString(), QStringLiteral("100100002"));
    EXPECT_EQ(opened.last().params.value(QStringLiteral("bookName")).toString(), QStringLiteral("星河剑冢"));
}

TEST_F(BookDetailPageTest, TheIntroductionStateSurvivesItsReload)
{
    auto* page = openDetail(1001);
    ASSERT_TRUE(page);
    const int section = sectionOf(page, QStringLiteral("book_intro"));
    auto* cell = qobject_cast<BookDetailIntroCell*>(shownCell(page, section));
    ASSERT_TRUE(cell);
    // The cell's handler is called directly. The page records the state, and the reloaded cell
    // reads it back: 0 lines, meaning unlimited, when expanded and 3 when collapsed.
    cell->btnDidClicked(101);
    EXPECT_TRUE(page->isBookIntroExpand());
    cell = qobject_cast<BookDetailIntroCell*>(shownCell(page, section));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->isIntroExpand());
    EXPECT_EQ(cell->lbIntro()->numberOfLines(), 0);
    cell->btnDidClicked(101);
    EXPECT_FALSE(page->isBookIntroExpand());
    cell = qobject_cast<BookDetailIntroCell*>(shownCell(page, section));
    EXPECT_EQ(cell->lbIntro()->numberOfLines(), 3);
}

TEST_F(BookDetailPageTest, ButtonsOfTheBottomBarAndTheIntroductionOpenTheirRoutes)
{
    auto* page = openDetail(1003);
    ASSERT_TRUE(page);
    click(page->btnStartRead());
    // Two routes in total: the detail route opened at the start and the reader opened by the tap.
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened.last().url.section(QLatin1Char('?'), 0, 0), QStringLiteral("moxpath://reader/1003"));
    EXPECT_EQ(opened.last().params.value(QStringLiteral("bookName")).toString(), QStringLiteral("万古长夜行"));

    auto* intro = qobject_cast<BookDetailIntroCell*>(shownCell(page, sectionOf(page, QStringLiteral("book_intro"))));
    ASSERT_TRUE(intro);
    click(intro->btnChapterList());
    EXPECT_EQ(opened.last().url.section(QLatin1Char('?'), 0, 0), QStringLiteral("moxpath://chapterlist/1003"));
    // The chapter list opened from the detail page is told it was not opened from the reader.
    EXPECT_EQ(opened.last().params.value(QStringLiteral("isReader")).toString(), QStringLiteral("false"));
    EXPECT_EQ(opened.last().params.value(QStringLiteral("name")).toString(), QStringLiteral("万古长夜行"));
}

TEST_F(BookDetailPageTest, AnAdSlotTakesTheHeightTheHostRenderedAt)
{
    FakeCellAds ads;
    KitHost::shared().bookCellAdDelegate = &ads;
    auto* page = openDetail(1001);
    ASSERT_TRUE(page);
    const int section = sectionOf(page, QStringLiteral("sdk_advert_normal"));
    ASSERT_TRUE(shownCell(page, section));
    ASSERT_FALSE(ads.renders.isEmpty());
    const qsizetype asked = ads.renders.size();
    // A 300 × 150 report makes the row half the screen width high, because its height keeps the
    // 150 / 300 aspect.
    ads.renders.first()(QSize(300, 150));
    page->detailTv()->layoutIfNeeded();
    EXPECT_NEAR(rowHeight(page, section), kScreenWidth() / 2, 1e-6);
    auto* cell = qobject_cast<BookDetailAdCell*>(page->detailTv()->cellForRow({ section, 0 }));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->adView());
    // A report without a width changes nothing.
    ads.renders.first()(QSize(0, 300));
    page->detailTv()->layoutIfNeeded();
    EXPECT_NEAR(rowHeight(page, section), kScreenWidth() / 2, 1e-6);
    EXPECT_EQ(ads.renders.size(), asked) << "the rendered slot keeps its view";
}

// Each case merges its fault with the collect path, so only the add request fails. The "timedOut"
// case pairs a 3000 ms service delay with a 300 ms transfer timeout, so the request gives up
// before the answer arrives.
struct AddCase {
    const char* name;
    QJsonObject fault;
    int transferTimeoutMs;
    bool added;

    // Lets gtest print a case by its name rather than by its bytes.
    friend void PrintTo(const AddCase& c, std::ostream* os) { *os << c.name; }
};

class BookDetailAddShelfTest : public BookDetailPageTest, public ::testing::WithParamInterface<AddCase> { };

TEST_P(BookDetailAddShelfTest, OnlyAnAcceptedAddPutsTheButtonOnTheShelf)
{
    const AddCase& c = GetParam();
    setCurrentUser(77);
    auto* page = openDetail(1002);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->btnAddShelf()->isEnabled());
    EXPECT_EQ(page->btnAddShelf()->currentTitle(), QStringLiteral("加入书架"));

    QJsonObject fault = c.fault;
    fault.insert(QStringLiteral("path"), QStringLiteral("/union/mox-demo/collect/book/"));
    service.setFault(fault);
    NetWorkManger::setTransferTimeout(c.transferTimeoutMs);
    click(page->btnAddShelf());
    // Exactly one request must reach the collect path; a second one would mean the tap was sent
    // twice.
    ASSERT_TRUE(waitFor([&] { return requestsTo(QStringLiteral("/collect/book/")) == 1; }));
    if (c.added) {
        // The longer 10000 ms wait covers the round trip to the service and the database write.
        ASSERT_TRUE(waitFor([&] { return !page->btnAddShelf()->isEnabled(); }, 10000));
        EXPECT_EQ(page->btnAddShelf()->currentTitle(), QStringLiteral("已在书架"));
        EXPECT_EQ(page->btnAddShelf()->currentTitleColor(), QColor(151, 151, 151));
        // The stored row carries the current user and the book's name, so the row was filled from
        // the page's book and from the user logged in at the time.
        const std::optional<BookShelfDBModel> row = WCDBManager::selectBook(1002);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->userId, 77);
        EXPECT_EQ(row->bookName, QStringLiteral("雾城来信"));
        return;
    }
    // The answer comes back, after which nothing changed.
    ASSERT_TRUE(waitFor([&] { return !Toast::activityIndicator(page->view()); }, 10000));
    drainMainQueue();
    EXPECT_TRUE(page->btnAddShelf()->isEnabled()) << "the user can try again";
    EXPECT_EQ(page->btnAddShelf()->currentTitle(), QStringLiteral("加入书架"));
    EXPECT_FALSE(WCDBManager::selectBook(1002));
}

// The last argument names each instantiated test after its case.
INSTANTIATE_TEST_SUITE_P(Answers, BookDetailAddShelfTest,
    ::testing::Values(AddCase { "accepted", {}, 0, true },
        AddCase { "refused", { { "code", 3 }, { "msg", "书架已满" } }, 0, false },
        AddCase { "http500WithBrokenBody", { { "httpStatus", 500 }, { "malformed", true } }, 0, false },
        AddCase { "timedOut", { { "delayMs", 3000 } }, 300, false }),
    [](const ::testing::TestParamInfo<AddCase>& info) { return std::string(info.param.name); });

TEST_F(BookDetailPageTest, ABookAlreadyOnTheShelfShowsSoFromTheFirstAppearanceAndAfterComingBack)
{
    setCurrentUser(7);
    auto* page = openDetail(1001);
    ASSERT_TRUE(page);
    click(page->btnAddShelf());
    ASSERT_TRUE(waitFor([&] { return !page->btnAddShelf()->isEnabled(); }));
    navigation->popViewController(false);

    auto* again = openDetail(1001);
    ASSERT_TRUE(again);
    // A new page instance is checked, so its button state must come from the stored shelf row when
    // it first appears, not from the tapped page.
    EXPECT_NE(again, page);
    EXPECT_FALSE(again->btnAddShelf()->isEnabled());
    EXPECT_EQ(again->btnAddShelf()->currentTitle(), QStringLiteral("已在书架"));

    QHRoute::open(1002);
    top<BookDetailViewController>();
    navigation->popViewController(false);
    // Opening another book and popping back checks that the state also holds when the page
    // reappears.
    EXPECT_EQ(navigation->topViewController(), again);
    EXPECT_FALSE(again->btnAddShelf()->isEnabled());
}

// Each time the page comes back on screen, the button follows the device's
// shelf row: a row added elsewhere shows "已在书架", a row removed since (a
// batch delete, the shelf's sync) offers the add again.
TEST_F(BookDetailPageTest, TheAddButtonFollowsTheShelfRowEachTimeThePageAppears)
{
    setCurrentUser(77);
    auto* page = openDetail(1001);
    ASSERT_TRUE(page);
    struct Case {
        const char* name;
        std::function<void()> whileAway;
        bool onShelf;
    };
    // The cases run in order on one page, and each starts from the state the previous case left:
    // "addedElsewhere" inserts the row again after "removedFromTheShelf" dropped it.
    const QList<Case> cases = {
        { "addedByATap", [&] {}, true },
        { "removedFromTheShelf", [] { WCDBManager::filterRemoveLocalBook({}, ShelfListCompleteness::Complete); }, false },
        { "addedElsewhere", [&] { WCDBManager::insertBook(AddBookShelf::shelfRow(*page->booklist())); }, true },
        { "nothingChanged", [] {}, true },
        { "removedAgain", [] { WCDBManager::filterRemoveLocalBook({}, ShelfListCompleteness::Complete); }, false },
    };
    click(page->btnAddShelf());
    ASSERT_TRUE(waitFor([&] { return !page->btnAddShelf()->isEnabled(); }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QHRoute::open(1002);
        ASSERT_TRUE(top<BookDetailViewController>() != page);
        c.whileAway();
        navigation->popViewController(false);
        ASSERT_EQ(navigation->topViewController(), page);
        EXPECT_EQ(page->btnAddShelf()->isEnabled(), !c.onShelf);
        EXPECT_EQ(page->btnAddShelf()->currentTitle(), c.onShelf ? QStringLiteral("已在书架") : QStringLiteral("加入书架"));
        // On the shelf the title turns grey; offered again, it goes back to kColor4A.
        EXPECT_EQ(page->btnAddShelf()->currentTitleColor(), c.onShelf ? QColor(151, 151, 151) : kColor4A);
    }
    // After the last removal, a tap must add the book again.
    click(page->btnAddShelf());
    ASSERT_TRUE(waitFor([&] { return !page->btnAddShelf()->isEnabled(); })) << "added again";
}

TEST_F(BookDetailPageTest, AFailedFirstLoadShowsTheRetryViewAndADarkBackArrow)
{
    struct Case {
        const char* name;
        QJsonObject fault;
    };
    const QList<Case> cases = {
        { "refused", { { "code", 2001 }, { "msg", "没有这本书" } } },
        { "http500WithBrokenBody", { { "httpStatus", 500 }, { "malformed", true } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject fault = c.fault;
        // The fault targets only the book path, so the first load of the page fails.
        fault.insert(QStringLiteral("path"), QStringLiteral("/lisToRead/sdk/mox-demo/book/"));
        service.setFault(fault);
        QHRoute::open(1001);
        auto* page = top<BookDetailViewController>();
        ASSERT_TRUE(page);
        SpaceView* placeholder = nullptr;
        ASSERT_TRUE(waitFor([&] { return (placeholder = spaceView(page->view())) && placeholder->isVisible(); }));
        EXPECT_EQ(placeholder->button()->text(), QStringLiteral("点击重试"));
        EXPECT_FALSE(page->detailTv()->isVisible());
        EXPECT_FALSE(page->containerBottomView()->isVisible());
        // With no backdrop loaded, the back arrow is drawn dark rather than white.
        EXPECT_EQ(backArrowColour(page), kColor4A);

        // A fault holding only the path lets the next load through, as the retry then succeeds.
        service.setFault({ { "path", "/lisToRead/sdk/mox-demo/book/" } });
        click(placeholder->button());
        ASSERT_TRUE(waitFor([&] { return !page->dataArray().isEmpty(); }));
        EXPECT_TRUE(page->detailTv()->isVisible());
        EXPECT_FALSE(spaceView(page->view()) && spaceView(page->view())->isVisible());
        navigation->popViewController(false);
    }
}

// An answer without modules names no book: the page says there is nothing
// rather than showing a made-up finished book that starts reading book 0.
TEST_F(BookDetailPageTest, AnAnswerWithoutModulesShowsNoBookAndAFailedPullDownKeepsThePage)
{
    // The service answers with an empty module list for this book.
    service.setFault({ { "path", "/lisToRead/sdk/mox-demo/book/" }, { "emptyList", true } });
    QHRoute::open(1001);
    auto* page = top<BookDetailViewController>();
    ASSERT_TRUE(page);
    SpaceView* placeholder = nullptr;
    ASSERT_TRUE(waitFor([&] { return (placeholder = spaceView(page->view())) && placeholder->isVisible(); }));
    EXPECT_EQ(placeholder->messgaeLabel()->text(), QStringLiteral("没有数据~"));
    EXPECT_FALSE(placeholder->button()->isVisible());
    EXPECT_TRUE(page->dataArray().isEmpty());
    // No booklist is built from an empty answer, which is why nothing can start reading book 0.
    EXPECT_FALSE(page->booklist());
    EXPECT_FALSE(page->detailTv()->isVisible()) << "no header claiming a finished book";
    EXPECT_FALSE(page->containerBottomView()->isVisible()) << "no start-reading button for book 0";
    EXPECT_EQ(page->title(), QString());
    EXPECT_EQ(backArrowColour(page), kColor4A);
    EXPECT_EQ(opened.size(), 1) << "nothing opened";

    service.setFault({ { "path", "/lisToRead/sdk/mox-demo/book/" } });
    page->refreshData();
    ASSERT_TRUE(waitFor([&] { return !page->dataArray().isEmpty(); }));
    EXPECT_FALSE(spaceView(page->view())->isVisible());
    EXPECT_TRUE(page->containerBottomView()->isVisible());
    const qsizetype modules = page->dataArray().size();
    const struct {
        const char* name;
        QJsonObject fault;
    } pullDowns[] = {
        { "refused", { { "path", "/lisToRead/sdk/mox-demo/book/" }, { "code", 500 }, { "msg", "忙" } } },
        { "empty", { { "path", "/lisToRead/sdk/mox-demo/book/" }, { "emptyList", true } } },
    };
    for (const auto& pullDown : pullDowns) {
        SCOPED_TRACE(pullDown.name);
        service.setFault(pullDown.fault);
        // The spy counts finished replies; since a failed pull-down changes nothing on screen, a
        // reply arriving is the only thing the test can wait for.
        QSignalSpy replies(&NetWorkManger::manager(), &QNetworkAccessManager::finished);
        page->refreshData();
        ASSERT_TRUE(waitFor([&] { return replies.size() == 1; }));
        drainMainQueue();
        // Neither a refusal nor an empty answer may clear or replace the modules already shown.
        EXPECT_EQ(page->dataArray().size(), modules);
        EXPECT_EQ(page->title(), QStringLiteral("星河剑冢"));
        EXPECT_TRUE(page->detailTv()->isVisible());
        EXPECT_FALSE(spaceView(page->view())->isVisible());
    }
}

TEST_F(BookDetailPageTest, TheBarFadesInOverTheFirst250PointsOfScrolling)
{
    auto* page = openDetail(1003);
    ASSERT_TRUE(page);
    // Room to scroll past the fade.
    auto* cell = qobject_cast<BookFirstChapterCell*>(shownCell(page, page->idxBookFirstChapter()));
    ASSERT_TRUE(cell);
    // Expanding the chapter makes the content tall enough to scroll to 900.
    click(cell->btnMore());
    struct Case {
        qreal offset;
        qreal barAlpha;
        bool darkArrow;
        qreal titleAlpha;
    };
    // The bar's alpha is offset / 250, capped at 1: 20 gives 0.08, 125 gives 0.5 and 249 gives
    // 0.996. The title stays clear at 20 and follows the bar from 125 on. The arrow turns dark
    // between 125 and 150.
    const QList<Case> cases = {
        { 0, 0, false, 0 },
        { 20, 0.08, false, 0 },
        { 125, 0.5, false, 0.5 },
        { 150, 0.6, true, 0.6 },
        { 249, 0.996, true, 0.996 },
        { 600, 1, true, 1 },
        { 0, 0, false, 0 },
        // One step past the fade, as a fast flick gives, still shows the whole bar.
        { 900, 1, true, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        // No layout pass follows, so the page must react to the new offset at once.
        page->detailTv()->setContentOffset(QPointF(0, c.offset));
        NavigationItem* item = page->navigationItem();
        EXPECT_NEAR(item->barAlpha(), c.barAlpha, 1e-3);
        EXPECT_NEAR(item->titleColor().alphaF(), c.titleAlpha, 1e-2);
        if (c.titleAlpha > 0)
            EXPECT_EQ(item->titleColor().rgb() & 0xffffff, 0u) << "black";
        EXPECT_EQ(backArrowColour(page), c.darkArrow ? kColor4A : QColor(Qt::white));
        // The backdrop image moves up by exactly the scroll offset, so its top is at -offset.
        EXPECT_EQ(page->backdrop()->imageView()->geometry().top(), -int(c.offset));
    }
}

} // namespace

} // namespace moxsdk
