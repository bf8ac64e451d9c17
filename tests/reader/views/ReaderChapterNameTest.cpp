/*
 * Draws ReaderChapterName on a white 375 × 200 page with a black plate and white text, saves the
 * image to the test output, and samples pixels to check the padding, the rounded corner and the
 * surrounding page.
 */
#include "ReaderMoxSDK/reader/views/ReaderChapterName.h"

#include "UiTestFixture.h"

#include <QLabel>

namespace moxsdk {

namespace {

using ReaderChapterNameTest = UiTestFixture;

// The pill as the menu overlay colours it: a rounded black plate with the
// name in white, laid over a white page.
TEST_F(ReaderChapterNameTest, RoundedPlateAroundTheName)
{
    QWidget page;
    page.resize(375, 200);
    page.setAutoFillBackground(true);
    QPalette white = page.palette();
    white.setColor(QPalette::Window, Qt::white);
    page.setPalette(white);

    auto* pill = new ReaderChapterName(&page);
    pill->lbChapterTitle()->setText(QStringLiteral("第十二章 山雨欲来"));
    QPalette colours = pill->bgView()->palette();
    colours.setColor(QPalette::Window, Qt::black);
    pill->bgView()->setPalette(colours);
    QPalette text = pill->lbChapterTitle()->palette();
    text.setColor(QPalette::WindowText, Qt::white);
    pill->lbChapterTitle()->setPalette(text);
    // Sizing to sizeHint must leave the pill wider than the label alone; the expectation below
    // checks this.
    pill->resize(pill->sizeHint());
    pill->move(50, 50);
    EXPECT_GT(pill->width(), pill->lbChapterTitle()->sizeHint().width()) << "padding around the name";

    const QImage image = page.grab().toImage();
    image.save(outputPath(QStringLiteral("reader-chapter-name.png")));
    // grab returns device pixels, so logical coordinates are scaled before sampling.
    const qreal scale = image.devicePixelRatio();
    const auto pixel = [&](qreal x, qreal y) { return image.pixelColor(QPointF(x * scale, y * scale).toPoint()); };
    // The pill's own top-left corner still shows the white page, which shows the plate's corner is
    // rounded.
    EXPECT_GT(pixel(50, 50).lightness(), 240) << "the corner is cut off";
    // Two points in from the left edge, at mid-height, the plate is solid black.
    EXPECT_EQ(pixel(52, 50 + pill->height() / 2), QColor(Qt::black));
    // This point lies above and to the left of the pill, so it must show the white page.
    EXPECT_EQ(pixel(40, 60), QColor(Qt::white));
}

} // namespace

} // namespace moxsdk
