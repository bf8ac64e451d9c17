/*
 * Checks Carousel with a ManualClock that drives its timers, so time moves only when the test
 * advances it. Banners acts as both data source and delegate: it serves BannerCell views tagged
 * with their item index and records the highlight questions and selections. The tests cover
 * automatic sliding at an interval given in seconds, wrap-around and swipe paging, with or without
 * endless mode. They also cover one-item carousels and the highlight question asked before a tap
 * selects an item.
 */
#include "ReaderMoxSDK/platform/ui/PlatformUI.h"
#include "ReaderMoxSDK/platform/ui/views/Carousel.h"

#include "ManualClock.h"

#include <QTest>

#include <gtest/gtest.h>

namespace moxsdk {

namespace {

// index stays -1 until cellForItem assigns it.
class BannerCell : public ReusableView {
    Q_OBJECT
public:
    int index = -1;
};

class Banners : public QObject, public CarouselDataSource, public CarouselDelegate {
    Q_OBJECT
public:
    int count = 3;
    // The answer given to shouldHighlightItem; the tap test turns it off and on.
    bool highlight = true;
    QList<int> asked;
    QList<int> selected;

    int numberOfItems(Carousel*) override { return count; }
    ReusableView* cellForItem(Carousel* carousel, int index) override
    {
        // "cell" is registered in SetUp with a factory for BannerCell, so the cast succeeds.
        auto* cell = qobject_cast<BannerCell*>(carousel->dequeueReusableCell("cell"));
        cell->index = index;
        return cell;
    }
    bool shouldHighlightItem(Carousel*, int index) override
    {
        asked.append(index);
        return highlight;
    }
    void didSelectItem(Carousel*, int index) override { selected.append(index); }
};

class CarouselTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        carousel.registerClass("cell", [] { return new BannerCell; });
        carousel.resize(375, 130);
        carousel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&carousel));
    }
    void attach()
    {
        carousel.setDataSource(&banners);
        carousel.setDelegate(&banners);
    }
    // Returns -1 when the carousel has no current cell.
    int shownIndex() const
    {
        auto* cell = qobject_cast<BannerCell*>(carousel.currentCell());
        return cell ? cell->index : -1;
    }
    // Negative dx drags left and moves to the next page; positive dx goes back one page.
    void swipe(int dx)
    {
        QTest::mousePress(&carousel, Qt::LeftButton, {}, QPoint(180, 60));
        QTest::mouseRelease(&carousel, Qt::LeftButton, {}, QPoint(180 + dx, 60));
    }

    // Outlives the carousel, whose timers stop on it.
    ManualClock clock;
    Carousel carousel;
    Banners banners;
};

TEST_F(CarouselTest, SlidesOnItsOwnAtItsIntervalAndWrapsAround)
{
    attach();
    // 3 seconds, so the first slide fires at 3000 ms: nothing at 2999, index 1 at 3000.
    carousel.setAutomaticSlidingInterval(3);
    QList<int> seen;
    QObject::connect(&carousel, &Carousel::currentIndexChanged, &carousel, [&seen](int index) { seen.append(index); });
    clock.advance(2999);
    EXPECT_TRUE(seen.isEmpty());
    clock.advance(1);
    EXPECT_EQ(seen, (QList<int> { 1 }));
    // Half-way through the slide both pages show, the new one coming in from the right.
    clock.advance(150);
    ASSERT_NE(carousel.currentCell(), nullptr);
    EXPECT_EQ(shownIndex(), 0);
    // Half-way through, the current cell is still item 0, pushed more than half its width out to
    // the left.
    EXPECT_LT(carousel.currentCell()->x(), -carousel.width() / 2);
    clock.advance(150 + Animation::kFrameIntervalMs);
    EXPECT_EQ(shownIndex(), 1);
    EXPECT_EQ(carousel.currentCell()->pos(), QPoint(0, 0));

    // Automatic slides start over at the first item even when not endless.
    clock.advance(6000 - 300 - Animation::kFrameIntervalMs);
    EXPECT_EQ(seen, (QList<int> { 1, 2, 0 }));

    // A swipe restarts the wait for the next automatic slide.
    clock.advance(1000);
    // The swipe at 10000 ms moves to 1 and resets the timer, so the next slide fires after 2999 +
    // 1 ms more.
    swipe(-100);
    EXPECT_EQ(seen, (QList<int> { 1, 2, 0, 1 }));
    clock.advance(2999);
    EXPECT_EQ(seen.size(), 4);
    clock.advance(1);
    EXPECT_EQ(seen, (QList<int> { 1, 2, 0, 1, 2 }));

    // An interval of 0 stops automatic sliding and leaves no timer running.
    carousel.setAutomaticSlidingInterval(0);
    clock.advance(10'000);
    EXPECT_EQ(seen.size(), 5);
    EXPECT_EQ(shownIndex(), carousel.currentIndex());
    EXPECT_EQ(clock.activeTimers(), 0u);
}

TEST_F(CarouselTest, OneItemNeverSlides)
{
    banners.count = 1;
    attach();
    // 0.01 s is a 10 ms interval; with one item neither that nor the swipe may change the page.
    carousel.setAutomaticSlidingInterval(0.01);
    swipe(-100);
    clock.advance(1000);
    EXPECT_EQ(carousel.currentIndex(), 0);
    EXPECT_EQ(shownIndex(), 0);
}

TEST_F(CarouselTest, SwipesTurnPagesEndlesslyOnlyWhenEndless)
{
    // With animations off, each swipe finishes at once; they are turned back on at the end for
    // later tests.
    PlatformUI::setAnimationsEnabled(false);
    attach();
    swipe(100);
    EXPECT_EQ(carousel.currentIndex(), 0) << "not endless: no page before the first";
    swipe(-100);
    EXPECT_EQ(shownIndex(), 1);
    carousel.setInfinite(true);
    // In endless mode, going back from 1 reaches 0 and then wraps around to the last item, 2.
    swipe(100);
    swipe(100);
    EXPECT_EQ(carousel.currentIndex(), 2);
    EXPECT_EQ(shownIndex(), 2);
    PlatformUI::setAnimationsEnabled(true);
}

TEST_F(CarouselTest, TapAsksWhetherToHighlightBeforeSelecting)
{
    attach();
    banners.highlight = false;
    // The tap lands on item 0; the delegate is asked and says no, so nothing is selected.
    QTest::mouseClick(&carousel, Qt::LeftButton, {}, QPoint(100, 60));
    EXPECT_EQ(banners.asked, (QList<int> { 0 }));
    EXPECT_TRUE(banners.selected.isEmpty());
    banners.highlight = true;
    QTest::mouseClick(&carousel, Qt::LeftButton, {}, QPoint(100, 60));
    EXPECT_EQ(banners.selected, (QList<int> { 0 }));
}

} // namespace

} // namespace moxsdk

#include "CarouselTest.moc"
