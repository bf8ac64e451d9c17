#include "FakeReader.h"
#include "ManualClock.h"
#include "SampleChapterPage.h"
#include "SyntheticMouse.h"

#include "PXPageViewController.h"

#include "ui/Snapshot.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {
QString outputPath(const QString& name)
{
    return QStringLiteral(MOXSDK_TEST_OUTPUT_DIR) + QLatin1Char('/') + name;
}

// Dark pixels in a column band: text drawn there.
int inkIn(const QImage& image, int fromX, int toX)
{
    int ink = 0;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = fromX; x < toX; x += 2) {
            if (qGray(image.pixel(x, y)) < 110)
                ++ink;
        }
    }
    return ink;
}

struct Snapshots : ::testing::Test {
    void build(TransitionStyle style)
    {
        controller = std::make_unique<PXPageViewController>(style);
        controller->view()->show();
        controller->setDataSource(&reader);
        controller->setDelegate(&reader);
        controller->setDoubleSided(true);
        controller->setView(reader.page(0), Direction::forward, false);
        clock.advance(1000);
        reader.log.clear();
    }

    // Drags from 90 % to 45 % of the width and keeps the finger down.
    QImage midDrag(const QString& name)
    {
        QWidget* view = controller->view();
        SyntheticMouse mouse(view);
        const qreal y = view->height() * 0.6;
        mouse.press({ view->width() * 0.9, y });
        for (int step = 1; step <= 20; ++step) {
            clock.advance(16);
            mouse.move({ view->width() * (0.9 - 0.45 * step / 20), y });
        }
        clock.advance(200);
        const QString path = outputPath(name);
        EXPECT_TRUE(Snapshot::savePng(view, path));
        EXPECT_GT(QFileInfo(path).size(), 0);
        return QImage(path);
    }

    ManualClock clock;
    FakeReader reader { 5, [](int index, bool) { return new SampleChapterPage(index); } };
    std::unique_ptr<PXPageViewController> controller;
};
}

TEST_F(Snapshots, PageMidCurl)
{
    build(TransitionStyle::pageCurl);
    const QImage image = midDrag(QStringLiteral("page-curl-mid.png"));
    ASSERT_FALSE(image.isNull());
    const int w = image.width();
    EXPECT_EQ(reader.log, (QStringList { "after 0", "background 0" }));
    EXPECT_GT(inkIn(image, 0, w / 4), 50) << "the flat part of the leaf";
    EXPECT_GT(inkIn(image, w * 3 / 4, w), 50) << "the page beneath";
}

TEST_F(Snapshots, PageMidCoverSlide)
{
    build(TransitionStyle::horizontalCover);
    const QImage image = midDrag(QStringLiteral("cover-slide-mid.png"));
    ASSERT_FALSE(image.isNull());
    const int w = image.width();
    EXPECT_EQ(reader.log, QStringList { "after 0" });
    EXPECT_GT(inkIn(image, 0, w / 3), 50) << "the sliding page";
    EXPECT_GT(inkIn(image, w * 2 / 3, w), 50) << "the page uncovered";
}
