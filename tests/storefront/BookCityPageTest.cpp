/*
 * Drives whole storefront pages against the fixture's fake service: module cells and their frames,
 * paging by pull-up and pull-down, failure handling, the change button, billboard tabs, the path
 * word each page kind requests, and the properties cells give to usage events. The helpers read
 * what a section shows through the fixture's shown() lookup and start the list's refresh header or
 * footer directly in place of a gesture. setFault shapes how the service answers the choice path
 * (a delay, a malformed body or an error code), and pageRequests() records each request as
 * word:page.
 */
#include "StorefrontFixture.h"

#include "ReaderMoxSDK/storefront/bookcity/BookCityModuleLayout.h"
#include "ReaderMoxSDK/storefront/cells/BookCityHorizonCell.h"
#include "ReaderMoxSDK/storefront/cells/BookCityVerticalCell.h"
#include "ReaderMoxSDK/storefront/rankcards/BookCityRankTabCell.h"
#include "ReaderMoxSDK/storefront/sections/BookCitySectionHeaderView.h"

#include "ReaderMoxSDK/core/screens/SpaceView.h"
#include "ReaderMoxSDK/core/screens/SpaceViews.h"
#include "ReaderMoxSDK/core/analytics/BookAnalytics.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"
#include "ReaderMoxSDK/core/utils/ScreenConstants.h"

#include "ReaderMoxSDK/platform/ui/refresh/RefreshFooter.h"
#include "ReaderMoxSDK/platform/ui/refresh/RefreshHeader.h"
#include "ReaderMoxSDK/platform/foundation/ClassNameProtocol.h"

#include <QLabel>
#include <QSignalSpy>
#include <QPushButton>

namespace moxsdk {

namespace {

// The service path that setFault targets for the choice page.
const QString kChoicePath = QStringLiteral("/lisToRead/sdk/mox-demo/page/choice");

class BookCityPageTest : public StorefrontFixture {
protected:
    // Book names of a section's visible cells, in order.
    static QStringList shownNames(BookCityContentViewController* page, int section)
    {
        QStringList names;
        const int count = page->bookCityCv()->numberOfItems(section);
        for (int row = 0; row < count; ++row) {
            // Each cell kind exposes its book name through a different accessor, so the casts pick
            // it; other cells add nothing.
            ReusableView* cell = shown(page, ElementKind::Cell, section, row);
            if (auto* horizon = qobject_cast<BookCityHorizonCell*>(cell))
                names.append(horizon->booklist().bookName);
            else if (auto* vertical = qobject_cast<BookCityVerticalCell*>(cell))
                names.append(vertical->lbBookName()->text());
            else if (auto* tile = qobject_cast<BookCityRankTabCell*>(cell))
                names.append(tile->lbBookName()->text());
        }
        return names;
    }

    static BookCitySectionHeaderView* header(BookCityContentViewController* page, int section)
    {
        return qobject_cast<BookCitySectionHeaderView*>(shown(page, ElementKind::Header, section));
    }

    // Starts the header's refresh as a pull-down gesture would, which reloads page 1.
    static void pullDown(BookCityContentViewController* page) { RefreshHeader::of(page->bookCityCv())->beginRefreshing(); }
    // Starts the footer's refresh, which asks for the next page.
    static void pullUp(BookCityContentViewController* page) { RefreshFooter::of(page->bookCityCv())->beginRefreshing(); }
};

TEST_F(BookCityPageTest, EveryModuleKindIsLaidOutWithItsCellAtItsSize)
{
    const qreal w = kScreenWidth();
    // k is the tile width: the screen less 75 for margins and gaps, shared by four tiles; on a 375
    // screen k = 75.
    const qreal k = (w - 75) / 4;
    // The cover's 97:74 ratio.
    const qreal r = 97.0 / 74.0;
    struct Case {
        BookCityType page;
        int pages;
        const char* key;
        const char* cell;
        QSizeF size;
    };
    // Unlike the layout unit test at 375, sizes here scale with the screen: the banner is 130 high
    // at 375 and grows in proportion, and the navigation tile truncates k to whole points.
    const QList<Case> cases = {
        { BookCityType::bkSelected, 1, "top_banner", "BookCityTopBannerCell", { w, 130 * w / 375 } },
        { BookCityType::bkSelected, 1, "new_cms_guidance", "BookCityNavCell", { std::trunc((w - 75) / 4), 3 * std::trunc((w - 75) / 4) / 5 + 54 } },
        { BookCityType::bkSelected, 1, "group_billboard", "BookCityRankCell", { w - 30, 2 * k + 100 } },
        { BookCityType::bkSelected, 1, "four_book_change_vertical", "BookCityHorizonCell", { w - 30, r * k + 24 } },
        { BookCityType::bkSelected, 1, "eight_book_more", "BookCityVerticalCell", { k, 2 * k + 10 } },
        { BookCityType::bkSelected, 1, "sdk_advert_normal", "BookCityAdCell", { w - 30, 0.01 } },
        { BookCityType::bkSelected, 1, "group_billboard_tab", "BookCityRankTabCell", { (w - 30) / 2, r * k + 20 } },
        { BookCityType::bkSelected, 1, "five_book", "BookCityHorizonCell", { w - 30, r * k + 24 } },
        { BookCityType::bkSelected, 1, "four_book_change_horizontal", "BookCityVerticalCell", { k, 2 * k + 10 } },
        { BookCityType::bkSelected, 1, "eight_book_change", "BookCityVerticalCell", { k, 2 * k + 10 } },
        { BookCityType::bkSelected, 1, "sdk_advert_bold", "BookCityAdCell", { w - 30, 0.01 } },
        { BookCityType::bkSelected, 2, "drop_down_book", "BookCityHorizonCell", { w - 30, r * k + 24 } },
        { BookCityType::bkHome, 1, "home_guidance", "BookCityGuideCell", { (w - 60) / 3, 40 * ((w - 60) / 3) / 103 + 40 } },
    };
    QHash<int, BookCityContentViewController*> pages;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Pages are cached under kind*10 + page count, so cases that need the same page load it
        // once.
        BookCityContentViewController*& page = pages[int(c.page) * 10 + c.pages];
        if (!page) {
            page = showPage(c.page);
            // Pulls up until the wanted number of pages is in, waiting each time for the module
            // count to grow.
            for (int more = 1; more < c.pages; ++more) {
                const qsizetype before = page->bookCityModels().size();
                pullUp(page);
                ASSERT_TRUE(waitFor([&] { return page->bookCityModels().size() > before; }));
            }
        }
        const int section = sectionOf(page, QLatin1String(c.key));
        ASSERT_GE(section, 0);
        const auto frame = page->bookCityCv()->frame({ ElementKind::Cell, { section, 0 } });
        ASSERT_TRUE(frame);
        EXPECT_NEAR(frame->width(), c.size.width(), 1e-6);
        EXPECT_NEAR(frame->height(), c.size.height(), 1e-6);
        ReusableView* cell = shown(page, ElementKind::Cell, section);
        ASSERT_TRUE(cell);
        EXPECT_EQ(ClassNameProtocol::className(*cell), QLatin1String(c.cell));
    }
    // Title and end modules are their header and footer alone.
    BookCityContentViewController* choice = pages.value(int(BookCityType::bkSelected) * 10 + 1);
    for (const char* key : { "title_module", "end_module" }) {
        const int section = sectionOf(choice, QLatin1String(key));
        ASSERT_GE(section, 0) << key;
        EXPECT_EQ(choice->bookCityCv()->numberOfItems(section), 0) << key;
    }
    EXPECT_EQ(header(choice, sectionOf(choice, QStringLiteral("title_module")))->lbTitle()->text(), QStringLiteral("完结好书"));
}

TEST_F(BookCityPageTest, PullUpAppendsUntilAnEmptyPageAndPullDownStartsOver)
{
    auto* page = showPage(BookCityType::bkSelected);
    const qsizetype first = page->bookCityModels().size();
    RefreshFooter* footer = RefreshFooter::of(page->bookCityCv());
    pullUp(page);
    ASSERT_TRUE(waitFor([&] { return page->bookCityModels().size() == first + 1; }));
    EXPECT_EQ(page->bookCityModels().last()->moduleType, QStringLiteral("drop_down_book"));
    pullUp(page);
    // The third page is empty, so the footer reports no more data and the count stays the same.
    ASSERT_TRUE(waitFor([&] { return footer->state() == RefreshComponent::State::NoMoreData; }));
    EXPECT_EQ(page->bookCityModels().size(), first + 1);
    pullDown(page);
    // A pull-down reloads page 1 alone, which drops the appended module, resets pageNum and clears
    // the footer's no-more-data state.
    ASSERT_TRUE(waitFor([&] { return page->bookCityModels().size() == first; }));
    EXPECT_NE(footer->state(), RefreshComponent::State::NoMoreData);
    EXPECT_EQ(page->pageNum(), 1);
    EXPECT_EQ(pageRequests(), (QStringList { "choice:1", "choice:2", "choice:3", "choice:1" }));
}

TEST_F(BookCityPageTest, ALatePageTwoAfterAPullDownIsDropped)
{
    auto* page = showPage(BookCityType::bkSelected);
    const qsizetype first = page->bookCityModels().size();
    // Delays the choice path by a second, so page 2 is still in flight when the pull-down starts.
    service.setFault({ { "path", kChoicePath }, { "delayMs", 1000 } });
    pullUp(page);
    ASSERT_TRUE(waitFor([&] { return pageRequests().contains(QStringLiteral("choice:2")); }));
    // Clearing the delay lets the pull-down's page 1 answer at once.
    service.setFault({ { "path", kChoicePath } });
    pullDown(page);
    ASSERT_TRUE(waitFor([&] { return pageRequests().size() == 3; }));
    // Page 1 answers at once, the late page 2 within a second after it.
    EXPECT_FALSE(waitFor([&] { return page->bookCityModels().size() != first; }, 2500));
    // The page still ends with page 1's last module.
    EXPECT_EQ(page->bookCityModels().last()->moduleType, QStringLiteral("sdk_advert_bold"));
    EXPECT_EQ(page->pageNum(), 1);
}

TEST_F(BookCityPageTest, AnUnusableAnswerShowsTheFailureViewWhoseRetryLoadsThePage)
{
    struct Case {
        const char* name;
        QJsonObject fault;
    };
    const QList<Case> cases = {
        { "malformed JSON", { { "path", kChoicePath }, { "malformed", true } } },
        { "service refusal", { { "path", kChoicePath }, { "code", 500 }, { "msg", "busy" } } },
        { "HTTP 500 with no usable data", { { "path", kChoicePath }, { "httpStatus", 500 }, { "malformed", true } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service.setFault(c.fault);
        auto* page = showPage(BookCityType::bkSelected, false);
        // Waits until the failure view exists and is visible.
        ASSERT_TRUE(waitFor([&] { return spaceView(page->view()) && spaceView(page->view())->isVisible(); }));
        SpaceView* failure = spaceView(page->view());
        EXPECT_EQ(failure->messgaeLabel()->text(), QStringLiteral("网络加载失败"));
        EXPECT_EQ(failure->button()->text(), QStringLiteral("点击重试"));
        // A failed first load leaves the page with no modules.
        EXPECT_TRUE(page->bookCityModels().isEmpty());
        // Clears the fault, so the retry gets a usable answer.
        service.setFault({ { "path", kChoicePath } });
        QTest::mouseClick(failure->button(), Qt::LeftButton);
        ASSERT_TRUE(waitFor([&] { return !page->bookCityModels().isEmpty(); }));
        EXPECT_FALSE(failure->isVisible());
        // Each case tears its page down, so the next showPage starts fresh.
        page->view()->hide();
        page->removeFromParent();
        delete page;
    }
}

TEST_F(BookCityPageTest, AFailedPullUpKeepsTheModulesAndStepsThePageBack)
{
    auto* page = showPage(BookCityType::bkSelected);
    const qsizetype first = page->bookCityModels().size();
    service.setFault({ { "path", kChoicePath }, { "malformed", true } });
    // Counts the loader's failure signal, so the test waits for the failed answer itself.
    QSignalSpy failures(page->loader(), &PagedListLoader::loadFailed);
    pullUp(page);
    ASSERT_TRUE(waitFor([&] { return failures.count() == 1; }));
    // The failed page is stepped back, so the next pull-up asks for page 2 again.
    EXPECT_EQ(page->pageNum(), 1);
    EXPECT_EQ(page->bookCityModels().size(), first);
    // A failed pull-up keeps the shown modules and shows no failure view.
    EXPECT_FALSE(spaceView(page->view()) && spaceView(page->view())->isVisible());
}

TEST_F(BookCityPageTest, ChangeCyclesThroughAllBooksOfTheModule)
{
    auto* page = showPage(BookCityType::bkSelected);
    // "主编推荐" holds 10 books in rows of 4.
    const int section = sectionOf(page, QStringLiteral("four_book_change_vertical"));
    const QList<BookListModel> items = page->bookCityModels().at(section)->items;
    // Ten books in batches of four take three taps to show them all: 0-3, 4-7, then 8, 9 with 0,
    // 1.
    ASSERT_EQ(items.size(), 10);
    BookCitySectionHeaderView* head = header(page, section);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->lbMore()->text(), QStringLiteral("换一换"));
    QSet<QString> seen;
    for (int tap = 0; tap < 3; ++tap) {
        const QStringList names = shownNames(page, section);
        EXPECT_EQ(names.size(), 4);
        seen.unite(QSet<QString>(names.begin(), names.end()));
        // The header is looked up afresh for every tap.
        QTest::mouseClick(header(page, section)->btnChange(), Qt::LeftButton);
    }
    QSet<QString> all;
    for (const BookListModel& book : items)
        all.insert(book.bookName);
    EXPECT_EQ(seen, all);
    // After the last batch the first comes back.
    EXPECT_EQ(shownNames(page, section).first(), items.first().bookName);
}

TEST_F(BookCityPageTest, BillboardTabsSwitchBetweenTheTwoBillboardsTheyName)
{
    auto* page = showPage(BookCityType::bkSelected);
    const int section = sectionOf(page, QStringLiteral("group_billboard_tab"));
    const auto module = page->bookCityModels().at(section);
    ASSERT_EQ(module->items.size(), 2);
    BookCitySectionHeaderView* head = header(page, section);
    EXPECT_EQ(head->lbTitle()->text(), QStringLiteral("全网热推榜单"));
    EXPECT_EQ(head->lbMore()->text(), QStringLiteral("完整榜单"));
    EXPECT_EQ(head->btnFirst()->title(), module->items.at(0).name);
    EXPECT_EQ(head->btnSec()->title(), module->items.at(1).name);
    EXPECT_EQ(head->btnFirst()->currentBackgroundColor(), kColorTheme);
    EXPECT_EQ(shownNames(page, section).first(), module->items.at(0).items.at(0).bookName);

    // Selecting the second tab stores its index in the module and shows that billboard's books.
    QTest::mouseClick(header(page, section)->btnSec(), Qt::LeftButton);
    EXPECT_EQ(module->selectedIdx, 1);
    EXPECT_EQ(shownNames(page, section).first(), module->items.at(1).items.at(0).bookName);
    head = header(page, section);
    EXPECT_EQ(head->selectedButton(), head->btnSec());
    EXPECT_EQ(head->btnSec()->currentBackgroundColor(), kColorTheme);
    // The unselected tab keeps the plain title colour.
    EXPECT_EQ(head->btnFirst()->currentTitleColor(), kColor9B);

    // A pull-down brings the choice of the answer back.
    pullDown(page);
    // After the reload the section holds a new module object, so the test waits until the pointer
    // changes.
    ASSERT_TRUE(waitFor([&] { return page->bookCityModels().at(section) != module; }));
    EXPECT_EQ(page->bookCityModels().at(section)->selectedIdx, 0);
    // The old module is still held by the test, so its first billboard gives the expected name.
    EXPECT_EQ(shownNames(page, section).first(), module->items.at(0).items.at(0).bookName);
}

TEST_F(BookCityPageTest, ABillboardTabModuleWithOneBillboardHasNoSecondTab)
{
    auto* page = showPage(BookCityType::bkSelected);
    const int section = sectionOf(page, QStringLiteral("group_billboard_tab"));
    const auto module = page->bookCityModels().at(section);
    // Drops the second billboard but leaves selectedIdx at 1, then reloads.
    module->items.removeLast();
    module->selectedIdx = 1;
    page->bookCityCv()->reloadData();
    BookCitySectionHeaderView* head = header(page, section);
    EXPECT_FALSE(head->btnSec()->isVisible());
    // With one billboard the first tab is selected, in line with the layout's fallback to the
    // first billboard.
    EXPECT_EQ(head->selectedButton(), head->btnFirst());
    EXPECT_EQ(shownNames(page, section).first(), module->items.at(0).items.at(0).bookName);
}

} // namespace

namespace {

class BookCityPageKindTest : public StorefrontFixture { };

TEST_F(BookCityPageKindTest, EachKindRequestsItsPathWordAndTheCategoryPageHasNoFooter)
{
    struct Case {
        int rawValue;
        const char* word;
        bool footer;
    };
    // Raw values 0 to 5: 3 is the category page, which has no footer, and 5 requests the same word
    // as 0.
    const QList<Case> cases = { { 0, "choice", true }, { 1, "boy", true }, { 2, "girl", true }, { 3, "class", false },
        { 4, "home", true }, { 5, "choice", true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rawValue);
        // Reset for each case, so pageRequests() holds only this page's request.
        service.reset();
        auto* page = showPage(BookCityContentViewController::bookCityTypeFromValue(c.rawValue));
        EXPECT_EQ(pageRequests(), QStringList { QLatin1String(c.word) + QStringLiteral(":1") });
        EXPECT_EQ(RefreshFooter::of(page->bookCityCv()) != nullptr, c.footer);
        EXPECT_NE(RefreshHeader::of(page->bookCityCv()), nullptr);
        page->view()->hide();
        page->removeFromParent();
        delete page;
    }
}

TEST_F(BookCityPageKindTest, CellsCarryThePageTitleTheModuleAndTheirBookForTheUsageEvents)
{
    auto* page = showPage(BookCityType::bkSelected);
    page->setTitle(QStringLiteral("精选"));
    // Reloaded after the title is set, so the cells carry the new title.
    page->bookCityCv()->reloadData();
    const int section = sectionOf(page, QStringLiteral("eight_book_more"));
    ReusableView* cell = shown(page, ElementKind::Cell, section, 1);
    ASSERT_TRUE(cell);
    // Properties come from the cell together with its page and index path.
    const auto properties = BookAnalytics::statProperties(cell, page, { section, 1 }, std::nullopt);
    ASSERT_TRUE(properties);
    EXPECT_EQ(properties->value(QStringLiteral("pageName")), QStringLiteral("精选"));
    EXPECT_EQ(properties->value(QStringLiteral("moduleName")), QStringLiteral("eight_book_more"));
    // novelID is the id of the book at row 1 of the module.
    EXPECT_EQ(properties->value(QStringLiteral("novelID")), page->bookCityModels().at(section)->items.at(1).bookId);
    // Navigation tiles carry no book, so they report nothing.
    ReusableView* tile = shown(page, ElementKind::Cell, sectionOf(page, QStringLiteral("new_cms_guidance")), 0);
    ASSERT_TRUE(tile);
    EXPECT_FALSE(BookAnalytics::statProperties(tile, page, { 1, 0 }, std::nullopt));
}

} // namespace

} // namespace moxsdk
