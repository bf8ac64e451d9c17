/*
 * Tests for ResourceImages::named and ResourceImages::names against a temporary folder filled per
 * test. The helpers write raw bytes, square PNGs of one colour, and SVGs whose size and viewBox
 * match. Through the pixels helper a test gets a rendering at a given size and scale as ARGB32, so
 * it can read alpha and colour directly. The cases check size and device pixel ratio, sharp
 * re-rendering at each scale, centred fitting, preferring SVG over PNG, and the listing of names.
 */
#include "ReaderMoxSDK/platform/ui/ResourceImages.h"
#include "ReaderMoxSDK/platform/ui/ScreenMetrics.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace moxsdk {

namespace {

class ResourceImagesTest : public ::testing::Test {
protected:
    // The assertion inside this void helper only ends the helper, not the calling test.
    void write(const QString& fileName, const QByteArray& content)
    {
        QFile file(folder.filePath(fileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    void writeSvg(const QString& name, int width, int height, const QByteArray& body)
    {
        // Width, height and viewBox get the same numbers, so one SVG unit is one point.
        write(name + QStringLiteral(".svg"),
            QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" width="%1" height="%2" viewBox="0 0 %1 %2">%3</svg>)")
                .arg(width)
                .arg(height)
                .arg(QString::fromUtf8(body))
                .toUtf8());
    }
    void writePng(const QString& fileName, int side, const QColor& color)
    {
        QImage image(side, side, QImage::Format_ARGB32);
        image.fill(color);
        ASSERT_TRUE(image.save(folder.filePath(fileName)));
    }
    QImage pixels(const QString& name, QSize size, qreal scale) const
    {
        // Converting to ARGB32 lets qAlpha and pixel() read alpha the same way whatever format the
        // pixmap came in.
        return ResourceImages::named(folder.path(), name, size, scale).toImage().convertToFormat(QImage::Format_ARGB32);
    }

    QTemporaryDir folder;
};

TEST_F(ResourceImagesTest, SvgComesAtItsOwnSizeForTheScreenScale)
{
    writeSvg(QStringLiteral("tall"), 10, 20, R"(<rect width="10" height="20" fill="#E94416"/>)");
    const QPixmap pixmap = ResourceImages::named(folder.path(), QStringLiteral("tall"));
    ASSERT_FALSE(pixmap.isNull());
    // With no size given, the pixmap is the SVG's own size in points and carries the screen's
    // scale as its pixel ratio.
    EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(10, 20));
    EXPECT_EQ(pixmap.devicePixelRatio(), ScreenMetrics::current().scale);
    EXPECT_EQ(pixmap.toImage().pixelColor(5, 5), QColor(0xE9, 0x44, 0x16));
}

TEST_F(ResourceImagesTest, SvgIsDrawnAfreshAtEveryScaleNotStretched)
{
    // An edge at 3.3 points falls inside a pixel at every scale; a stretched
    // lower-scale drawing would blur the pixels before it.
    writeSvg(QStringLiteral("edge"), 10, 10, R"(<rect width="3.3" height="10" fill="#000000"/>)");
    for (const qreal scale : { 2.0, 3.0, 5.0 }) {
        SCOPED_TRACE(scale);
        const QImage image = pixels(QStringLiteral("edge"), QSize(10, 10), scale);
        ASSERT_EQ(image.size(), QSize(10, 10) * scale);
        // The edge is at 6 pixels for scale 2 (6.6), 9 for scale 3 (9.9) and 16 for scale 5
        // (16.5). The pixel at `edge` is partly covered, so the checks skip it.
        const int edge = int(3.3 * scale);
        for (int x = 0; x < edge; ++x)
            EXPECT_EQ(qAlpha(image.pixel(x, 5)), 255) << x;
        for (int x = edge + 1; x < image.width(); ++x)
            EXPECT_EQ(qAlpha(image.pixel(x, 5)), 0) << x;
    }
}

TEST_F(ResourceImagesTest, AskedSizeFitsThePictureCentredInItsProportions)
{
    writeSvg(QStringLiteral("square"), 10, 10, R"(<rect width="10" height="10" fill="#000000"/>)");
    writePng(QStringLiteral("plain.png"), 20, Qt::red);
    // A 10 by 10 square fitted into 20 by 10 keeps its proportions and is centred, covering x from
    // 5 to 14. That leaves x = 2 and x = 17 transparent and x = 10 opaque.
    const QImage wide = pixels(QStringLiteral("square"), QSize(20, 10), 1);
    ASSERT_EQ(wide.size(), QSize(20, 10));
    EXPECT_EQ(qAlpha(wide.pixel(2, 5)), 0);
    EXPECT_EQ(qAlpha(wide.pixel(10, 5)), 255);
    EXPECT_EQ(qAlpha(wide.pixel(17, 5)), 0);

    // The 20 pixel PNG asked for at 10 by 10 points and scale 2 comes back as 20 by 20 pixels with
    // a ratio of 2.
    const QPixmap png = ResourceImages::named(folder.path(), QStringLiteral("plain"), QSize(10, 10), 2);
    EXPECT_EQ(png.size(), QSize(20, 20));
    EXPECT_EQ(png.devicePixelRatio(), 2.0);
    EXPECT_EQ(png.toImage().pixelColor(10, 10), QColor(Qt::red));
}

TEST_F(ResourceImagesTest, SvgWinsOverPngAndEveryNameIsListedOnce)
{
    writeSvg(QStringLiteral("both"), 10, 10, R"(<rect width="10" height="10" fill="#0000FF"/>)");
    writePng(QStringLiteral("both@2x.png"), 20, Qt::red);
    writePng(QStringLiteral("plain.png"), 10, Qt::red);
    writePng(QStringLiteral("scaled@2x.png"), 20, Qt::red);
    write(QStringLiteral("broken.svg"), "<svg this is not");
    write(QStringLiteral("notes.txt"), "not an image");

    // "both" appears once even though it exists as an SVG and an @2x PNG, and the @2x suffix is
    // stripped from "scaled". An unreadable SVG is still listed, while the text file is not.
    EXPECT_EQ(ResourceImages::names(folder.path()),
        QStringList({ QStringLiteral("both"), QStringLiteral("broken"), QStringLiteral("plain"), QStringLiteral("scaled") }));
    EXPECT_EQ(ResourceImages::named(folder.path(), QStringLiteral("both")).toImage().pixelColor(5, 5), QColor(Qt::blue));
    // A listed name can still load to a null pixmap when its file does not parse.
    EXPECT_TRUE(ResourceImages::named(folder.path(), QStringLiteral("broken")).isNull());
    EXPECT_TRUE(ResourceImages::names(folder.filePath(QStringLiteral("none"))).isEmpty());
}

} // namespace

} // namespace moxsdk
