/*
 * Parameterized tests that run every TransitionStyle in kStyleCases through dragged page turns on
 * a PageTurnFixture. Each test builds the style, shows a page and feeds a sequence of drag values
 * to drag(). It then compares the fixture reader's log of entries, and the current page index,
 * with what the row expects. One test turns forward, turns backward and cancels a turn, each from
 * page 2; the other checks that the first and last pages never turn.
 */
#include "PageTurnFixture.h"

#include "ReaderMoxSDK/pxreader/PXCircleScrollView.h"
#include "ReaderMoxSDK/pxreader/PXCoverPageView.h"
#include "ReaderMoxSDK/pxreader/PXGraduallyShowView.h"

#include "ReaderMoxSDK/platform/ui/PageCurlController.h"

namespace moxsdk {

namespace {
using Log = QStringList;

// One row per style: the drag values and the exact log expected for a forward turn, a backward
// turn and a cancelled one. An empty log means the style neither asks for nor reports anything.
struct StyleCase {
    TransitionStyle style;
    std::vector<qreal> forward;
    Log forwardLog;
    std::vector<qreal> backward;
    Log backwardLog;
    // Dragged less than it takes to turn, or turned back before release.
    std::vector<qreal> cancelled;
    Log cancelledLog;
};

// googletest prints a parameter through this overload, so failure messages name the style only by
// its integer value.
void PrintTo(const StyleCase& c, std::ostream* os)
{
    *os << "style " << int(c.style);
}

// Suffix for each instantiated test name, e.g. a style whose integer value is 3 yields "style3".
std::string styleName(const ::testing::TestParamInfo<StyleCase>& info)
{
    return "style" + std::to_string(int(info.param.style));
}

// In these rows, scroll styles log one more neighbour request after a turn ("after 3", "before
// 1"), and their cancelled drags log only the first request. Cover styles cancel with three drag
// values instead of two.
const StyleCase kStyleCases[] = {
    { TransitionStyle::pageCurl,
        { 0.8, 0.2 }, { "after 2", "background 2", "current 3" },
        { 0.2, 0.8 }, { "before 2", "background 1", "current 1" },
        { 0.8, 0.7 }, { "after 2", "background 2", "current 2" } },
    { TransitionStyle::horizontalScroll,
        { 0.98, -0.2 }, { "after 2", "current 3", "after 3" },
        { 0.02, 1.2 }, { "before 2", "current 1", "before 1" },
        { 0.8, 0.6 }, { "after 2" } },
    { TransitionStyle::verticalScroll,
        { 0.98, -0.2 }, { "after 2", "current 3", "after 3" },
        { 0.02, 1.2 }, { "before 2", "current 1", "before 1" },
        { 0.8, 0.6 }, { "after 2" } },
    { TransitionStyle::horizontalPageScroll,
        { 0.8, 0.2 }, { "after 2", "current 3" },
        { 0.2, 0.8 }, { "before 2", "current 1" },
        { 0.8, 0.5 }, { "after 2" } },
    { TransitionStyle::verticalPageScroll,
        { 0.8, 0.2 }, { "after 2", "current 3" },
        { 0.2, 0.8 }, { "before 2", "current 1" },
        { 0.8, 0.5 }, { "after 2" } },
    { TransitionStyle::horizontalCover,
        { 0.8, 0.2 }, { "after 2", "current 3" },
        { 0.2, 0.8 }, { "before 2", "current 1" },
        { 0.8, 0.4, 0.5 }, { "after 2" } },
    { TransitionStyle::verticalCover,
        { 0.8, 0.2 }, { "after 2", "current 3" },
        { 0.2, 0.8 }, { "before 2", "current 1" },
        { 0.8, 0.4, 0.5 }, { "after 2" } },
    { TransitionStyle::noneAnimation,
        { 0.8, 0.2 }, {},
        { 0.2, 0.8 }, {},
        { 0.8, 0.5 }, {} },
};

class DraggedTurns : public PageTurnFixture, public ::testing::WithParamInterface<StyleCase> { };
}

TEST_P(DraggedTurns, AskAndReportInOrderForwardBackwardAndCancelled)
{
    const StyleCase& c = GetParam();
    build(c.style);

    // Each gesture starts from page 2 so that both neighbours exist. The exact comparisons need
    // the log to hold only this gesture's entries.
    show(2);
    drag(c.forward);
    EXPECT_EQ(reader.log, c.forwardLog) << "forward";

    show(2);
    drag(c.backward);
    EXPECT_EQ(reader.log, c.backwardLog) << "backward";

    show(2);
    drag(c.cancelled);
    EXPECT_EQ(reader.log, c.cancelledLog) << "cancelled";
    // A cancelled drag must leave page 2 current.
    EXPECT_EQ(pageIndex(reader.current), 2) << "the page stays";
}

TEST_P(DraggedTurns, AtTheFirstAndLastPageNothingTurnsAndTheEndIsAskedOncePerGesture)
{
    const StyleCase& c = GetParam();
    build(c.style);
    // noneAnimation rows expect empty logs, so the log checks below apply only to styles that
    // drag.
    const bool drags = c.style != TransitionStyle::noneAnimation;

    show(0);
    drag(c.backward);
    // QStringList::filter matches substrings, so any entry containing "current" would mean the
    // first page was left.
    EXPECT_FALSE(reader.log.filter("current").size()) << reader.log.join(", ").toStdString();
    if (drags) {
        ASSERT_FALSE(reader.log.isEmpty());
        // Every entry must be a request for the page before page 0, however many times it was
        // asked.
        EXPECT_EQ(reader.log.filter("before 0").size(), reader.log.size());
    }
    EXPECT_EQ(pageIndex(reader.current), 0);

    // The expected "after 4" matches the last page only when kPageCount is 5.
    show(kPageCount - 1);
    // The log is cleared between two gestures in a row. This checks that the end is asked for
    // exactly once in each gesture, not only in the first.
    for (int gesture = 0; gesture < 2; ++gesture) {
        drag(c.forward);
        EXPECT_EQ(reader.log, drags ? Log { "after 4" } : Log {}) << "gesture " << gesture;
        EXPECT_EQ(pageIndex(reader.current), kPageCount - 1);
        reader.log.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, DraggedTurns, ::testing::ValuesIn(kStyleCases), styleName);

} // namespace moxsdk
