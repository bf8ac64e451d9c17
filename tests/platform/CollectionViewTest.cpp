/*
 * Exercises CollectionView with a flow layout. The Grid fixture is both data source and layout
 * delegate for three sections: one banner, 8 tiles and 200 tiles. It records which items were
 * asked for, displayed and selected, and the tests check cell geometry, cell reuse while
 * scrolling, section reloads and tap reporting. A nested case puts a horizontal CollectionView in
 * each cell of a vertical one and checks that wheel and drag input goes to the list matching its
 * direction.
 */
#include "ReaderMoxSDK/platform/ui/list/CollectionView.h"

#include "WaitFor.h"

#include "ReaderMoxSDK/platform/ui/UiInteractions.h"

#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace moxsdk {

namespace {

// Holds the index path it was last configured for, so a test can tell that a reused cell was bound
// to its new item.
class TileCell : public ReusableView {
    Q_OBJECT
public:
    IndexPath shown;
};

class GridSectionHeader : public ReusableView {
    Q_OBJECT
};

// The callbacks append to the lists so tests can check which paths the view requested, showed and
// selected; counts can be changed before a reload.
class Grid : public QObject, public CollectionViewDataSource, public CollectionViewDelegateFlowLayout {
    Q_OBJECT
public:
    QList<int> counts { 1, 8, 200 };
    QList<IndexPath> displayed;
    QList<IndexPath> asked;
    QList<IndexPath> selected;

    int numberOfSections(CollectionView*) override { return int(counts.size()); }
    // QList::value answers 0 for a section out of range instead of failing.
    int numberOfItems(CollectionView*, int section) override { return counts.value(section); }
    ReusableView* cellForItem(CollectionView* view, const IndexPath& p) override
    {
        asked.append(p);
        // The identifier matches the one registerClass<TileCell> used in SetUp, so the pool hands
        // back a TileCell to fill.
        auto* cell = qobject_cast<TileCell*>(view->dequeueReusableCell(classReuseIdentifier<TileCell>()));
        cell->shown = p;
        return cell;
    }
    ReusableView* viewForSupplementaryElement(CollectionView* view, ElementKind kind, const IndexPath&) override
    {
        return kind == ElementKind::Header ? view->dequeueReusableView<GridSectionHeader>() : nullptr;
    }
    QSizeF sizeForItem(CollectionView*, const IndexPath& p) override
    {
        // Section 0 is a full-width banner; other items are 75 wide, so four fit in the 345 points
        // between the 15-point insets.
        return p.section == 0 ? QSizeF(375, 130) : QSizeF(75, 160);
    }
    QMarginsF insetForSection(CollectionView*, int section) override
    {
        return section == 0 ? QMarginsF() : QMarginsF(15, 0, 15, 0);
    }
    qreal minimumLineSpacing(CollectionView*, int) override { return 0; }
    qreal minimumInteritemSpacing(CollectionView*, int) override { return 0; }
    // Section 0 has no header, which puts the banner at y 0; section 1's header follows section
    // 0's 8-point footer.
    QSizeF referenceSizeForHeader(CollectionView*, int section) override { return section == 0 ? QSizeF() : QSizeF(375, 52); }
    QSizeF referenceSizeForFooter(CollectionView*, int section) override { return QSizeF(375, 8); }
    void willDisplayCell(CollectionView*, ReusableView*, const IndexPath& p) override { displayed.append(p); }
    void didSelectItem(CollectionView*, const IndexPath& p) override { selected.append(p); }
};

class CollectionViewTest : public ::testing::Test {
protected:
    // The cell classes are registered before the data source is set, since cellForItem dequeues
    // them; the window is exposed first so layout uses the real 375 by 667 size.
    void SetUp() override
    {
        view.registerClass<TileCell>();
        view.registerClass<GridSectionHeader>();
        view.resize(375, 667);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        view.setDataSource(&grid);
        view.setDelegate(&grid);
        view.layoutIfNeeded();
    }

    CollectionView view;
    Grid grid;
};

TEST_F(CollectionViewTest, CellsSitWhereTheFlowLayoutPutsThem)
{
    ReusableView* banner = view.cellForItem({ 0, 0 });
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->geometry(), QRect(0, 0, 375, 130));
    // Section 1 starts after the banner, its footer and its own header.
    ReusableView* tile = view.cellForItem({ 1, 1 });
    ASSERT_NE(tile, nullptr);
    // y = 130 banner + 8 footer + 52 header = 190. For x, four tiles of 75 take 300 of the 345
    // between insets, and the 45 left over is shared by three gaps of 15, so the second tile sits
    // at 15 + 75 + 15 = 105.
    EXPECT_EQ(tile->geometry(), QRect(105, 130 + 8 + 52, 75, 160));
    EXPECT_NE(qobject_cast<GridSectionHeader*>(view.visibleView({ ElementKind::Header, { 1, 0 } })), nullptr);
    // Only what is on screen was displayed.
    for (const IndexPath& p : grid.displayed)
        EXPECT_TRUE(view.frame({ ElementKind::Cell, p })->intersects(view.visibleRect()));
}

TEST_F(CollectionViewTest, ScrollingALongGridReusesCells)
{
    // Scrolling in steps of 80 to the end may build at most 8 views beyond the first screen, so
    // rows further down must reuse cells.
    const int firstScreen = view.createdViewCount();
    for (qreal y = 0; y < view.maximumContentOffset().y(); y += 80)
        view.setContentOffset({ 0, y });
    view.setContentOffset(view.maximumContentOffset());
    EXPECT_LE(view.createdViewCount(), firstScreen + 8);
    auto* last = qobject_cast<TileCell*>(view.cellForItem({ 2, 199 }));
    ASSERT_NE(last, nullptr);
    // The last tile came from the pool and was bound to {2, 199}, not left showing an earlier
    // item.
    EXPECT_EQ(last->shown, (IndexPath { 2, 199 }));
}

TEST_F(CollectionViewTest, ReloadSectionAsksOnlyForThatSection)
{
    grid.asked.clear();
    // Section 1's 8 tiles fill two rows of 4 ending at y 510, all on screen, so all 8 are asked
    // for and no item of another section is.
    view.reloadSections({ 1 });
    EXPECT_EQ(grid.asked.size(), 8);
    for (const IndexPath& p : grid.asked)
        EXPECT_EQ(p.section, 1);

    // A shorter section pulls the next one up; only newly shown items are asked.
    grid.counts[1] = 4;
    view.reloadSections({ 1 });
    EXPECT_EQ(view.numberOfItems(1), 4);
    // Item 5 no longer exists after the shrink, so there is no cell for it.
    EXPECT_EQ(view.cellForItem({ 1, 5 }), nullptr);
    // Two rows become one: 130 + 8 + 52 (section 1's header) + 160 (one row) + 8 (its footer) + 52
    // (section 2's header) = 410.
    EXPECT_EQ(view.cellForItem({ 2, 0 })->geometry().top(), 130 + 8 + 52 + 160 + 8 + 52);
}

TEST_F(CollectionViewTest, TapReportsTheItem)
{
    ReusableView* tile = view.cellForItem({ 1, 2 });
    ASSERT_NE(tile, nullptr);
    tile->setAccessibleName(QStringLiteral("斗罗大陆"));
    QSignalSpy clicked(&UiInteractions::shared(), &UiInteractions::elementClicked);
    // The click lands inside the tile; the view maps it to {1, 2}, tells the delegate, and also
    // reports the widget and its accessible name.
    QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(grid.selected, (QList<IndexPath> { { 1, 2 } }));
    ASSERT_EQ(clicked.count(), 1) << "listeners hear the tap on the cell";
    EXPECT_EQ(clicked[0][0].value<QWidget*>(), tile);
    EXPECT_EQ(clicked[0][1].toString(), QStringLiteral("斗罗大陆"));
}

// A cell holding a horizontal list, as the rank strip of the store front.
class StripCell : public ReusableView {
    Q_OBJECT
public:
    // The strip is a child of the cell and fills it on each resize; its data source is this cell's
    // own tiles, so each StripCell serves 10 tiles of its own.
    StripCell()
        : strip(new CollectionView(CollectionView::ScrollDirection::Horizontal, this))
    {
        strip->registerClass<TileCell>();
        strip->setItemSize({ 100, 100 });
        strip->setMinimumLineSpacing(10);
        strip->setDataSource(&tiles);
    }
    void resizeEvent(QResizeEvent*) override { strip->setGeometry(rect()); }

    class Tiles : public QObject, public CollectionViewDataSource {
    public:
        int numberOfItems(CollectionView*, int) override { return 10; }
        ReusableView* cellForItem(CollectionView* view, const IndexPath&) override
        {
            return view->dequeueReusableCell(classReuseIdentifier<TileCell>());
        }
    } tiles;
    CollectionView* strip;
};

class Strips : public QObject, public CollectionViewDataSource {
    Q_OBJECT
public:
    // Twenty cells of 120 points overflow the 600-point outer list, so the outer list can scroll
    // vertically.
    int numberOfItems(CollectionView*, int) override { return 20; }
    ReusableView* cellForItem(CollectionView* view, const IndexPath&) override
    {
        return view->dequeueReusableCell(classReuseIdentifier<StripCell>());
    }
};

// Sends one wheel notch straight to the target at (50, 50); the sign and axis of angle choose the
// direction.
void wheel(QWidget* target, QPoint angle)
{
    QWheelEvent event(QPointF(50, 50), target->mapToGlobal(QPointF(50, 50)), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

TEST(NestedCollectionView, VerticalWheelsAndDragsOverAHorizontalListMoveTheOuterList)
{
    CollectionView outer;
    Strips strips;
    outer.registerClass<StripCell>();
    outer.setItemSize({ 375, 120 });
    outer.resize(375, 600);
    outer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&outer));
    outer.setDataSource(&strips);
    outer.layoutIfNeeded();
    auto* cell = qobject_cast<StripCell*>(outer.cellForItem({ 0, 0 }));
    ASSERT_NE(cell, nullptr);
    cell->strip->layoutIfNeeded();
    // Content width is 10 tiles of 100 plus 9 gaps of 10 = 1090; the height is the cell's 120.
    EXPECT_EQ(cell->strip->contentSize(), QSizeF(10 * 100 + 9 * 10, 120));

    // A vertical notch over the horizontal strip leaves the strip still and scrolls the outer list
    // instead.
    wheel(cell->strip->viewport(), QPoint(0, -120));
    EXPECT_EQ(cell->strip->contentOffset(), QPointF(0, 0));
    EXPECT_GT(outer.contentOffset().y(), 0);

    wheel(cell->strip->viewport(), QPoint(-120, 0));
    EXPECT_GT(cell->strip->contentOffset().x(), 0);

    // Dragging up over the strip moves the outer list; sideways, the strip.
    const QPointF outerBefore = outer.contentOffset();
    const QPointF stripBefore = cell->strip->contentOffset();
    // The strip moves with its cell during the drag: moves are given as
    // fixed points on the screen.
    QWidget* viewport = cell->strip->viewport();
    // The first move sets the drag's direction, and the second one, slightly off that axis, must
    // still go to the same list.
    auto dragBy = [viewport](QPoint first, QPoint last) {
        const QPoint start = viewport->mapToGlobal(QPoint(200, 60));
        QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(200, 60));
        QTest::mouseMove(viewport, viewport->mapFromGlobal(start + first));
        QTest::mouseMove(viewport, viewport->mapFromGlobal(start + last));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, viewport->mapFromGlobal(start + last));
    };
    // Upward first: the outer list follows the full 50 points and ignores the 2-point sideways
    // drift, while the strip stays put.
    dragBy({ 0, -30 }, { -2, -50 });
    EXPECT_EQ(outer.contentOffset().y(), outerBefore.y() + 50);
    EXPECT_EQ(cell->strip->contentOffset(), stripBefore);

    // Sideways first: the strip takes the 100 points, and the outer list keeps the offset from the
    // earlier drag despite the 2-point vertical drift.
    dragBy({ -50, 0 }, { -100, 2 });
    EXPECT_EQ(cell->strip->contentOffset().x(), stripBefore.x() + 100);
    EXPECT_EQ(outer.contentOffset().y(), outerBefore.y() + 50);
}

} // namespace

} // namespace moxsdk

#include "CollectionViewTest.moc"
