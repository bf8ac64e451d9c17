/*
 * Tests for PageCurlController that drive it with a synthetic mouse and a manual clock, so every
 * turn runs to a known end. Book is both the data source and the delegate. It builds each page on
 * demand from a title such as "front 2" and logs every question and finish report, so a test can
 * compare the exact order of calls. The fixture shows a 300 by 400 view in double-sided mode,
 * starting at "front 2" without animation. Each helper drag advances the clock after every step
 * and then by a further second so the animation settles.
 */
#include "ManualClock.h"
#include "SyntheticMouse.h"
#include "ReaderMoxSDK/platform/ui/PageCurlController.h"
#include "ReaderMoxSDK/platform/ui/TapGestureRecognizer.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace moxsdk {

namespace {
// Pages are controllers named "front N" or "back N"; double-sided, the back
// of N follows its front and the front of N + 1 follows that back.
class Book final : public QObject, public PageCurlControllerDataSource, public PageCurlControllerDelegate {
public:
    // Each call returns a new controller whose title is the only state the other Book methods read
    // back.
    static ViewController* page(const QString& name)
    {
        auto* controller = new ViewController;
        controller->setTitle(name);
        return controller;
    }

    // Before a front comes the back of the leaf before it, and before a back comes its own front.
    // For example, "front 3" gives "back 2" and "back 2" gives "front 2". "front 0" has nothing
    // before it.
    ViewController* viewControllerBefore(PageCurlController*, ViewController* shown) override
    {
        log << "before " + shown->title();
        const auto [side, number] = parse(shown);
        if (side == "front")
            return number > 0 ? page(QStringLiteral("back %1").arg(number - 1)) : nullptr;
        return page(QStringLiteral("front %1").arg(number));
    }
    // After "front N" comes "back N", and after "back N" comes "front N+1". "front 4" returns
    // null, which makes it the last page.
    ViewController* viewControllerAfter(PageCurlController*, ViewController* shown) override
    {
        log << "after " + shown->title();
        const auto [side, number] = parse(shown);
        if (side == "front")
            return number < 4 ? page(QStringLiteral("back %1").arg(number)) : nullptr;
        return page(QStringLiteral("front %1").arg(number + 1));
    }
    // The bools print as 1 or 0, as the expected strings show. `previous.last()` is the face shown
    // before the turn and the controller's last view controller is the face shown after it.
    void didFinishAnimating(PageCurlController* curl, bool finished, const QList<ViewController*>& previous,
        bool completed) override
    {
        log << QStringLiteral("finished %1 completed %2 from %3 to %4")
                   .arg(finished)
                   .arg(completed)
                   .arg(previous.last()->title(), curl->viewControllers().last()->title());
    }

    QStringList log;

private:
    // A title with fewer than two words yields an empty side or the number 0, because
    // QStringList::value pads missing items.
    static std::pair<QString, int> parse(ViewController* controller)
    {
        const QStringList parts = controller->title().split(' ');
        return { parts.value(0), parts.value(1).toInt() };
    }
};

struct PageCurlFixture : ::testing::Test {
    // Double-sided mode is set before the first page is given. The initial page is set without
    // animation, so no log entries come from construction.
    PageCurlFixture()
    {
        curl.view()->resize(300, 400);
        curl.view()->show();
        curl.setDataSource(&book);
        curl.setDelegate(&book);
        curl.setDoubleSided(true);
        curl.setViewControllers({ Book::page("front 2") }, PageCurlController::NavigationDirection::forward, false);
    }
    void drag(qreal fromX, qreal toX)
    {
        // Ten steps at a fixed y of 200, with 16 ms of clock after each step, make the drag take
        // about 160 ms.
        mouse.drag({ fromX, 200 }, { toX, 200 }, 10, [this] { clock.advance(16); });
        clock.advance(1000);
    }
    QStringList titles() const
    {
        QStringList names;
        for (ViewController* controller : curl.viewControllers())
            names << controller->title();
        return names;
    }

    // Members are built in declaration order, so `mouse` reads `curl.view()` only after `curl`
    // exists.
    ManualClock clock;
    Book book;
    PageCurlController curl;
    SyntheticMouse mouse { curl.view() };
};
}

TEST_F(PageCurlFixture, DoubleSidedTurnsAskForTheLeafBackThenTheNextFront)
{
    // A right-to-left drag turns forward. The controller asks for the back of the current leaf and
    // then the next front, and keeps the back first with the new front last.
    drag(250, 50);
    EXPECT_EQ(book.log, (QStringList { "after front 2", "after back 2", "finished 1 completed 1 from front 2 to front 3" }));
    EXPECT_EQ(titles(), (QStringList { "back 2", "front 3" }));

    book.log.clear();
    // The reverse drag asks "before" for the front first and then for the back of the previous
    // leaf, and ends on "front 2" behind "back 2".
    drag(50, 250);
    EXPECT_EQ(book.log, (QStringList { "before front 3", "before back 2", "finished 1 completed 1 from front 3 to front 2" }));
    EXPECT_EQ(titles(), (QStringList { "back 2", "front 2" }));
}

TEST_F(PageCurlFixture, AnAbandonedDragFinishesWithoutCompletingAndTheLastPageDoesNotTurn)
{
    // A 30 point drag made slowly, with a 200 ms pause before release, still asks for both faces
    // but finishes with completed 0 and leaves "front 2" shown.
    mouse.press({ 250, 200 });
    for (qreal x : { 235.0, 225.0, 220.0 }) {
        clock.advance(50);
        mouse.move({ x, 200 });
    }
    clock.advance(200);
    mouse.release({ 220, 200 });
    clock.advance(1000);
    EXPECT_EQ(book.log, (QStringList { "after front 2", "after back 2", "finished 1 completed 0 from front 2 to front 2" }));

    // "front 4" has nothing after it, so the drag stops at the first question and no finish report
    // follows.
    curl.setViewControllers({ Book::page("front 4") }, PageCurlController::NavigationDirection::forward, false);
    book.log.clear();
    drag(250, 50);
    EXPECT_EQ(book.log, QStringList { "after front 4" });
    EXPECT_EQ(titles(), QStringList { "front 4" });
}

TEST_F(PageCurlFixture, TapsNearTheEdgesTurnUnlessDisabled)
{
    // In the 300 wide view, x = 290 is near the right edge and turns forward, while x = 10 turns
    // back.
    mouse.click({ 290, 200 });
    clock.advance(1000);
    EXPECT_EQ(titles().last(), "front 3");
    mouse.click({ 10, 200 });
    clock.advance(1000);
    EXPECT_EQ(titles().last(), "front 2");
    mouse.click({ 150, 200 });
    clock.advance(1000);
    EXPECT_EQ(titles().last(), "front 2") << "the middle does not turn";

    // The test relies on the first gesture recognizer being the tap recognizer. The assertion
    // stops the test if it is not.
    auto* tap = qobject_cast<TapGestureRecognizer*>(curl.gestureRecognizers().first());
    ASSERT_NE(tap, nullptr);
    tap->setEnabled(false);
    book.log.clear();
    mouse.click({ 290, 200 });
    clock.advance(1000);
    // With the tap disabled, an edge click does not even ask the data source.
    EXPECT_TRUE(book.log.isEmpty());
}

TEST_F(PageCurlFixture, ProgrammaticTurnsShowTheFrontLastAndPlayOverIt)
{
    bool completed = false;
    // The pages are given front then back, yet titles() lists "back 2" before "front 3", so the
    // controller reorders them to keep the front last.
    curl.setViewControllers({ Book::page("front 3"), Book::page("back 2") }, PageCurlController::NavigationDirection::forward,
        true, [&](bool finished) { completed = finished; });
    EXPECT_EQ(titles(), (QStringList { "back 2", "front 3" })) << "current at once";
    // isInteracting stays true while the programmatic animation plays and turns false once the
    // clock passes its end.
    EXPECT_TRUE(curl.isInteracting());
    clock.advance(1000);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(curl.isInteracting());
    EXPECT_TRUE(book.log.isEmpty()) << "no data source question, no delegate report";
}

} // namespace moxsdk
