/*
 * Checks ViewLayer's alpha, fade, corner radius and border helpers on widgets placed in a host
 * screen's view. The fixture shows that screen before each test. The fade test moves time by hand
 * through ManualClock, so each fade step lands at a known moment. The other tests read back the
 * window's pixels and send real clicks, to see what is drawn and which widget takes a touch.
 */
#include "ManualClock.h"
#include "UiTestFixture.h"
#include "WindowPixels.h"

#include "ReaderMoxSDK/platform/ui/ViewLayer.h"

#include <QPushButton>
#include <QSignalSpy>

namespace moxsdk {

namespace {

// Adds a shown child of parent filled with one solid colour at frame. The pixel checks depend on
// this fill.
QWidget* coloured(QWidget* parent, const QColor& color, const QRect& frame)
{
    auto* view = new QWidget(parent);
    // A plain QWidget paints its Window palette colour only with auto-fill on; without it the
    // probes would read what lies beneath.
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, color);
    view->setPalette(palette);
    view->setGeometry(frame);
    view->show();
    return view;
}

class ViewLayerTest : public UiTestFixture {
protected:
    void SetUp() override
    {
        UiTestFixture::SetUp();
        host = showHostScreen();
    }

    ViewController* host = nullptr;
};

TEST_F(ViewLayerTest, FadeStepsWithTheClockAndANewFadeTakesOver)
{
    PlatformUI::setAnimationsEnabled(true);
    // Time moves only on advance, so each alpha read below sees the fade at an exact point.
    ManualClock clock;
    QWidget* panel = coloured(host->view(), Qt::black, QRect(0, 100, 200, 200));
    ViewLayer::setAlpha(panel, 0);
    QList<bool> finished;
    // The callback records each completion flag in order: true for a fade that reached its end,
    // false for one cut short.
    ViewLayer::fade(panel, 1, 350, [&](bool done) { finished.append(done); });
    EXPECT_EQ(ViewLayer::alpha(panel), 0);
    // 176 of 350 ms is about half way; the 0.1 tolerance allows for the easing curve.
    clock.advance(176);
    EXPECT_NEAR(ViewLayer::alpha(panel), 0.5, 0.1) << "half way, eased";
    // 176 + 174 = 350 reaches the end exactly, and one more frame interval is added because alpha
    // lands on 1 only at the first frame past the duration.
    clock.advance(174 + Animation::kFrameIntervalMs);
    EXPECT_EQ(ViewLayer::alpha(panel), 1) << "the first frame past the end";
    EXPECT_EQ(finished, QList<bool> { true });

    ViewLayer::fade(panel, 0, 350, [&](bool done) { finished.append(done); });
    clock.advance(100);
    const qreal midway = ViewLayer::alpha(panel);
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 1);
    // Starting a fade on a view that is already fading ends the running fade at once with false,
    // and the new fade starts from the current alpha.
    ViewLayer::fade(panel, 1, 350, [&](bool done) { finished.append(done); });
    EXPECT_EQ(finished, (QList<bool> { true, false })) << "the fade taken over completes unfinished";
    EXPECT_EQ(ViewLayer::alpha(panel), midway) << "the new fade starts where the old one stopped";
    // A direct setAlpha also cancels the running fade; 1000 ms later alpha still holds 0.3 and no
    // timer is left.
    ViewLayer::setAlpha(panel, 0.3);
    EXPECT_EQ(finished, (QList<bool> { true, false, false })) << "setting the alpha stops the fade";
    clock.advance(1000);
    EXPECT_DOUBLE_EQ(ViewLayer::alpha(panel), 0.3);
    EXPECT_EQ(clock.activeTimers(), 0u);

    // With animations off, fade sets the target at once and calls back with true before returning.
    PlatformUI::setAnimationsEnabled(false);
    ViewLayer::fade(panel, 0, 350, [&](bool done) { finished.append(done); });
    EXPECT_EQ(ViewLayer::alpha(panel), 0) << "without animations the fade is immediate";
    EXPECT_EQ(finished.last(), true);
}

// A faded view draws its children faded too, and a view near alpha 0 lets
// touches through to what lies beneath, as on the phone.
TEST_F(ViewLayerTest, AlphaFadesChildrenOnScreenAndZeroPassesTouches)
{
    QWidget* view = host->view();
    // This button lies under the overlay and catches any tap that passes through it.
    auto* below = new QPushButton(QStringLiteral("下面"), view);
    below->setGeometry(0, 100, 200, 200);
    below->show();
    QSignalSpy belowClicked(below, &QPushButton::clicked);
    // A white overlay holds a black child, and a flat black button fills the child, so at alpha 1
    // the probe reads black and taps land on that button.
    QWidget* overlay = coloured(view, Qt::white, QRect(0, 100, 200, 200));
    QWidget* child = coloured(overlay, Qt::black, QRect(0, 0, 200, 200));
    auto* overlayButton = new QPushButton(child);
    overlayButton->setGeometry(0, 0, 200, 200);
    overlayButton->setFlat(true);
    overlayButton->setStyleSheet(QStringLiteral("background: black; border: none;"));
    overlayButton->show();
    QSignalSpy overlayClicked(overlayButton, &QPushButton::clicked);
    const QPoint inside(100, 200);
    // Off the lower button's text, on its plain face.
    const QPoint probe(20, 120);

    struct Case {
        qreal alpha;
        int lightnessMin;
        int lightnessMax;
        bool overlayTakesTap;
    };
    // At 1 the black overlay shows (lightness 0 to 10). At 0.5 the black blends half with the
    // lower button's face (90 to 130). At 0 the button face shows and the tap falls through. The
    // last row goes back to 1 to check that the overlay takes taps again.
    const Case cases[] = {
        { 1, 0, 10, true },
        { 0.5, 90, 130, true },
        { 0, 200, 255, false },
        { 1, 0, 10, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alpha);
        ViewLayer::setAlpha(overlay, c.alpha);
        // Painting happens later, so this polls until the pixel falls in range; the range is then
        // checked on the returned colour, so a pixel that never got into range still fails.
        const int lightness = waitForPixel(window.get(), probe, [&](const QColor& colour) {
            return colour.lightness() >= c.lightnessMin && colour.lightness() <= c.lightnessMax;
        }).lightness();
        EXPECT_GE(lightness, c.lightnessMin);
        EXPECT_LE(lightness, c.lightnessMax);
        // The spies keep counting across cases, so each case compares differences.
        const int overlayBefore = int(overlayClicked.count());
        const int belowBefore = int(belowClicked.count());
        // The click goes to the native window, so it passes through the normal hit testing.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, inside);
        EXPECT_EQ(overlayClicked.count() - overlayBefore, c.overlayTakesTap ? 1 : 0);
        EXPECT_EQ(belowClicked.count() - belowBefore, c.overlayTakesTap ? 0 : 1);
    }
}

TEST_F(ViewLayerTest, CornerRadiusClipsChildrenAndKeepsTheOwnersTouchFlag)
{
    // Shown square first, so the cut corners must be painted afresh.
    QWidget* card = coloured(host->view(), Qt::white, QRect(50, 150, 100, 100));
    // The red child covers the whole card, so any white inside the card's square means the card
    // was clipped.
    coloured(card, Qt::red, QRect(0, 0, 100, 100));
    ASSERT_TRUE(waitForPixels(window.get(), [&](const QImage& pixels) { return windowPixel(pixels, window.get(), { 51, 151 }) == Qt::red; }));
    // Radius 20 with a 2-pixel blue border; the wait below holds until the midpoint of the top
    // edge turns blue.
    ViewLayer::setCornerRadius(card, 20);
    ViewLayer::setBorder(card, 2, Qt::blue);
    ASSERT_TRUE(waitForPixels(window.get(), [&](const QImage& pixels) { return windowPixel(pixels, window.get(), { 100, 150 }) == Qt::blue; }));
    const QImage shown = windowPixels(window.get());
    auto at = [&](int x, int y) { return windowPixel(shown, window.get(), { x, y }); };
    // (51, 151) is one pixel in from the card's top-left corner at (50, 150), inside the part a
    // radius of 20 cuts away; (148, 248) is the same spot near the bottom-right corner.
    EXPECT_EQ(at(51, 151), QColor(Qt::white)) << "the corner is cut off: the screen's white shows";
    EXPECT_EQ(at(148, 248), QColor(Qt::white));
    EXPECT_EQ(at(100, 200), QColor(Qt::red)) << "the child fills the middle";
    EXPECT_EQ(at(100, 150), QColor(Qt::blue)) << "the border runs along the edge";
    // The border is 2 pixels thick, so y 152 is the first row inside it.
    EXPECT_EQ(at(100, 152), QColor(Qt::red)) << "inside the border the child shows";

    // An opaque child added to a half-faded card blends with the screen
    // beneath it, not with the card's former picture.
    ViewLayer::setAlpha(card, 0.5);
    // At 0.5, red over white gives green near 127; waiting for green under 200 ensures the faded
    // card is on screen first.
    ASSERT_TRUE(waitForPixels(window.get(), [&](const QImage& pixels) { return windowPixel(pixels, window.get(), { 100, 200 }).green() < 200; }));
    coloured(card, Qt::green, QRect(0, 0, 100, 100));
    // Full green with red and blue near 127 is half green over white; a blend with the card's
    // former red picture would give other numbers.
    const QColor blended = waitForPixel(window.get(), { 100, 200 }, [](const QColor& colour) { return colour.green() > 250; });
    EXPECT_NEAR(blended.red(), 127, 3) << "half green over white";
    EXPECT_NEAR(blended.blue(), 127, 3);

    // A view its owner made transparent for touches stays so after a fade.
    card->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Alpha 0 lets touches through, so fading out and back in must leave the attribute the owner
    // set.
    ViewLayer::setAlpha(card, 0);
    ViewLayer::setAlpha(card, 1);
    EXPECT_TRUE(card->testAttribute(Qt::WA_TransparentForMouseEvents));
}

} // namespace

} // namespace moxsdk
