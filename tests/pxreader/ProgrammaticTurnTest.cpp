/*
 * Tests how the page view controller turns pages when code asks rather than a finger, across all
 * nine transition styles and a few single-style cases. Parameterized tests take one TurnCase row,
 * build the fixture with its style, show page 2 and compare the reader's log of data-source and
 * delegate calls with the row, once right after the call and again after settle(). Other tests
 * cover switching styles, turns asked for during a drag, the reveal speed and clock-driven timer
 * of autoGradually, page-curl neighbour queries, the mirrored back side, and that a dropped
 * controller or data source leaves no timers and makes no calls.
 */
#include "PageTurnFixture.h"

#include "ReaderMoxSDK/pxreader/PXContentViewController.h"
#include "ReaderMoxSDK/pxreader/PXGraduallyShowView.h"
#include "WaitFor.h"

#include "ReaderMoxSDK/platform/ui/PageCurlController.h"
#include "ReaderMoxSDK/platform/ui/TapGestureRecognizer.h"

#include <QPointer>

namespace moxsdk {

namespace {
using Log = QStringList;

// One row per style, with the expected log split by when it appears: page curl and the two
// non-animated styles log during the call, the scroll and cover styles only once the turn has
// settled.
struct TurnCase {
    TransitionStyle style;
    // Logged by the call itself, then by the time the turn has settled.
    Log forwardAtOnce;
    Log forwardSettled;
    Log reverseAtOnce;
    Log reverseSettled;
};

// TurnsDuringDrags takes the first seven rows, so the styles a user can drag must stay at the
// front of this table.
const TurnCase kTurnCases[] = {
    { TransitionStyle::pageCurl, { "background 2", "current 3" }, {}, { "background 1", "current 1" }, {} },
    { TransitionStyle::horizontalScroll, {}, { "current 3" }, {}, { "current 1" } },
    { TransitionStyle::verticalScroll, {}, { "current 3" }, {}, { "current 1" } },
    { TransitionStyle::horizontalPageScroll, {}, { "current 3" }, {}, { "current 1" } },
    { TransitionStyle::verticalPageScroll, {}, { "current 3" }, {}, { "current 1" } },
    { TransitionStyle::horizontalCover, {}, { "current 3" }, {}, { "current 1" } },
    { TransitionStyle::verticalCover, {}, { "current 3" }, {}, { "current 1" } },
    { TransitionStyle::noneAnimation, { "current 3" }, {}, { "current 1" }, {} },
    { TransitionStyle::autoGradually, { "current 3" }, {}, { "current 1" }, {} },
};

// Lets gtest print a failing parameter as its style number rather than as raw bytes.
void PrintTo(const TurnCase& c, std::ostream* os)
{
    *os << "style " << int(c.style);
}

// Yields suite names such as "style3"; the int keeps each name unique and alphanumeric, as gtest
// requires.
std::string styleName(const ::testing::TestParamInfo<TurnCase>& info)
{
    return "style" + std::to_string(int(info.param.style));
}

// A separate suite so it can be instantiated with only part of kTurnCases.
class ProgrammaticTurns : public PageTurnFixture, public ::testing::WithParamInterface<TurnCase> { };
class TurnsDuringDrags : public ProgrammaticTurns { };
}

TEST_P(ProgrammaticTurns, AnimatedStepsAskAndReportAsTheStyleDoes)
{
    const TurnCase& c = GetParam();
    build(c.style);
    // Holds references into the TurnCase from GetParam, which outlives the loop.
    struct Step {
        int to;
        Direction direction;
        const Log& atOnce;
        const Log& settled;
    };
    // Both steps start from page 2: forward to 3, then reverse to 1.
    for (const Step& step : { Step { 3, Direction::forward, c.forwardAtOnce, c.forwardSettled },
             Step { 1, Direction::reverse, c.reverseAtOnce, c.reverseSettled } }) {
        // Re-shows page 2 so the reverse step does not start from the page the forward step left.
        show(2);
        controller->setView(reader.page(step.to), step.direction, true);
        EXPECT_EQ(reader.log, step.atOnce) << "to " << step.to;
        // Cleared so the settled check sees only what was logged after the call returned.
        reader.log.clear();
        settle();
        EXPECT_EQ(reader.log, step.settled) << "to " << step.to;
        // last() because some styles keep more than one view in the container.
        EXPECT_EQ(shownIndexes().last(), step.to);
    }
}

TEST_P(ProgrammaticTurns, SwitchingStyleEmptiesTheContainerAndKeepsThePageTheReaderShowsAgain)
{
    const TurnCase& c = GetParam();
    build(c.style);
    show(2);
    QPointer<QWidget> page = reader.current;
    ASSERT_TRUE(page);
    // Wraps with % 9 so autoGradually (8) moves on to style 0 and every row switches to a
    // different style.
    const TransitionStyle next = TransitionStyle((int(c.style) + 1) % 9);
    // The first pass sets the style already in use; the test expects that to empty the container
    // too.
    for (TransitionStyle style : { c.style, next }) {
        controller->setTransitionStyle(style);
        EXPECT_TRUE(controller->shownViews().isEmpty());
        // Reinstalls the same widget; the QPointer shows whether the old container deleted it.
        controller->setView(page, Direction::forward, false);
        drainMainQueue();
        ASSERT_TRUE(page) << "the page left with the old container";
        EXPECT_EQ(controller->shownViews().last(), page.data());
        EXPECT_TRUE(page->isVisibleTo(controller->view()));
        EXPECT_EQ(reader.log.last(), "current 2");
    }
}

TEST_P(TurnsDuringDrags, ATurnAskedForDuringADragRunsWhenTheDragEnds)
{
    build(GetParam().style);
    show(2);
    // The drag is left open here and ended by lift() below, so the turn is asked for while the
    // finger is still down.
    drag({ 0.8, 0.3 }, 30, false);
    controller->setView(reader.page(0), Direction::reverse, true);
    // The turn must wait: page 0 is not reported while the drag holds.
    EXPECT_FALSE(reader.log.contains("current 0"));
    lift();
    settle();
    ASSERT_FALSE(reader.log.isEmpty());
    EXPECT_EQ(reader.log.last(), "current 0") << reader.log.join(", ").toStdString();
    EXPECT_EQ(pageIndex(reader.current), 0);
}

INSTANTIATE_TEST_SUITE_P(Styles, ProgrammaticTurns, ::testing::ValuesIn(kTurnCases), styleName);
// Styles 0 to 6: the ones the user can drag.
INSTANTIATE_TEST_SUITE_P(Styles, TurnsDuringDrags,
    ::testing::ValuesIn(std::begin(kTurnCases), std::begin(kTurnCases) + 7), styleName);

// Only autoGradually keeps a speed: set under horizontalCover it reads 0, and setting
// autoGradually again builds a new container that reads 0 until set anew.
TEST_F(PageTurnFixture, SpeedBelongsToTheRevealStyleAlone)
{
    build(TransitionStyle::horizontalCover);
    controller->setSpeed(0.48);
    EXPECT_EQ(controller->speed(), 0);
    controller->setTransitionStyle(TransitionStyle::autoGradually);
    EXPECT_EQ(controller->speed(), 0);
    controller->setSpeed(0.48);
    EXPECT_EQ(controller->speed(), 0.48);
    controller->setTransitionStyle(TransitionStyle::autoGradually);
    EXPECT_EQ(controller->speed(), 0) << "a new container reads 0 until set again";
}

TEST_F(PageTurnFixture, AutoReadingRevealsOnItsTimerAndStopsAtTheEnd)
{
    build(TransitionStyle::autoGradually);
    show(3);
    PXGraduallyShowView* gradual = controller->graduallyView();
    // The reveal grows the next page to this height, so the tick counts below are derived from it.
    const int fullHeight = gradual->height();

    // Starting the reveal asks once for the page after 3 and puts page 4 in front at height 0.
    controller->setSpeed(0.48);
    EXPECT_EQ(reader.log, Log { "after 3" });
    QWidget* next = controller->shownViews().first();
    EXPECT_EQ(pageIndex(next), 4);
    EXPECT_EQ(next->height(), 0);
    // 239 ms is one millisecond short of the first 240 ms tick, so nothing has grown yet.
    clock.advance(239);
    EXPECT_EQ(next->height(), 0);
    // Total 960 ms is four ticks; at half a point per tick the height reaches 2.
    clock.advance(240 * 3 + 1);
    EXPECT_EQ(next->height(), 2) << "half a point every 240 ms";

    // Paused, then resumed from the same height without a new question.
    controller->setSpeed(0);
    // With speed 0 the timer is stopped, so ten seconds add nothing.
    clock.advance(10'000);
    EXPECT_EQ(next->height(), 2);
    controller->setSpeed(0.48);
    EXPECT_EQ(reader.log, Log { "after 3" });

    // Full height after 2 × H ticks; taken over one tick later.
    clock.advance(240 * qint64(2 * fullHeight - 4));
    EXPECT_EQ(next->height(), fullHeight);
    EXPECT_EQ(reader.log, Log { "after 3" });
    // One tick after full height, page 4 takes over and is reported, and the page after it is
    // asked for; nothing comes back, so the reveal stops.
    clock.advance(240);
    EXPECT_EQ(reader.log, (Log { "after 3", "current 4", "after 4" }));
    EXPECT_EQ(shownIndexes(), QList<int> { 4 });
    EXPECT_FALSE(gradual->isTimerRunning()) << "stops quietly at the end of the book";
    EXPECT_EQ(clock.activeTimers(), 0u);
}

TEST_F(PageTurnFixture, AutoReadingGoesOnFromPageToPage)
{
    build(TransitionStyle::autoGradually);
    show(0);
    controller->setSpeed(0.48);
    const int fullHeight = controller->graduallyView()->height();
    // Each page needs 2H ticks to grow and one more to hand over, so twice (2H + 1) ticks walks
    // through exactly two pages.
    clock.advance(240 * qint64(2 * fullHeight + 1) * 2);
    EXPECT_EQ(reader.log, (Log { "after 0", "current 1", "after 1", "current 2", "after 2" }));
}

// With one side, the curl never asks for the "background" entries that the double-sided row in
// kTurnCases expects.
TEST_F(PageTurnFixture, PageCurlSingleSidedAsksForFrontsOnly)
{
    build(TransitionStyle::pageCurl);
    controller->setDoubleSided(false);
    show(2);
    drag({ 0.8, 0.2 });
    EXPECT_EQ(reader.log, (Log { "after 2", "current 3" }));
    reader.log.clear();
    // A reverse turn back to page 2 logs only the page itself.
    controller->setView(reader.page(2), Direction::reverse, true);
    EXPECT_EQ(reader.log, Log { "current 2" });
}

TEST(PXContentViewControllerTest, ABackSideShowsItsPageMirrored)
{
    QWidget page;
    page.resize(100, 50);
    page.setAutoFillBackground(true);
    auto* left = new QWidget(&page);
    left->setGeometry(0, 0, 50, 50);
    left->setAutoFillBackground(true);
    QPalette palette = left->palette();
    palette.setColor(QPalette::Window, Qt::red);
    left->setPalette(palette);

    // A front side: third argument false, so it is not a background.
    auto* front = new QWidget;
    PXContentViewController frontSide(front, { 100, 50 }, false);
    EXPECT_TRUE(frontSide.available());
    EXPECT_FALSE(frontSide.isBackground());

    // A page whose left half is red, handed to a controller made as a back side.
    auto* back = new QWidget;
    back->resize(100, 50);
    back->setAutoFillBackground(true);
    auto* backLeft = new QWidget(back);
    backLeft->setGeometry(0, 0, 50, 50);
    backLeft->setAutoFillBackground(true);
    backLeft->setPalette(palette);
    PXContentViewController backSide(back, { 100, 50 }, true);
    // The back side's view is grabbed, so the check sees what it actually draws, mirrored left to
    // right.
    const QImage image = backSide.view()->grab().toImage();
    EXPECT_EQ(QColor(image.pixel(90, 25)), QColor(Qt::red)) << "the left half drawn on the right";
    EXPECT_NE(QColor(image.pixel(10, 25)), QColor(Qt::red));

    // Made without a page, the controller reports neither availability nor a back side even though
    // true was passed, yet still has a content view.
    PXContentViewController empty(nullptr, { 100, 50 }, true);
    EXPECT_FALSE(empty.available());
    EXPECT_FALSE(empty.isBackground());
    ASSERT_NE(empty.contentView(), nullptr);
}

TEST_P(ProgrammaticTurns, TapsReachTheReaderInsteadOfTurning)
{
    build(GetParam().style);
    show(2);
    // The reader watches taps on the controller's view.
    TapGestureRecognizer readerTap(controller->view());
    std::vector<QPoint> taps;
    QObject::connect(&readerTap, &TapGestureRecognizer::recognized, &readerTap, [&](QPoint p) { taps.push_back(p); });
    SyntheticMouse mouse(controller->view());
    // A click 5 points from the right edge, where a tap could be taken for a forward turn.
    mouse.click({ controller->view()->width() - 5.0, 300 });
    settle();
    EXPECT_TRUE(reader.log.isEmpty());
    ASSERT_EQ(taps.size(), 1u);
}

// The controller is dropped with a reveal speed set, a programmatic turn under way and a drag left
// open; running the clock and the main queue afterwards must leave no fake timer alive.
TEST_P(ProgrammaticTurns, TheControllerMayGoWhileATurnOrReadingRuns)
{
    build(GetParam().style);
    show(2);
    controller->setSpeed(0.48);
    controller->setView(reader.page(3), Direction::forward, true);
    drag({ 0.8, 0.5 }, 10, false);
    controller.reset();
    clock.advance(5000);
    drainMainQueue();
    EXPECT_EQ(clock.activeTimers(), 0u);
}

TEST_P(ProgrammaticTurns, AMissingDataSourceOrDelegateIsNeverCalled)
{
    build(GetParam().style);
    show(2);
    {
        FakeReader gone(kPageCount);
        controller->setDataSource(&gone);
        controller->setDelegate(&gone);
    }
    controller->setSpeed(0.48);
    drag({ 0.8, 0.2 });
    controller->setView(reader.page(1), Direction::reverse, true);
    settle();
    // Neither the dead reader nor the fixture's reader is called, yet setView still moves to the
    // page it was given.
    EXPECT_TRUE(reader.log.isEmpty());
    EXPECT_EQ(shownIndexes().last(), 1);
}

TEST(PXPageViewControllerTest, ReadingThePagesBeforeTheViewLoadsBuildsOneCurl)
{
    // Built with page curl before its view loads: no views shown, exactly one curl child, parented
    // to this controller.
    PXPageViewController controller(TransitionStyle::pageCurl);
    EXPECT_TRUE(controller.shownViews().isEmpty());
    EXPECT_EQ(controller.findChildren<PageCurlController*>().size(), 1);
    EXPECT_EQ(controller.pageCurlController()->parentViewController(), &controller);
    // Raw style values are accepted in 0 to 8 only: 9 and −1 give nothing, 8 gives autoGradually.
    EXPECT_FALSE(transitionStyleFromRawValue(9).has_value());
    EXPECT_FALSE(transitionStyleFromRawValue(-1).has_value());
    EXPECT_EQ(transitionStyleFromRawValue(8), TransitionStyle::autoGradually);
}

TEST_P(ProgrammaticTurns, ContainersFollowTheViewSizeAndKeepThePage)
{
    build(GetParam().style);
    show(2);
    // After a resize the shown container matches the new size and still holds page 2.
    controller->view()->resize(320, 600);
    QWidget* shown = controller->shownViews().last();
    EXPECT_EQ(pageIndex(shown), 2);
    EXPECT_EQ(shown->size(), QSize(320, 600));
    // The resize may report nothing, but if it reports a page, the last one must be page 2.
    EXPECT_TRUE(reader.log.filter("current").isEmpty() || reader.log.last() == "current 2");
}

TEST_F(PageTurnFixture, PageCurlReportsTheGivenPageAtOnceAndAnswersOnlyForItsOwnPages)
{
    build(TransitionStyle::pageCurl);
    show(2);
    const QPointer<QWidget> shown = reader.current;
    ASSERT_TRUE(shown);
    // Setting the page already shown still reports it, animated or not, and only that page.
    for (const bool animated : { false, true }) {
        controller->setView(shown, Direction::forward, animated);
        EXPECT_EQ(reader.log.filter("current"), Log { "current 2" }) << "the page already shown, animated " << animated;
        settle();
        reader.log.clear();
    }

    // A controller the curl names that is not a page side, or a side made
    // without a page view, has no neighbours and asks the reader nothing.
    PageCurlController* curl = controller->pageCurlController();
    // Neither a plain ViewController nor a page side made without a page has neighbours, and
    // asking about them logs nothing.
    ViewController stranger;
    PXContentViewController empty(nullptr, { 100, 50 }, false);
    for (ViewController* named : { &stranger, static_cast<ViewController*>(&empty) }) {
        EXPECT_EQ(controller->viewControllerBefore(curl, named), nullptr);
        EXPECT_EQ(controller->viewControllerAfter(curl, named), nullptr);
    }
    EXPECT_TRUE(reader.log.isEmpty());
}

} // namespace moxsdk
