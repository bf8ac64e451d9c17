/*
 * Checks PXCoverPageView, where a dragged page slides over the page beneath it. The fixture shows
 * page 2 of a 5-page book in a 300×500 view and clears the log. The helpers press and move at y
 * 200 by default. moveTo advances 16 ms before each move, like one frame. release advances 1000
 * ms, so any slide has finished before the checks.
 */
#include "FakeContainerSource.h"
#include "ManualClock.h"
#include "SyntheticMouse.h"
#include "WaitFor.h"

#include "ReaderMoxSDK/pxreader/PXCoverPageView.h"

#include <gtest/gtest.h>

namespace moxsdk {

namespace {
using Source = FakeContainerSource<PXCoverPageView, PXCoverPageViewDataSource, PXCoverPageViewDelegate>;

struct CoverFixture : ::testing::Test {
    static constexpr int W = 300;
    static constexpr int H = 500;

    CoverFixture()
    {
        cover.setDataSource(&source);
        cover.setDelegate(&source);
        cover.show();
        cover.setView(source.page(2), Direction::forward, false);
        source.log.clear();
    }
    void press(qreal x) { mouse.press({ x, 200 }); }
    void moveTo(qreal x, qreal y = 200)
    {
        clock.advance(16);
        mouse.move({ x, y });
    }
    void release(qreal x)
    {
        mouse.release({ x, 200 });
        clock.advance(1000);
    }
    QList<int> shown() const { return pageIndexes(cover.shownViews()); }

    ManualClock clock;
    Source source { 5, { W, H } };
    PXCoverPageView cover { QRect(0, 0, W, H) };
    SyntheticMouse mouse { &cover };
};
}

TEST_F(CoverFixture, TheMovingPageJumpsToPutItsTrailingEdgeUnderTheFinger)
{
    // A leftward drag is a forward turn, and the current page moves with the finger.
    press(150);
    moveTo(130); // recognized here
    moveTo(120);
    QWidget* moving = cover.centerView();
    // Time passes so the jump toward the finger has finished before the frame is read.
    clock.advance(120);
    // The trailing right edge sits under the finger at x 120, so the page's left edge is at 120 -
    // 300 = -180.
    EXPECT_EQ(moving->geometry(), QRect(120 - W, 0, W, H));
    release(120);
}

TEST_F(CoverFixture, TheLastDirectionDecidesAndSmallTurnsBackDoNotCount)
{
    struct Case {
        std::vector<qreal> path;
        QStringList log;
        QList<int> shown;
    };
    // Each path is pressed at its first x and then moved in five equal steps between its points.
    const Case cases[] = {
        { { 250, 150, 158 }, { "after 2", "current 3" }, { 3 } }, // back by 8 pt: completes
        { { 250, 150, 170 }, { "after 2" }, { 3, 2 } }, // back by 20 pt: undone, current on top
        { { 50, 150, 130 }, { "before 2" }, { 2 } }, // reverse then forward: the page slides off
    };
    for (const Case& c : cases) {
        cover.setView(source.page(2), Direction::forward, false);
        source.log.clear();
        press(c.path[0]);
        for (size_t i = 1; i < c.path.size(); ++i) {
            for (int step = 1; step <= 5; ++step)
                moveTo(c.path[i - 1] + (c.path[i] - c.path[i - 1]) * step / 5);
        }
        release(c.path.back());
        EXPECT_EQ(source.log, c.log) << c.path[2];
        EXPECT_EQ(shown(), c.shown) << c.path[2];
        // The expected centre is page 3 only when the turn completed; the bool adds 0 or 1 to 2.
        EXPECT_EQ(pageIndex(cover.centerView()), 2 + (c.shown.size() == 1 && c.shown[0] == 3));
    }
}

TEST_F(CoverFixture, AMoveAcrossTheAxisCountsAsReverseHorizontallyAndForwardVertically)
{
    press(150);
    // A purely downward move on the horizontal axis counts as reverse, so "before 2" is asked
    // first.
    moveTo(150, 230);
    moveTo(150, 260);
    release(150);
    EXPECT_EQ(source.log.value(0), QStringLiteral("before 2")) << source.log.join(", ").toStdString();

    cover.setScrollDirection(ScrollDirection::vertical);
    cover.setView(source.page(2), Direction::forward, false);
    source.log.clear();
    mouse.press({ 150, 200 });
    // On the vertical axis a rightward move counts as forward, so "after 2" is asked first.
    clock.advance(16);
    mouse.move({ 190, 200 });
    mouse.move({ 230, 200 });
    mouse.release({ 230, 200 });
    clock.advance(1000);
    EXPECT_EQ(source.log.value(0), QStringLiteral("after 2")) << source.log.join(", ").toStdString();
}

TEST_F(CoverFixture, ShowingTheCurrentPageChangesNothingAndAFrameOrAxisChangeStopsATurn)
{
    QWidget* current = cover.centerView();
    // Showing the page already shown, animated or not, asks no question and reports nothing.
    cover.setView(current, Direction::forward, true);
    cover.setView(current, Direction::reverse, false);
    clock.advance(1000);
    EXPECT_TRUE(source.log.isEmpty());
    EXPECT_EQ(shown(), QList<int> { 2 });

    // A new frame or a new axis while the previous page slides in.
    const std::function<void()> changes[] = {
        [this] { cover.setGeometry(0, 0, W, H - 100); },
        [this] { cover.setScrollDirection(ScrollDirection::horizontal); },
    };
    for (const auto& change : changes) {
        // The press at 50 and the rightward moves make a reverse drag, which slides page 1 in over
        // page 2.
        press(50);
        moveTo(100);
        moveTo(120);
        ASSERT_EQ(shown(), (QList<int> { 2, 1 }));
        // The first change leaves the frame at H - 100, so the axis case expects that height too.
        change();
        EXPECT_EQ(shown(), QList<int> { 2 }) << "the sliding page is removed";
        EXPECT_EQ(cover.centerView(), current);
        EXPECT_EQ(current->geometry(), QRect(0, 0, W, H - 100));
        release(120);
        // Releasing after the change reports no new current page.
        EXPECT_TRUE(source.log.filter("current").isEmpty());
        source.log.clear();
    }
}

TEST_F(CoverFixture, AThirdPagePushesOutTheBottomMost)
{
    QList<QWidget*> pages;
    for (int index : { 0, 1 }) {
        pages.append(source.page(index));
        // Both extra pages are parented to the cover, as pages it shows would be.
        pages.last()->setParent(&cover);
    }
    QPointer<QWidget> bottom = pages.first();
    pages.append(cover.centerView());
    // With three views given, only the last two are kept, and the bottom-most page is taken out of
    // the view.
    cover.setShownViews(pages);
    EXPECT_EQ(shown(), (QList<int> { 1, 2 }));
    EXPECT_FALSE(bottom->parentWidget()) << "out of the view";
    // The removed page is deleted only once the queued events have run.
    drainMainQueue();
    EXPECT_FALSE(bottom) << "and gone";
}

TEST_F(CoverFixture, AnAnimatedTurnDuringADragSettlesTheDraggedPageInstead)
{
    press(250);
    moveTo(220);
    moveTo(150); // forward: the current page moves, page 3 lies beneath
    ASSERT_EQ(shown(), (QList<int> { 3, 2 }));
    QPointer<QWidget> asked = source.page(0);
    // The animated reverse turn asked during the drag doesn't insert page 0; the dragged page
    // settles instead.
    cover.setView(asked, Direction::reverse, true);
    EXPECT_FALSE(asked->parentWidget()) << "nothing is inserted";
    release(150); // dropped while the page settles
    EXPECT_EQ(pageIndex(cover.centerView()), 2);
    EXPECT_EQ(cover.centerView()->geometry(), QRect(0, 0, W, H)) << "slid back to where a reverse turn ends";
    EXPECT_EQ(shown(), (QList<int> { 3, 2 }));
    EXPECT_EQ(source.log, QStringList { "after 2" });
    // Page 0 never got a parent, so the test deletes it.
    delete asked;
}

} // namespace moxsdk
