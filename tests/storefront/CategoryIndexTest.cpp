/*
 * Checks the category index screen, a BookSortViewController pushed onto the fixture's navigation.
 * It covers the index's sections of category tiles and its advertisement slot, how the slot's side
 * margins compare with the channel pages' slots, what a tap opens, and the failure, retry and
 * pull-down paths. openIndex creates and pushes the screen and waits for its sections. shown
 * scrolls one element of the grid into view so the test can inspect the live view. Requests go
 * through the fixture's service and taps end in its opened list, so each test drives the UI first
 * and reads those afterwards.
 */
#include "RankCategoryFixture.h"

#include "ReaderMoxSDK/storefront/category/BookCityCategoryCell.h"
#include "ReaderMoxSDK/storefront/category/BookSortViewController.h"
#include "ReaderMoxSDK/storefront/cells/BookCityAdCell.h"
#include "ReaderMoxSDK/storefront/sections/BookCitySectionHeaderView.h"

#include "ReaderMoxSDK/core/screens/SpaceView.h"
#include "ReaderMoxSDK/core/screens/SpaceViews.h"
#include "ReaderMoxSDK/core/utils/ScreenConstants.h"

#include "ReaderMoxSDK/platform/ui/ClassRegistry.h"
#include "ReaderMoxSDK/platform/ui/refresh/RefreshFooter.h"
#include "ReaderMoxSDK/platform/ui/refresh/RefreshHeader.h"
#include "ReaderMoxSDK/platform/foundation/ClassNameProtocol.h"

#include <QLabel>
#include <QPushButton>

namespace moxsdk {

namespace {

// Request path of the category page. Faults are set on the service for this path only, so only the
// index's own fetch is affected.
const QString kClassPath = QStringLiteral("/lisToRead/sdk/mox-demo/page/class");

class CategoryIndexTest : public RankCategoryFixture {
protected:
    // Pass false when the first load is expected to fail, since then no sections ever arrive and
    // the wait would only time out.
    BookSortViewController* openIndex(bool waitForSections = true)
    {
        // The tab bar makes its categories root by class name.
        auto* index = ClassRegistry::create<BookSortViewController>(QStringLiteral("BookSortViewController"));
        EXPECT_TRUE(index);
        index->setTitle(QStringLiteral("分类"));
        push(index);
        if (waitForSections)
            EXPECT_TRUE(waitFor([index] { return !index->bookSortCv() || index->bookSortCv()->numberOfSections() > 0; }));
        return index;
    }

    // Returns null when the layout has no frame for the element; for example, the ad section has
    // no header.
    static ReusableView* shown(BookSortViewController* index, ElementKind kind, int section, int item = 0)
    {
        CollectionView* list = index->bookSortCv();
        list->layoutIfNeeded();
        const auto frame = list->frame({ kind, { section, item } });
        if (!frame)
            return nullptr;
        // visibleView only yields elements that are on screen, so the list is scrolled to put the
        // element's top 20 points below the list's top and laid out again before the lookup.
        list->setContentOffset(QPointF(0, frame->top() - 20));
        list->layoutIfNeeded();
        return list->visibleView({ kind, { section, item } });
    }
};

// The sample page gives three modules: a tile section, the ad slot, then a second tile section.
TEST_F(CategoryIndexTest, SectionsOfTilesAndAdvertisementSlotsInTheOrderOfThePage)
{
    BookSortViewController* index = openIndex();
    const auto& modules = index->bookCityModels();
    ASSERT_EQ(modules.size(), 3);
    // Four tiles share the screen width minus 75. On a 375-point screen w is (375 - 75) / 4 = 75,
    // and a tile is 100 * 75 / 72 + 4 ≈ 108.17 tall.
    const qreal w = (kScreenWidth() - 75) / 4;
    struct Case {
        int section;
        const char* header;
        int items;
        const char* cell;
        QSizeF size;
        QColor label;
    };
    // The ad slot has no header, is the screen width minus 30 wide, and takes its height from its
    // module's adHeight. Only the tile sections carry a label colour.
    const QList<Case> cases = {
        { 0, "男生分类", 5, "BookCityCategoryCell", { w, 100 * w / 72 + 4 }, QColor(238, 242, 244) },
        { 1, nullptr, 1, "BookCityAdCell", { kScreenWidth() - 30, modules.at(1)->adHeight }, {} },
        { 2, "女生分类", 5, "BookCityCategoryCell", { w, 100 * w / 72 + 4 }, QColor(248, 239, 239) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        CollectionView* list = index->bookSortCv();
        EXPECT_EQ(list->numberOfItems(c.section), c.items);
        // The frame comes from the layout, so sizes are checked even for cells that are not yet on
        // screen.
        const auto frame = list->frame({ ElementKind::Cell, { c.section, 0 } });
        ASSERT_TRUE(frame);
        EXPECT_NEAR(frame->width(), c.size.width(), 1e-6);
        EXPECT_NEAR(frame->height(), c.size.height(), 1e-6);
        ReusableView* cell = shown(index, ElementKind::Cell, c.section);
        ASSERT_TRUE(cell);
        EXPECT_EQ(ClassNameProtocol::className(*cell), QLatin1String(c.cell));
        // Only tile cells have a title label and a painted strip; the ad cell skips this block.
        if (auto* tile = qobject_cast<BookCityCategoryCell*>(cell)) {
            EXPECT_EQ(tile->lbTitle()->text(), modules.at(c.section)->items.first().name);
            // As painted: the strip under the name, clear of the text.
            const QImage painted = tile->grab().toImage();
            // The point sits 4 points inside the label's top-left corner, on the coloured strip
            // but clear of the glyphs. It is scaled by devicePixelRatio because the grabbed image
            // is in device pixels.
            const QPoint strip = tile->lbTitle()->geometry().topLeft() + QPoint(4, 4);
            EXPECT_EQ(painted.pixelColor(strip * painted.devicePixelRatio()), c.label);
        }
        auto* header = qobject_cast<BookCitySectionHeaderView*>(shown(index, ElementKind::Header, c.section));
        if (c.header) {
            ASSERT_TRUE(header);
            EXPECT_EQ(header->lbTitle()->text(), QString::fromUtf8(c.header));
            EXPECT_FALSE(header->containerMoreView()->isVisible());
        } else {
            // A section without a header must have no header frame in the layout, not just no
            // visible header view.
            EXPECT_FALSE(list->frame({ ElementKind::Header, { c.section, 0 } }));
        }
    }
    // An empty title gets the same colour as the second tile section.
    EXPECT_EQ(BookSortViewController::titleBackground(QString()), QColor(248, 239, 239));
}

// The host's slot on the index sits like the channel pages' slots: 15
// points in from either side of the list.
TEST_F(CategoryIndexTest, TheAdSlotHasTheMarginsOfTheChannelPagesSlots)
{
    // The slot's distance from the list's left and right edges.
    const auto margins = [](CollectionView* list, int section) -> std::optional<std::pair<qreal, qreal>> {
        list->layoutIfNeeded();
        const auto frame = list->frame({ ElementKind::Cell, { section, 0 } });
        if (!frame)
            return std::nullopt;
        // The right margin is the list's bounds width minus the slot's right edge. A slot 15
        // points in from both sides is therefore the screen width minus 30 wide, as the first test
        // expects.
        return std::pair(frame->left(), list->boundsSize().width() - frame->right());
    };
    // showPage and sectionOf find the channel page's slot sections by their module type, so the
    // comparison does not depend on where the page puts them.
    BookCityContentViewController* channel = showPage(BookCityType::bkSelected);
    const QList<std::pair<const char*, std::optional<std::pair<qreal, qreal>>>> cases = {
        { "channel page, normal slot", margins(channel->bookCityCv(), sectionOf(channel, QStringLiteral("sdk_advert_normal"))) },
        { "channel page, bold slot", margins(channel->bookCityCv(), sectionOf(channel, QStringLiteral("sdk_advert_bold"))) },
        { "category index", margins(openIndex()->bookSortCv(), 1) },
    };
    for (const auto& [screen, shownMargins] : cases) {
        SCOPED_TRACE(screen);
        // A slot with no frame fails here, before its margins are compared.
        ASSERT_TRUE(shownMargins);
        EXPECT_NEAR(shownMargins->first, 15, 1e-6);
        EXPECT_NEAR(shownMargins->second, 15, 1e-6);
    }
}

TEST_F(CategoryIndexTest, ATileOpensItsSubCategoryListAndAnAdSlotOpensNothing)
{
    BookSortViewController* index = openIndex();
    // Item 1 of the first section, the second tile, so the test does not rely on the first one.
    auto* tile = qobject_cast<BookCityCategoryCell*>(shown(index, ElementKind::Cell, 0, 1));
    ASSERT_TRUE(tile);
    const BookListModel sub = tile->bkModel();
    QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_EQ(opened.size(), 1);
    // Only the prefix is compared; the route may carry more after the id.
    EXPECT_TRUE(opened.first().url.startsWith(QStringLiteral("moxpath://category/%1").arg(sub.id)));
    EXPECT_EQ(opened.first().params.value("name").toString(), sub.name);
    EXPECT_EQ(opened.first().params.value("isOver").toString(), QStringLiteral("0"));

    // A slot as tall as a rendered advertisement.
    index->bookCityModels().at(1)->adHeight = 60;
    // The reload makes the layout pick up the new height; without it the slot keeps its old size.
    index->bookSortCv()->reloadData();
    ReusableView* ad = shown(index, ElementKind::Cell, 1);
    ASSERT_TRUE(ad);
    // A slot of nonzero height ensures the click lands on the ad cell itself.
    ASSERT_EQ(ad->height(), 60);
    QTest::mouseClick(ad, Qt::LeftButton, {}, ad->rect().center());
    // Still one: tapping the slot adds nothing to the opened routes.
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(CategoryIndexTest, AFailureWithNothingShownOffersARetryAndAnEmptyPageEmptiesTheGrid)
{
    // Every category-page request now answers with a 500, so the first load fails.
    service.setFault({ { "path", kClassPath }, { "code", 500 }, { "msg", "busy" } });
    // Sections never arrive on a failed load, so openIndex is told not to wait for them.
    BookSortViewController* index = openIndex(false);
    ASSERT_TRUE(waitFor([&] { return spaceView(index->view()) && spaceView(index->view())->isVisible(); }));
    SpaceView* failure = spaceView(index->view());
    EXPECT_EQ(failure->messgaeLabel()->text(), QStringLiteral("网络加载失败"));
    // A fault with only the path clears it, so the retry gets the sample page.
    service.setFault({ { "path", kClassPath } });
    QTest::mouseClick(failure->button(), Qt::LeftButton);
    // The retry refills all three modules.
    ASSERT_TRUE(waitFor([&] { return index->bookCityModels().size() == 3; }));

    // A pull-down answered with no modules empties the grid; a failure then
    // brings the failure view back.
    service.setFault({ { "path", kClassPath }, { "emptyList", true } });
    // A pull-down refetches the page; this time the answer has an empty module list.
    RefreshHeader::of(index->bookSortCv())->beginRefreshing();
    ASSERT_TRUE(waitFor([&] { return index->bookCityModels().isEmpty(); }));
    // The modules are replaced by the empty answer, not kept, so the grid has no sections at all.
    EXPECT_EQ(index->bookSortCv()->numberOfSections(), 0);
    // A malformed answer counts as a failure, and with nothing shown the failure view returns.
    service.setFault({ { "path", kClassPath }, { "malformed", true } });
    RefreshHeader::of(index->bookSortCv())->beginRefreshing();
    ASSERT_TRUE(waitFor([&] { return spaceView(index->view()) && spaceView(index->view())->isVisible(); }));
    // No pull-up on the index.
    EXPECT_FALSE(RefreshFooter::of(index->bookSortCv()));
}

} // namespace

} // namespace moxsdk
