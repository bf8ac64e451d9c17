// How many of the host's advertisement views the detail page keeps, with a
// host that reports its sizes late.
#include "BooksFixture.h"
#include "FakeCellAds.h"

#include "ReaderMoxSDK/books/detail/BookDetailAdCell.h"
#include "ReaderMoxSDK/books/detail/BookDetailViewController.h"

#include "ReaderMoxSDK/core/host/KitHost.h"
#include "ReaderMoxSDK/core/utils/ScreenConstants.h"

namespace moxsdk {

namespace {

// Each test installs a fake host ad delegate that records every view it hands out and every render
// callback it receives, so the counts of views asked for and views still alive can be checked
// across reloads.
class BookDetailAdViewsTest : public BooksFixture {
protected:
    void SetUp() override
    {
        BooksFixture::SetUp();
        KitHost::shared().bookCellAdDelegate = &ads;
    }
    void TearDown() override
    {
        // Cleared before the fixture's own teardown because ads is a member of this fixture, and
        // the shared host would otherwise keep pointing at it after the test ends.
        KitHost::shared().bookCellAdDelegate = nullptr;
        BooksFixture::TearDown();
    }

    QList<int> adSections() const
    {
        QList<int> sections;
        for (int s = 0; s < page->dataArray().size(); ++s) {
            // The prefix match catches every advert module kind, such as "sdk_advert_normal" and
            // "sdk_advert_bold".
            if (page->dataArray().at(s)->moduleType.startsWith(QStringLiteral("sdk_advert")))
                sections.append(s);
        }
        return sections;
    }

    // Brings every advertisement row into view, so each slot is configured.
    void showAdRows()
    {
        TableView* table = page->detailTv();
        for (int section : adSections()) {
            // Scrolling without animation and then laying out makes the table configure the row's
            // cell at once, which is when the slot asks the host for a view.
            table->scrollToRow({ section, 0 }, TableView::ScrollPosition::Top, false);
            table->layoutIfNeeded();
        }
    }

    BookDetailAdCell* adCell(int section) const
    {
        return qobject_cast<BookDetailAdCell*>(page->detailTv()->cellForRow({ section, 0 }));
    }

    // A row the table cannot place gives an empty rect, so a height of 0.
    qreal rowHeight(int section) const { return page->detailTv()->rectForRow({ section, 0 }).value_or(QRectF()).height(); }

    void pullDown()
    {
        const auto before = page->dataArray();
        page->refreshData();
        // The wait compares the first module object, so it ends only once the refresh has replaced
        // the modules, not merely when the list is non-empty.
        ASSERT_TRUE(waitFor([&] { return !page->dataArray().isEmpty() && page->dataArray().first() != before.first(); }));
        page->detailTv()->layoutIfNeeded();
    }

    FakeCellAds ads;
    BookDetailViewController* page = nullptr;
};

TEST_F(BookDetailAdViewsTest, PullDownsKeepOneHostViewPerSlot)
{
    QHRoute::open(1001);
    page = top<BookDetailViewController>();
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitFor([&] { return !page->dataArray().isEmpty(); }));
    page->detailTv()->layoutIfNeeded();
    const qsizetype adSlots = adSections().size();
    ASSERT_EQ(adSlots, 2);

    for (int pullDowns = 0; pullDowns <= 3; ++pullDowns) {
        if (pullDowns > 0)
            pullDown();
        showAdRows();
        drainMainQueue();
        // The views asked for grow by one per slot per load: with 2 slots, after 3 pull-downs the
        // host has been asked for 2 × 4 = 8 views, while only 2 may stay alive.
        EXPECT_EQ(ads.views.size(), adSlots * (pullDowns + 1)) << "each new module asks once, after " << pullDowns << " pull-downs";
        EXPECT_TRUE(waitFor([&] { return ads.aliveViews() == adSlots; }))
            << ads.aliveViews() << " views alive after " << pullDowns << " pull-downs";
    }
}

TEST_F(BookDetailAdViewsTest, AViewThatRendersLateIsShownOnceItsSizeComes)
{
    QHRoute::open(1001);
    page = top<BookDetailViewController>();
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitFor([&] { return !page->dataArray().isEmpty(); }));
    page->detailTv()->layoutIfNeeded();
    const int section = adSections().first();
    showAdRows();
    const qsizetype asked = ads.views.size();

    // Reloads and scrolling before the host has rendered ask nothing more.
    for (int reload = 0; reload < 3; ++reload) {
        page->detailTv()->reloadData();
        page->detailTv()->layoutIfNeeded();
        showAdRows();
    }
    EXPECT_EQ(ads.views.size(), asked);
    // Until the host reports a size, the row keeps the not-rendered height.
    EXPECT_NEAR(rowHeight(section), HostAdSlot::kNotRendered, 1e-9);

    // The first render callback reports 300 × 150 late. The row then spans the screen width at
    // that aspect, so its height is width × 150 / 300, e.g. 187.5 on a 375-wide screen.
    ads.renders.first()(QSize(300, 150));
    page->detailTv()->scrollToRow({ section, 0 }, TableView::ScrollPosition::Top, false);
    page->detailTv()->layoutIfNeeded();
    EXPECT_NEAR(rowHeight(section), kScreenWidth() / 2, 1e-6);
    BookDetailAdCell* cell = adCell(section);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->adView(), ads.views.first().data());
    EXPECT_TRUE(cell->adView()->isVisible());
    EXPECT_EQ(cell->adView()->geometry(), cell->rect());
    EXPECT_EQ(ads.views.size(), asked);
    EXPECT_EQ(ads.aliveViews(), asked);
}

TEST_F(BookDetailAdViewsTest, AReportForAViewLetGoChangesNothing)
{
    QHRoute::open(1001);
    page = top<BookDetailViewController>();
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitFor([&] { return !page->dataArray().isEmpty(); }));
    page->detailTv()->layoutIfNeeded();
    showAdRows();
    // The callback is kept past the pull-down so that it can be called after its view is gone.
    const RenderSuccess late = ads.renders.first();
    QPointer<QWidget> formerView = ads.views.first();

    pullDown();
    showAdRows();
    // The QPointer becomes null once the page has destroyed the former view, so the late report
    // below targets a view that no longer exists.
    ASSERT_TRUE(waitFor([&] { return formerView.isNull(); }));
    late(QSize(300, 150));
    page->detailTv()->layoutIfNeeded();
    for (int section : adSections())
        EXPECT_NEAR(rowHeight(section), HostAdSlot::kNotRendered, 1e-9) << section;
}

} // namespace

} // namespace moxsdk
