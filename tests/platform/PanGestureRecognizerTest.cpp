/*
 * Tests for PanGestureRecognizer on a 300 by 300 widget fully covered by a child. The recognizer's
 * callback records each state and translation into the fixture, and a manual clock sets the time
 * between moves so the velocity can be checked. The cases cover the start threshold, a refused
 * start, disabling the recognizer mid-drag and resetting the translation from inside the callback.
 */
#include "ManualClock.h"
#include "SyntheticMouse.h"
#include "ReaderMoxSDK/platform/ui/PanGestureRecognizer.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace moxsdk {

using State = PanGestureRecognizer::State;

namespace {
struct PanFixture : ::testing::Test {
    PanFixture()
    {
        root.resize(300, 300);
        // A plain child passes the mouse on to the view that watches.
        child = new QWidget(&root);
        child->setGeometry(0, 0, 300, 300);
    }
    // The clock is advanced between moves so the recognizer measures velocity over a known time.
    ManualClock clock;
    QWidget root;
    QWidget* child;
    std::vector<State> states;
    std::vector<QPointF> translations;
};
}

// The press is at x = 200 and the release at x = 150, so the final translation is -50 measured
// from the press rather than from where the pan began. Fifty points in about 30 ms is roughly
// -1667 points per second.
TEST_F(PanFixture, BeginsAfterTheMinimumDistanceAndReportsTranslationAndVelocity)
{
    QPointF velocity;
    PanGestureRecognizer pan(&root, [&](PanGestureRecognizer& p) {
        states.push_back(p.state());
        translations.push_back(p.translation());
        velocity = p.velocity();
    });
    SyntheticMouse mouse(&root);
    mouse.press({ 200, 100 });
    mouse.move({ 195, 100 });
    EXPECT_TRUE(states.empty()) << "5 points is below the threshold";
    clock.advance(10);
    mouse.move({ 180, 100 });
    clock.advance(10);
    mouse.move({ 160, 100 });
    clock.advance(10);
    mouse.release({ 150, 100 });
    EXPECT_EQ(states, (std::vector { State::began, State::changed, State::ended }));
    EXPECT_EQ(translations.back(), QPointF(-50, 0));
    EXPECT_LT(velocity.x(), -1000) << "50 points in 30 ms";
}

// When shouldBegin returns false, no callback runs and the state ends as failed. After that,
// disabling the recognizer mid-drag reports cancelled once, and the later move and release report
// nothing.
TEST_F(PanFixture, ShouldBeginRefusalAndDisablingMidDrag)
{
    bool allow = false;
    PanGestureRecognizer pan(&root, [&](PanGestureRecognizer& p) { states.push_back(p.state()); });
    pan.setShouldBegin([&](PanGestureRecognizer&) { return allow; });
    SyntheticMouse mouse(&root);
    mouse.drag({ 100, 100 }, { 200, 100 }, 5);
    EXPECT_TRUE(states.empty());
    EXPECT_EQ(pan.state(), State::failed);

    allow = true;
    mouse.press({ 100, 100 });
    mouse.move({ 150, 100 });
    pan.setEnabled(false);
    mouse.move({ 160, 100 });
    mouse.release({ 160, 100 });
    EXPECT_EQ(states, (std::vector { State::began, State::cancelled }));
}

// Resetting the translation inside each callback makes the next report relative. A 60 point drag
// in three steps gives three reports of 20, and the release reports 0.
TEST_F(PanFixture, SetTranslationResetsTheReference)
{
    PanGestureRecognizer pan(&root, [&](PanGestureRecognizer& p) {
        translations.push_back(p.translation());
        p.setTranslation({});
    });
    SyntheticMouse mouse(&root);
    mouse.drag({ 100, 100 }, { 100, 160 }, 3);
    // Each report is the movement since the previous one.
    EXPECT_EQ(translations, (std::vector<QPointF> { { 0, 20 }, { 0, 20 }, { 0, 20 }, { 0, 0 } }));
}

} // namespace moxsdk
