/*
 * Checks PXCircleScrollView, which places pages in slots of a ScrollModel and asks the source for
 * neighbours as the content offset moves. The fixture shows page 2 of a 10-page book in a 300×500
 * horizontal view and then clears the log, so each test starts with the current page in the middle
 * slot at offset W and sees only its own questions. ManualClock drives the animations and the
 * fling, and SyntheticMouse sends drags to the view.
 */
#include "FakeContainerSource.h"
#include "ManualClock.h"
#include "SyntheticMouse.h"

#include "ReaderMoxSDK/pxreader/PXCircleScrollView.h"

#include "ReaderMoxSDK/platform/ui/ScrollModel.h"

#include <gtest/gtest.h>

namespace moxsdk {

namespace {
using Source = FakeContainerSource<PXCircleScrollView, PXCircleScrollViewDataSource, PXCircleScrollViewDelegate>;

struct CircleFixture : ::testing::Test {
    static constexpr int W = 300;
    static constexpr int H = 500;

    CircleFixture()
    {
        circle.setScrollDirection(ScrollDirection::horizontal);
        circle.setDataSource(&source);
        circle.setDelegate(&source);
        circle.show();
        circle.setView(source.page(2), Direction::forward, false);
        source.log.clear();
    }
    ScrollModel* scroll() const { return circle.scrollView(); }
    QList<int> shown() const { return pageIndexes(circle.shownViews()); }

    // Members are built in declaration order, so the clock exists before the view and the mouse.
    ManualClock clock;
    Source source { 10, { W, H } };
    PXCircleScrollView circle { QRect(0, 0, W, H) };
    SyntheticMouse mouse { &circle };
};
}

TEST_F(CircleFixture, ReversingMidDragDropsTheNeighbourAndAsksTheOtherSide)
{
    // Offset W is the rest position. W + 40 drags 40 px toward the next page, so page 3 is asked
    // for and shown.
    scroll()->setContentOffset({ W + 40, 0 });
    EXPECT_EQ(shown(), (QList<int> { 2, 3 }));
    scroll()->setContentOffset({ W + 60, 0 });
    // Going to W - 30 crosses back past rest, which drops page 3 and asks for page 1; the two
    // moves on the next side asked only once.
    scroll()->setContentOffset({ W - 30, 0 });
    EXPECT_EQ(source.log, (QStringList { "after 2", "before 2" })) << "asked once per side";
    EXPECT_EQ(shown(), (QList<int> { 1, 2 })) << "left to right";
}

TEST_F(CircleFixture, AFlingReportsEveryPageItCrossesOnce)
{
    // A leftward drag from 250 to 100 in 20 px steps 8 ms apart, released while moving. The 5000
    // ms that follow let the fling run out.
    mouse.press({ 250, 200 });
    for (int x = 240; x >= 100; x -= 20) {
        clock.advance(8);
        mouse.move({ qreal(x), 200 });
    }
    mouse.release({ 100, 200 });
    clock.advance(5000);
    const QStringList reports = source.log.filter("current");
    ASSERT_GE(reports.size(), 2) << source.log.join(", ").toStdString();
    // Reports must run 3, 4, 5 and on in order, with no page skipped or repeated.
    for (int i = 0; i < reports.size(); ++i)
        EXPECT_EQ(reports[i], QStringLiteral("current %1").arg(3 + i));
    EXPECT_FALSE(scroll()->isDecelerating());
}

TEST_F(CircleFixture, AnimatedTurnsGoOnePageBeyondTheReferencePage)
{
    // A neighbour already loaded on the way: the new page goes beyond it.
    scroll()->setContentOffset({ W + 40, 0 });
    source.log.clear();
    QPointer<QWidget> target = source.page(7);
    circle.setView(target, Direction::forward, true);
    // Page 3 already holds the slot after the current page, so page 7 goes one slot beyond it at x
    // = 3W, and the content grows to four slots.
    EXPECT_EQ(scroll()->contentFrame(target), QRect(3 * W, 0, W, H));
    EXPECT_EQ(scroll()->contentSize(), QSize(4 * W, H));
    clock.advance(1000);
    EXPECT_EQ(source.log, (QStringList { "current none", "current 7" }));
    EXPECT_EQ(shown(), QList<int> { 7 });
    // After settling, page 7 alone sits in the middle slot and the offset is back at W.
    EXPECT_EQ(scroll()->contentOffset(), QPointF(W, 0)) << "back at rest";

    // The page already shown moves one page along and comes back, unreported.
    source.log.clear();
    // Showing the same page again still animates, but it reports nothing and ends back in the
    // middle slot.
    circle.setView(target, Direction::reverse, true);
    clock.advance(1000);
    EXPECT_TRUE(source.log.isEmpty());
    EXPECT_EQ(scroll()->contentFrame(target), QRect(W, 0, W, H));

    // A page shown at once reports none, then the page.
    circle.setView(source.page(4), Direction::forward, false);
    EXPECT_EQ(source.log, (QStringList { "current none", "current 4" }));
}

TEST_F(CircleFixture, VerticalShownViewsListTheCurrentPageFirstAndTheEndSpringsBack)
{
    circle.setScrollDirection(ScrollDirection::vertical);
    // H - 30 moves toward the previous page; the list puts the current page 2 first, then page 1.
    scroll()->setContentOffset({ 0, H - 30 });
    EXPECT_EQ(shown(), (QList<int> { 2, 1 }));

    // Page 9 is the last page, so nothing comes after it. Offsets past H spring back, and each
    // move asks again because the earlier answer was null.
    circle.setView(source.page(9), Direction::forward, false);
    source.log.clear();
    scroll()->setContentOffset({ 0, H + 20 });
    scroll()->setContentOffset({ 0, H + 40 });
    EXPECT_EQ(source.log, (QStringList { "after 9", "after 9" })) << "the container itself asks every time";
    EXPECT_EQ(scroll()->contentOffset(), QPointF(0, H));
}

TEST_F(CircleFixture, AFrameChangeKeepsTheSlotsUntilTheAxisIsSetAgain)
{
    // Only the scroll model takes the new size; the slots stay W wide until the axis is set.
    circle.setGeometry(0, 0, W + 100, H);
    EXPECT_EQ(scroll()->size(), QSize(W + 100, H)) << "the scroll view takes the new bounds";
    EXPECT_EQ(scroll()->contentSize(), QSize(3 * W, H));
    EXPECT_EQ(scroll()->contentFrame(circle.shownViews().first()), QRect(W, 0, W, H));

    // Setting the same axis again lays the slots out at the new width, with the current page in
    // the middle slot and the offset on it.
    circle.setScrollDirection(ScrollDirection::horizontal);
    EXPECT_EQ(scroll()->contentSize(), QSize(3 * (W + 100), H));
    EXPECT_EQ(scroll()->contentFrame(circle.shownViews().first()), QRect(W + 100, 0, W + 100, H));
    EXPECT_EQ(scroll()->contentOffset(), QPointF(W + 100, 0));
    EXPECT_TRUE(source.log.isEmpty()) << "the same page stays, unreported";
}

} // namespace moxsdk
