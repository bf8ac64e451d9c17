/*
 * Exercises a slider on a host screen: dragging its thumb, clamping its value, its valueChanged
 * reports, and how its thumb image and track tints are drawn. SetUp places a slider 228 wide at
 * (20, 200) in the host's view; with a 28-wide thumb the track spans 200, so a 100-point drag
 * moves the value by 0.5. drag sends a press, a move to the midpoint, a move to the end and a
 * release, so a continuous slider gets two chances to report during a drag.
 */
#include "UiTestFixture.h"
#include "WindowPixels.h"

#include "ReaderMoxSDK/platform/ui/views/Slider.h"

#include <QSignalSpy>

namespace moxsdk {

namespace {

class SliderTest : public UiTestFixture {
protected:
    void SetUp() override
    {
        UiTestFixture::SetUp();
        host = showHostScreen();
        slider = new Slider(host->view());
        slider->setGeometry(20, 200, 228, 40);
        slider->show();
    }

    // The thumb's centre for a value, in the slider's coordinates.
    QPoint thumbAt() const { return slider->thumbRect().center().toPoint(); }

    void drag(QPoint from, QPoint to)
    {
        QTest::mousePress(slider, Qt::LeftButton, {}, from);
        QTest::mouseMove(slider, (from + to) / 2);
        QTest::mouseMove(slider, to);
        QTest::mouseRelease(slider, Qt::LeftButton, {}, to);
    }

    ViewController* host = nullptr;
    Slider* slider = nullptr;
};

TEST_F(SliderTest, DraggingTheThumbReportsUserMovesOnly)
{
    QSignalSpy changed(slider, &Slider::valueChanged);
    slider->setValue(0.25);
    EXPECT_EQ(changed.count(), 0) << "setting the value is not a user's move";
    EXPECT_DOUBLE_EQ(slider->value(), 0.25);

    // The thumb is 28 wide, so the track's span is 200 points.
    struct Case {
        const char* name;
        bool continuous;
        int fromOffset; // from the thumb's centre
        int by;
        qreal value;
        int reports;
    };
    // The cases run in order, each starting from the value the previous one left. From 0.25, +100
    // gives 0.75 with a report on each move. From 0.75 the first move of +150 already reaches 1.0,
    // so the second move reports nothing. A release-only drag of -150 reports once. A press 60
    // points beside the thumb grabs nothing, so the value stays put.
    const Case cases[] = {
        { "continuous drag", true, 0, 100, 0.75, 2 },
        { "drag past the end", true, 0, 300, 1.0, 1 },
        { "release-only drag", false, 0, -150, 0.25, 1 },
        { "press on the track beside the thumb", true, 60, 40, 0.25, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        slider->setContinuous(c.continuous);
        changed.clear();
        const QPoint from = thumbAt() + QPoint(c.fromOffset, 0);
        drag(from, from + QPoint(c.by, 0));
        EXPECT_NEAR(slider->value(), c.value, 0.01);
        EXPECT_EQ(changed.count(), c.reports);
        if (!changed.isEmpty())
            EXPECT_NEAR(changed.last().at(0).toDouble(), c.value, 0.01);
    }
    // The value is clamped to 0..1, so 7 becomes 1.
    slider->setValue(7);
    EXPECT_EQ(slider->value(), 1) << "values stay in the range";
}

TEST_F(SliderTest, TracksTakeTheirColoursOnEitherSideOfTheThumbImage)
{
    QPixmap thumb(20, 20);
    thumb.fill(Qt::green);
    slider->setThumbImage(thumb);
    slider->setMinimumTrackTintColor(Qt::red);
    slider->setMaximumTrackTintColor(Qt::blue);
    slider->setValue(0.5);
    const QPoint origin = slider->pos();
    const int middle = origin.y() + slider->height() / 2;
    // Painting is not immediate, so this polls the window until the thumb's centre shows the green
    // image.
    ASSERT_TRUE(waitForPixels(window.get(), [&](const QImage& pixels) {
        return windowPixel(pixels, window.get(), origin + slider->thumbRect().center().toPoint()) == Qt::green;
    })) << "the thumb image sits at the value";
    const QImage shown = windowPixels(window.get());
    // Points 30 in from each end at mid-height fall on the track on either side of the thumb at
    // 0.5.
    EXPECT_EQ(windowPixel(shown, window.get(), { origin.x() + 30, middle }), QColor(Qt::red)) << "minimum track left of the thumb";
    EXPECT_EQ(windowPixel(shown, window.get(), { origin.x() + slider->width() - 30, middle }), QColor(Qt::blue));
    EXPECT_EQ(slider->focusPolicy(), Qt::NoFocus);
}

} // namespace

} // namespace moxsdk
