/*
 * Exercises a scroll model driven by a manual clock and synthetic mouse drags, with a recording
 * delegate capturing each offset the model reports. The fixture gives a viewport 100 wide over
 * content 300 wide, starting at offset 100, so offsets run from 0 to 200 and pages sit at 0, 100
 * and 200. The delegate is attached only after the initial offset is set, so the recorder starts
 * empty. settle advances the clock by 5000 ms so any deceleration or paging motion has finished
 * before a test asserts.
 */
#include "ManualClock.h"
#include "SyntheticMouse.h"
#include "ReaderMoxSDK/platform/ui/ScrollModel.h"
#include "ReaderMoxSDK/platform/ui/ScrollModelDelegate.h"

#include <gtest/gtest.h>

namespace moxsdk {

namespace {
// Keeps every reported offset in order, then runs onScroll if set, so a test can act on the model
// from inside the callback.
struct Recorder : ScrollModelDelegate {
    void scrollViewDidScroll(ScrollModel& scrollView) override
    {
        offsets.push_back(scrollView.contentOffset());
        if (onScroll)
            onScroll(scrollView);
    }
    std::vector<QPointF> offsets;
    std::function<void(ScrollModel&)> onScroll;
};

struct ScrollModelFixture : ::testing::Test {
    ScrollModelFixture()
    {
        scroll.resize(100, 200);
        scroll.setContentSize({ 300, 200 });
        scroll.setContentOffset({ 100, 0 });
        scroll.setDelegate(&recorder);
    }
    void settle() { clock.advance(5000); }

    ManualClock clock;
    ScrollModel scroll;
    Recorder recorder;
    // Declared after scroll, so it is constructed after the model whose address it takes.
    SyntheticMouse mouse { &scroll };
};
}

TEST_F(ScrollModelFixture, ContentViewsFollowTheOffsetIncludingNegativeFrames)
{
    auto* page = new QWidget;
    scroll.addContentView(page, QRect(-100, 0, 100, 200));
    // The offset goes below the content start: the frame's x of -100 minus the offset's -50 puts
    // the widget at -50, while contentFrame stays in content coordinates.
    scroll.setContentOffset({ -50, 0 });
    EXPECT_EQ(page->geometry(), QRect(-50, 0, 100, 200));
    EXPECT_EQ(scroll.contentFrame(page), QRect(-100, 0, 100, 200));
    EXPECT_EQ(recorder.offsets.back(), QPointF(-50, 0));
}

TEST_F(ScrollModelFixture, PagingSnapsToTheNearestPageOrTheFlickedOne)
{
    scroll.setPagingEnabled(true);
    struct Case {
        QPointF to;
        int msPerStep;
        qreal expected;
    };
    // Each drag starts at x 100, so a drag to 30 moves the content by 70 and one to 80 moves it by
    // 20. Four steps at 100 ms each count as slow, and at 2 ms each as a flick.
    const Case cases[] = {
        { { 30, 100 }, 100, 200 }, // slow drag past half a page: next page
        { { 80, 100 }, 100, 100 }, // slow drag under the threshold: springs back
        { { 80, 100 }, 2, 200 }, // short flick: next page
        { { 120, 100 }, 2, 0 }, // short flick the other way: previous page
    };
    for (const Case& c : cases) {
        // Each case starts again on the middle page.
        scroll.setContentOffset({ 100, 0 });
        mouse.drag({ 100, 100 }, c.to, 4, [&] { clock.advance(c.msPerStep); });
        settle();
        EXPECT_EQ(scroll.contentOffset().x(), c.expected) << c.to.x() << " " << c.msPerStep;
        EXPECT_FALSE(scroll.isDecelerating());
    }
}

TEST_F(ScrollModelFixture, FreeScrollingDeceleratesReportingEveryStepAndStopsAtTheEdge)
{
    // Ten points over two 10 ms steps is fast enough that the release leaves the model
    // decelerating; afterDrag marks where those reports begin.
    mouse.drag({ 100, 100 }, { 90, 100 }, 2, [&] { clock.advance(10); });
    const size_t afterDrag = recorder.offsets.size();
    EXPECT_TRUE(scroll.isDecelerating());
    settle();
    // More than five reports after the drag show that each deceleration step is reported.
    EXPECT_GT(recorder.offsets.size(), afterDrag + 5);
    EXPECT_EQ(scroll.contentOffset().x(), 200) << "stops at the content's end";
    // Onwards step by step; the last report puts back what passed the edge.
    for (size_t i = afterDrag + 1; i + 1 < recorder.offsets.size(); ++i)
        EXPECT_GE(recorder.offsets[i].x(), recorder.offsets[i - 1].x());
}

TEST_F(ScrollModelFixture, APagingMotionCarriesOnAfterTheDelegateShiftsTheOffset)
{
    scroll.setPagingEnabled(true);
    // A delegate that recentres once a page is passed, as a circular list does.
    recorder.onScroll = [](ScrollModel& s) {
        // Once the offset reaches 200 the delegate pulls it back by 100, so the drag that would
        // land on 200 must end at 100.
        if (s.contentOffset().x() >= 200)
            s.setContentOffset(s.contentOffset() - QPointF(100, 0));
    };
    mouse.drag({ 100, 100 }, { 30, 100 }, 4, [&] { clock.advance(100); });
    settle();
    EXPECT_EQ(scroll.contentOffset().x(), 100);
}

} // namespace moxsdk
