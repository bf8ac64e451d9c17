/*
 * Checks PXGraduallyShowView, which lets the next page grow downward from the top edge at a set
 * speed, driven by a timer. The fixture shows page 2 of a 5-page book in a 300×100 vertical view
 * and clears the log. next() returns the growing page, which is listed first whenever two views
 * are shown.
 */
#include "FakeContainerSource.h"
#include "ManualClock.h"
#include "SyntheticMouse.h"

#include "ReaderMoxSDK/pxreader/PXGraduallyShowView.h"

#include <gtest/gtest.h>

namespace moxsdk {

namespace {
using Source = FakeContainerSource<PXGraduallyShowView, PXGraduallyShowViewDataSource, PXGraduallyShowViewDelegate>;

struct GraduallyFixture : ::testing::Test {
    static constexpr int W = 300;
    static constexpr int H = 100;

    GraduallyFixture()
    {
        gradual.setScrollDirection(ScrollDirection::vertical);
        gradual.setDataSource(&source);
        gradual.setDelegate(&source);
        gradual.show();
        gradual.setView(source.page(2), Direction::forward, false);
        source.log.clear();
    }
    QWidget* next() const
    {
        const QList<QWidget*> views = gradual.shownViews();
        return views.size() == 2 ? views.first() : nullptr;
    }

    ManualClock clock;
    Source source { 5, { W, H } };
    PXGraduallyShowView gradual { QRect(0, 0, W, H) };
    SyntheticMouse mouse { &gradual };
};
}

TEST_F(GraduallyFixture, DraggingMovesTheEdgeAndPausesTheTimerUntilRelease)
{
    // Setting a positive speed fetches the next page and starts the timer, as the checks below
    // show.
    gradual.setSpeed(0.48);
    ASSERT_NE(next(), nullptr);
    mouse.press({ 150, 10 });
    mouse.move({ 150, 25 }); // recognized
    // 65 - 10 = 55: the edge follows the finger from the press point, including the 15 px moved
    // before the drag was recognized.
    mouse.move({ 150, 65 });
    EXPECT_FALSE(gradual.isTimerRunning());
    EXPECT_EQ(next()->height(), 55) << "the whole way down from the press";
    mouse.move({ 150, 0 });
    EXPECT_EQ(next()->height(), 0) << "dragged up to the top";
    mouse.release({ 150, 0 });
    EXPECT_TRUE(gradual.isTimerRunning());
    // Four timer steps of 240 ms grow the edge from 0 back to 2.
    clock.advance(240 * 4);
    EXPECT_EQ(next()->height(), 2) << "grows again after release";
}

TEST_F(GraduallyFixture, AnEdgeDraggedToFullHeightIsTakenOverAtOnce)
{
    gradual.setSpeed(0.48);
    mouse.press({ 150, 0 });
    mouse.move({ 150, 20 });
    // Dragging to 120 passes the full height of 100, so page 3 becomes current at once and the
    // page after it is fetched.
    mouse.move({ 150, 120 });
    mouse.move({ 150, 125 });
    EXPECT_EQ(source.log, (QStringList { "after 2", "current 3", "after 3" }));
    EXPECT_TRUE(gradual.isTimerRunning()) << "reading goes on under the finger";
    mouse.release({ 150, 125 });
}

TEST_F(GraduallyFixture, ShowingAPageStopsReadingAtTheNextTickAndAFrameChangeDropsTheNextPage)
{
    gradual.setSpeed(0.48);
    // Ten steps let the page grow; then page 0 is shown, which drops the growing page at once.
    clock.advance(240 * 10);
    gradual.setView(source.page(0), Direction::forward, true);
    EXPECT_EQ(gradual.shownViews().size(), 1);
    // The timer stops only at its next step, not at the moment the page is shown.
    clock.advance(240);
    EXPECT_FALSE(gradual.isTimerRunning());
    EXPECT_EQ(source.log, (QStringList { "after 2", "current 0" }));

    gradual.setSpeed(0.48);
    ASSERT_NE(next(), nullptr);
    // A new frame drops the growing page, and the current page takes the new height.
    gradual.setGeometry(0, 0, W, H + 50);
    EXPECT_EQ(gradual.shownViews().size(), 1);
    EXPECT_EQ(gradual.centerView()->height(), H + 50);
}

TEST_F(GraduallyFixture, ANegativeSpeedFetchesAPageThatStaysStill)
{
    // A negative speed still fetches the next page, but no timer runs, so the page keeps height 0
    // however much time passes.
    gradual.setSpeed(-1);
    ASSERT_NE(next(), nullptr);
    EXPECT_FALSE(gradual.isTimerRunning());
    clock.advance(10'000);
    EXPECT_EQ(next()->height(), 0);
}

} // namespace moxsdk
