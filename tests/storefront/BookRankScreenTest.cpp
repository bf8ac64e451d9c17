/*
 * Tests the rank screen, a two-page controller whose child pages each list billboards in one table
 * (rankTv) and the chosen billboard's books in another (bookTv). The data comes from the local
 * service's billboardList and bookList paths. Tests open the screen through the fixture's push,
 * steer the service with setFault (delays, malformed bodies, refusals, empty lists, faults limited
 * by request params), and read back what was sent with requestsTo and what came back with the
 * answers counter. They check the shown rows, paging through pageNum and the footer state, the
 * per-billboard cache, the dropping of late answers, the once-only stored selection under
 * kSeletedRank, the failure and empty views, book row contents and tap routing. SetUp and TearDown
 * clear kSeletedRank so no test inherits a selection.
 */
#include "RankCategoryFixture.h"

#include "ReaderMoxSDK/storefront/cells/StoreFrontRouting.h"
#include "ReaderMoxSDK/storefront/rank/BookRankCategoryCell.h"
#include "ReaderMoxSDK/storefront/rank/BookRankCell.h"
#include "ReaderMoxSDK/storefront/rank/BookRankChildViewController.h"
#include "ReaderMoxSDK/storefront/rank/BookRankViewController.h"

#include "ReaderMoxSDK/core/screens/SpaceView.h"
#include "ReaderMoxSDK/core/screens/SpaceViews.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"
#include "ReaderMoxSDK/core/utils/SDKImageLoader.h"

#include "ReaderMoxSDK/platform/foundation/UserDefaults.h"
#include "ReaderMoxSDK/platform/ui/image/ImageView.h"
#include "ReaderMoxSDK/platform/ui/refresh/RefreshFooter.h"
#include "ReaderMoxSDK/platform/ui/refresh/RefreshHeader.h"

#include <QLabel>
#include <QPushButton>

namespace moxsdk {

namespace {

// Used both to filter the recorded requests and to limit injected faults to one endpoint. The
// spelling has to match the address the screen requests for either use to find anything.
const QString kBookListPath = QStringLiteral("/lisToRead/sdk/mox-demo/billblard/bookList");
const QString kBillboardPath = QStringLiteral("/lisToRead/sdk/mox-demo/billblard/billboardList");

class BookRankScreenTest : public RankCategoryFixture {
protected:
    void SetUp() override
    {
        RankCategoryFixture::SetUp();
        // Cleared before and after each test because opening the screen consumes a stored
        // selection, and a leftover one would choose another page and billboard.
        UserDefaults::standard().removeObject(StoreFrontRouting::kSeletedRank);
    }
    void TearDown() override
    {
        UserDefaults::standard().removeObject(StoreFrontRouting::kSeletedRank);
        RankCategoryFixture::TearDown();
    }

    // Pushes a fresh rank screen built with empty arguments onto the fixture's navigation.
    BookRankViewController* openRank() { return push(new BookRankViewController({}, {})); }

    // Returns null for a page the page controller has not loaded. The stored-selection test relies
    // on that null to show the other channel was never created.
    static BookRankChildViewController* page(BookRankViewController* rank, int index)
    {
        return qobject_cast<BookRankChildViewController*>(rank->pageViewController()->loadedPage(index));
    }

    // The page once its billboard's first page of books shows.
    static BookRankChildViewController* loadedPage(BookRankViewController* rank, int index)
    {
        // Polls until the page exists, holds books and has a chosen billboard. On timeout the
        // EXPECT records a failure and whatever was last seen is returned, so callers still ASSERT
        // on the result.
        BookRankChildViewController* shown = nullptr;
        EXPECT_TRUE(waitFor([&] {
            shown = page(rank, index);
            return shown && !shown->booklists().isEmpty() && shown->selectedBillBoard();
        }));
        return shown;
    }

    // Scrolls the row to the top and lays out first, so a row beyond the visible area has a cell
    // before cellForRow is asked for it.
    static TableViewCell* row(TableView* table, int index)
    {
        table->scrollToRow({ 0, index }, TableView::ScrollPosition::Top, false);
        table->layoutIfNeeded();
        return table->cellForRow({ 0, index });
    }

    static void tapRow(TableView* table, int index)
    {
        // ASSERT here returns only from this helper; the calling test carries on after a missing
        // cell, with the failure already recorded.
        TableViewCell* cell = row(table, index);
        ASSERT_TRUE(cell);
        QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(10, 10));
    }

    static QStringList shownNames(BookRankChildViewController* shown)
    {
        QStringList names;
        for (const BookListModel& book : shown->booklists())
            names.append(book.bookName);
        return names;
    }

    static QStringList names(const QList<BookListModel>& books)
    {
        QStringList list;
        for (const BookListModel& book : books)
            list.append(book.bookName);
        return list;
    }

    // Starting the footer's refresh asks for the next page, and starting the header's refresh asks
    // for the first page again; both behave as if the user pulled the table.
    static void pullUp(BookRankChildViewController* shown) { RefreshFooter::of(shown->bookTv())->beginRefreshing(); }
    static void pullDown(BookRankChildViewController* shown) { RefreshHeader::of(shown->bookTv())->beginRefreshing(); }
};

TEST_F(BookRankScreenTest, EachChannelListsItsBillboardsAndTheFirstBillboardsBooks)
{
    BookRankViewController* rank = openRank();
    EXPECT_EQ(rank->titlesArray(), (QStringList { "男生", "女生" }));
    struct Case {
        int page;
        QStringList billboards;
        qint64 firstBillboard;
        int topLabelType;
    };
    // Page 0 starts on billboard 11 and page 1 on billboard 21. The billboard request carries
    // topLabelType 1 for page 0 and 2 for page 1.
    const QList<Case> cases = {
        { 0, { "人气榜", "完结榜", "新书榜", "收藏榜" }, 11, 1 },
        { 1, { "人气榜", "完结榜", "新书榜", "收藏榜" }, 21, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        rank->pageViewController()->setSelectedIndex(c.page);
        BookRankChildViewController* shown = loadedPage(rank, c.page);
        ASSERT_TRUE(shown);
        QStringList billboards;
        for (int i = 0; i < shown->rankTv()->numberOfRows(0); ++i) {
            auto* cell = qobject_cast<BookRankCategoryCell*>(row(shown->rankTv(), i));
            ASSERT_TRUE(cell);
            billboards.append(cell->lbRank()->text());
            // Only the chosen row, row 0 when a page first loads, shows the icon and a bold name.
            EXPECT_EQ(cell->ivIcon()->isVisible(), i == 0);
            EXPECT_EQ(cell->lbRank()->font().bold(), i == 0);
            // The chosen row's ground as painted, clear of the name and the marker.
            const QImage painted = cell->grab().toImage();
            const QPoint corner(cell->width() - 3, 3);
            EXPECT_EQ(painted.pixelColor(corner * painted.devicePixelRatio()), i == 0 ? kColorF7 : QColor(Qt::white));
        }
        EXPECT_EQ(billboards, c.billboards);
        EXPECT_EQ(shown->selectedBillBoard()->id, c.firstBillboard);
        EXPECT_EQ(shown->booklists().size(), 20);
        EXPECT_EQ(requestsTo(kBillboardPath).last().value("topLabelType").toVariant().toInt(), c.topLabelType);
        const QJsonObject books = requestsTo(kBookListPath).last();
        EXPECT_EQ(books.value("billboardId").toVariant().toLongLong(), c.firstBillboard);
        // The first book request asks for page 1 with 20 books, which is why 20 rows show after
        // loading.
        EXPECT_EQ(books.value("pageNumber").toVariant().toInt(), 1);
        EXPECT_EQ(books.value("pageSize").toVariant().toInt(), 20);
    }
}

TEST_F(BookRankScreenTest, PagingAppendsUntilAnEmptyPageAndAChosenBillboardShowsItsCachedFirstPage)
{
    BookRankChildViewController* boys = loadedPage(openRank(), 0);
    ASSERT_TRUE(boys);
    RefreshFooter* footer = RefreshFooter::of(boys->bookTv());
    // The popular billboard holds 24 books: 20, then 4, then none.
    pullUp(boys);
    ASSERT_TRUE(waitFor([&] { return boys->booklists().size() == 24; }));
    pullUp(boys);
    ASSERT_TRUE(waitFor([&] { return footer->state() == RefreshComponent::State::NoMoreData; }));
    EXPECT_EQ(boys->booklists().size(), 24);
    EXPECT_EQ(boys->pageNum(), 3);

    // Another billboard: its own books (from the list it came with), the footer reset.
    const qsizetype before = requestsTo(kBookListPath).size();
    tapRow(boys->rankTv(), 1);
    EXPECT_EQ(boys->selectedBillBoard()->id, 12);
    // Billboard 12 shows the 8 books that arrived inside the billboard list, and choosing it
    // resets the footer and pageNum.
    EXPECT_EQ(boys->booklists().size(), 8);
    EXPECT_NE(footer->state(), RefreshComponent::State::NoMoreData);
    EXPECT_EQ(boys->pageNum(), 1);
    // Back to the first: its first page again, from the cache.
    tapRow(boys->rankTv(), 0);
    // Returning shows 20 books, not 24: only the first page is cached, and no request is sent for
    // it.
    EXPECT_EQ(boys->booklists().size(), 20);
    EXPECT_EQ(requestsTo(kBookListPath).size(), before);
    // The first shown cell must match the first cached book, proving the table was reloaded and
    // not left with billboard 12's rows.
    auto* first = qobject_cast<BookRankCell*>(row(boys->bookTv(), 0));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->booklist().bookName, boys->booklists().first().bookName);
}

TEST_F(BookRankScreenTest, LateAnswersForAnotherBillboardOrPageAreDropped)
{
    BookRankChildViewController* boys = loadedPage(openRank(), 0);
    ASSERT_TRUE(boys);
    const QStringList popular = shownNames(boys);
    const QStringList finished = names(boys->billboards().at(1).bookList);
    ASSERT_FALSE(finished.isEmpty());
    ASSERT_NE(popular, finished);

    struct Case {
        const char* name;
        std::function<void()> send;
    };
    const QList<Case> cases = {
        { "page 2 of the popular billboard", [&] { pullUp(boys); } },
        { "page 1 of the popular billboard", [&] { pullDown(boys); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tapRow(boys->rankTv(), 0);
        ASSERT_EQ(shownNames(boys), popular);
        // Counted before sending so waitForAnswers(received + 1) waits for exactly the delayed
        // answer.
        const int received = int(answers->count());
        const qsizetype sent = requestsTo(kBookListPath).size();
        // The 600 ms delay keeps the answer in flight while the test taps billboard 12.
        service.setFault({ { "path", kBookListPath }, { "delayMs", 600 } });
        c.send();
        // Waits until the delayed request is recorded as sent before lifting the fault, so only
        // that request is slowed.
        ASSERT_TRUE(waitFor([&] { return requestsTo(kBookListPath).size() == sent + 1; }));
        service.setFault({ { "path", kBookListPath } });
        // The finished billboard is chosen while the answer is on its way.
        tapRow(boys->rankTv(), 1);
        ASSERT_TRUE(waitForAnswers(received + 1));
        // After the late answer for billboard 11 arrives, billboard 12 stays chosen with its own
        // books, neither billboard's cached list changes, and pageNum stays 1.
        EXPECT_EQ(boys->selectedBillBoard()->id, 12);
        EXPECT_EQ(shownNames(boys), finished);
        EXPECT_EQ(names(boys->billboards().at(1).bookList), finished);
        EXPECT_EQ(names(boys->billboards().at(0).bookList), popular);
        EXPECT_EQ(boys->pageNum(), 1);
    }
}

TEST_F(BookRankScreenTest, TheStoredSelectionChoosesThePageAndTheBillboardOnce)
{
    struct Case {
        std::optional<QString> stored;
        int page;
        qint64 billboard;
    };
    // The first field is a 1-based page: "2,23" opens page 1 on billboard 23 and "1,13" opens page
    // 0 on billboard 13. An unknown billboard, 99, falls back to the page's first billboard, 11.
    const QList<Case> cases = {
        { "2,23", 1, 23 },
        { "1,13", 0, 13 },
        { "1,99", 0, 11 },
        // No comma: the one field names both page and billboard.
        { "2", 1, 21 },
        { std::nullopt, 0, 11 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or("none").toStdString());
        // Hands the first and last comma fields to storeSelectedRank; for "2" both fields are "2".
        if (c.stored)
            StoreFrontRouting::storeSelectedRank(c.stored->section(',', 0, 0), c.stored->section(',', -1));
        // The comma-less case then overwrites the key with the raw string, so the screen reads
        // exactly "2".
        if (c.stored && !c.stored->contains(','))
            UserDefaults::standard().setString(StoreFrontRouting::kSeletedRank, *c.stored);
        BookRankViewController* rank = openRank();
        EXPECT_EQ(rank->pageViewController()->selectedIndex(), c.page);
        BookRankChildViewController* shown = loadedPage(rank, c.page);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->selectedBillBoard()->id, c.billboard);
        EXPECT_EQ(requestsTo(kBookListPath).last().value("billboardId").toVariant().toLongLong(), c.billboard);
        // The stored selection is removed once the screen has used it, so the next opening starts
        // on the defaults.
        EXPECT_FALSE(UserDefaults::standard().string(StoreFrontRouting::kSeletedRank));
        // The other page was never asked for.
        EXPECT_FALSE(page(rank, 1 - c.page));
    }
}

// Each case opens a new screen under a different billboard fault. It expects the failure view with
// a retry button, and after the fault is lifted the retry must restore four billboards and their
// books.
TEST_F(BookRankScreenTest, UnusableBillboardAnswersOfferARetryAndAnEmptyOneSaysSo)
{
    struct Case {
        const char* name;
        QJsonObject fault;
    };
    const QList<Case> cases = {
        { "malformed JSON", { { "path", kBillboardPath }, { "malformed", true } } },
        { "service refusal", { { "path", kBillboardPath }, { "code", 500 }, { "msg", "busy" } } },
        { "HTTP 500", { { "path", kBillboardPath }, { "httpStatus", 500 }, { "malformed", true } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service.setFault(c.fault);
        BookRankViewController* rank = openRank();
        BookRankChildViewController* boys = nullptr;
        ASSERT_TRUE(waitFor([&] {
            boys = page(rank, 0);
            return boys && spaceView(boys->view()) && spaceView(boys->view())->isVisible();
        }));
        SpaceView* failure = spaceView(boys->view());
        EXPECT_EQ(failure->messgaeLabel()->text(), QStringLiteral("网络加载失败"));
        // A fault naming only the path is how these tests lift an earlier fault on that path.
        service.setFault({ { "path", kBillboardPath } });
        QTest::mouseClick(failure->button(), Qt::LeftButton);
        ASSERT_TRUE(waitFor([&] { return !boys->booklists().isEmpty(); }));
        EXPECT_EQ(boys->billboards().size(), 4);
        EXPECT_FALSE(failure->isVisible());
    }
    // Clears the faults and records left by the loop before the empty-list case.
    service.reset();
    service.setFault({ { "path", kBillboardPath }, { "emptyList", true } });
    BookRankChildViewController* boys = nullptr;
    BookRankViewController* rank = openRank();
    ASSERT_TRUE(waitFor([&] {
        boys = page(rank, 0);
        return boys && spaceView(boys->view()) && spaceView(boys->view())->isVisible();
    }));
    // An empty billboard list shows the empty message rather than the failure message, with no
    // retry being tested.
    EXPECT_EQ(spaceView(boys->view())->messgaeLabel()->text(), QStringLiteral("暂无数据~"));
    EXPECT_TRUE(boys->billboards().isEmpty());
    // Without billboards no book request is ever sent.
    EXPECT_TRUE(requestsTo(kBookListPath).isEmpty());
}

TEST_F(BookRankScreenTest, BooksThatCannotLoadShowTheFailureViewOverTheBookArea)
{
    // A refused book request covers only the book area: the failure view sits on containerView,
    // bookTv is hidden and the billboard list stays visible.
    service.setFault({ { "path", kBookListPath }, { "code", 500 }, { "msg", "busy" } });
    BookRankViewController* rank = openRank();
    BookRankChildViewController* boys = nullptr;
    ASSERT_TRUE(waitFor([&] {
        boys = page(rank, 0);
        return boys && spaceView(boys->containerView()) && spaceView(boys->containerView())->isVisible();
    }));
    EXPECT_FALSE(boys->bookTv()->isVisible());
    EXPECT_TRUE(boys->rankTv()->isVisible());
    service.setFault({ { "path", kBookListPath } });
    QTest::mouseClick(spaceView(boys->containerView())->button(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return boys->booklists().size() == 20; }));
    EXPECT_TRUE(boys->bookTv()->isVisible());

    // A failed later page keeps the rows and asks for the same page next time.
    service.setFault({ { "path", kBookListPath }, { "malformed", true } });
    const int received = int(answers->count());
    pullUp(boys);
    ASSERT_TRUE(waitForAnswers(received + 1));
    EXPECT_EQ(boys->pageNum(), 1);
    EXPECT_EQ(boys->booklists().size(), 20);
    EXPECT_FALSE(spaceView(boys->containerView())->isVisible());
}

// A billboard with no first page of its own whose books cannot load shows
// the failure view, not the former billboard's rows; its later pages only
// ever follow its own first page.
TEST_F(BookRankScreenTest, ABillboardWhoseFirstPageFailsNeverShowsAnotherBillboardsBooks)
{
    BookRankChildViewController* boys = loadedPage(openRank(), 0);
    ASSERT_TRUE(boys);
    RefreshFooter* footer = RefreshFooter::of(boys->bookTv());
    // Limits the faults to requests for billboard 11, so billboard 12's requests are answered
    // normally.
    const QJsonObject popularOnly { { "billboardId", 11 } };
    struct Case {
        const char* name;
        QJsonObject fault;
    };
    const QList<Case> cases = {
        { "service refusal", { { "code", 500 }, { "msg", "busy" } } },
        { "malformed JSON", { { "malformed", true } } },
        { "HTTP 500", { { "httpStatus", 500 }, { "malformed", true } } },
        { "late refusal", { { "delayMs", 300 }, { "code", 500 }, { "msg", "busy" } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The popular billboard's first page comes back empty: nothing cached for it.
        tapRow(boys->rankTv(), 0);
        int received = int(answers->count());
        service.setFault({ { "path", kBookListPath }, { "params", popularOnly }, { "emptyList", true } });
        pullDown(boys);
        ASSERT_TRUE(waitForAnswers(received + 1));
        ASSERT_TRUE(boys->billboards().at(0).bookList.isEmpty());
        // The finished billboard shows its own cached books.
        tapRow(boys->rankTv(), 1);
        const QStringList finished = shownNames(boys);
        ASSERT_FALSE(finished.isEmpty());

        QJsonObject fault = c.fault;
        fault.insert("path", kBookListPath);
        fault.insert("params", popularOnly);
        service.setFault(fault);
        received = int(answers->count());
        // With nothing cached, choosing billboard 11 sends a request that meets the injected
        // fault; the late refusal case answers only after 300 ms.
        tapRow(boys->rankTv(), 0);
        ASSERT_TRUE(waitForAnswers(received + 1));
        EXPECT_EQ(boys->selectedBillBoard()->id, 11);
        SpaceView* failure = spaceView(boys->containerView());
        ASSERT_TRUE(failure);
        EXPECT_TRUE(failure->isVisible());
        EXPECT_FALSE(boys->bookTv()->isVisible()) << "the finished billboard's rows are not shown under the popular one";

        // No second page of a billboard whose first never came.
        const qsizetype sent = requestsTo(kBookListPath).size();
        pullUp(boys);
        ASSERT_TRUE(waitFor([&] { return footer->state() != RefreshComponent::State::Refreshing; }));
        drainMainQueue();
        EXPECT_EQ(requestsTo(kBookListPath).size(), sent);
        EXPECT_EQ(boys->pageNum(), 1);

        // The retry brings its own first page; the next page follows it.
        service.setFault({ { "path", kBookListPath }, { "params", popularOnly } });
        QTest::mouseClick(failure->button(), Qt::LeftButton);
        ASSERT_TRUE(waitFor([&] { return boys->booklists().size() == 20; }));
        EXPECT_TRUE(boys->bookTv()->isVisible());
        const QStringList popular = shownNames(boys);
        EXPECT_NE(popular, finished.mid(0, popular.size()));
        // The next pull adds 4 books after those 20 and asks for billboard 11's page 2.
        pullUp(boys);
        ASSERT_TRUE(waitFor([&] { return boys->booklists().size() == 24; }));
        EXPECT_EQ(shownNames(boys).mid(0, 20), popular);
        EXPECT_EQ(requestsTo(kBookListPath).last().value("billboardId").toVariant().toLongLong(), 11);
        EXPECT_EQ(requestsTo(kBookListPath).last().value("pageNumber").toVariant().toInt(), 2);
    }
}

TEST_F(BookRankScreenTest, BookRowsShowPlaceMedalAuthorAndHeatAndNeverAFormerCover)
{
    BookRankChildViewController* boys = loadedPage(openRank(), 0);
    ASSERT_TRUE(boys);
    struct Case {
        int row;
        bool medal;
        QString index;
        QColor indexColor;
    };
    // Rows 0 to 2 show a medal with a bare number in white. From row 3 the medal is hidden and the
    // number is followed by a dot in kColor9B, as in "4." and "20.".
    const QList<Case> cases = {
        { 0, true, "1", Qt::white },
        { 2, true, "3", Qt::white },
        { 3, false, "4.", kColor9B },
        { 19, false, "20.", kColor9B },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        auto* cell = qobject_cast<BookRankCell*>(row(boys->bookTv(), c.row));
        ASSERT_TRUE(cell);
        const BookListModel& book = boys->booklists().at(c.row);
        EXPECT_EQ(cell->ivIndex()->isVisible(), c.medal);
        EXPECT_EQ(cell->lbIndex()->text(), c.index);
        EXPECT_EQ(cell->lbIndex()->palette().color(QPalette::WindowText), c.indexColor);
        EXPECT_EQ(cell->lbBookName()->text(), book.bookName);
        // The author line joins pen name and category with "·", and the heat line joins the number
        // and its unit with a space.
        EXPECT_EQ(cell->lbAuthor()->text(), book.authorPenname + "·" + book.categoryName);
        EXPECT_EQ(cell->lbHot()->text(), book.showBookData->simpleDataNum + " " + book.showBookData->showUnit);
    }

    // A row shows a cover, then is given a book without a usable address.
    auto* cell = qobject_cast<BookRankCell*>(row(boys->bookTv(), 0));
    ASSERT_TRUE(cell);
    // Waits until row 0 has a real cover and not the placeholder, so the swap below starts from a
    // loaded image.
    const QImage placeholder = SDKImageLoader::image(QStringLiteral("mox_sdk_default")).toImage();
    ASSERT_TRUE(waitFor([&] { return cell->ivCover()->image() != placeholder && !cell->ivCover()->image().isNull(); }));
    BookListModel bare;
    bare.bookName = QStringLiteral("无封面");
    // A book with no cover address must bring back the placeholder, so a reused cell never keeps
    // the previous book's cover. With no heat data the heat label reads "0 推荐".
    cell->setBooklist(bare);
    EXPECT_EQ(cell->ivCover()->image(), placeholder);
    EXPECT_EQ(cell->lbHot()->text(), QStringLiteral("0 推荐"));
}

TEST_F(BookRankScreenTest, ABookRowOpensTheBookAndTheBackButtonLeaves)
{
    BookRankViewController* rank = openRank();
    BookRankChildViewController* boys = loadedPage(rank, 0);
    ASSERT_TRUE(boys);
    tapRow(boys->bookTv(), 2);
    ASSERT_EQ(opened.size(), 1);
    // A book row opens that book's detail address built from its bookId, and the screen's back
    // button is visible.
    EXPECT_EQ(opened.first().url, QStringLiteral("moxpath://book/%1").arg(boys->booklists().at(2).bookId));
    EXPECT_TRUE(rank->buttonBack()->isVisible());
}

} // namespace

} // namespace moxsdk
