/*
 * Lays out the sample chapter with the standard text backend and a real 19-pixel system font sized
 * to the screen, then shows its pages through a page-turn controller fed by FakeReader. Each test
 * holds a drag half-way for one transition style, saves the controller's view as a PNG in the test
 * output directory, and reads it back. Text on the moving page and on the uncovered page is
 * detected by counting dark pixels in column bands, and the reader's log shows which neighbouring
 * pages the controller asked for.
 */
#include "FakeReader.h"
#include "ManualClock.h"
#include "ParserHarness.h"
#include "SyntheticMouse.h"

#include "ReaderMoxSDK/pxreader/PXPageViewController.h"
#include "ReaderMoxSDK/pxreader/PXReaderView.h"

#include "ReaderMoxSDK/platform/text/TextLayoutBackend.h"
#include "ReaderMoxSDK/platform/ui/ScreenMetrics.h"
#include "ReaderMoxSDK/platform/ui/Snapshot.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <gtest/gtest.h>

namespace moxsdk {

namespace {
QString outputPath(const QString& name)
{
    return QStringLiteral(MOXSDK_TEST_OUTPUT_DIR) + QLatin1Char('/') + name;
}

// Dark pixels in a column band: text drawn there.
int inkIn(const QImage& image, int fromX, int toX)
{
    int ink = 0;
    // Every second row and column is sampled, and a gray level below 110 counts as ink.
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = fromX; x < toX; x += 2) {
            if (qGray(image.pixel(x, y)) < 110)
                ++ink;
        }
    }
    return ink;
}

const QColor kPaper(0xF6, 0xF1, 0xE7);
constexpr int kMargin = 20;
constexpr int kTop = 50;

// The sample chapter laid out by the engine with the real fonts.
PXReaderSegmentList chapterPages(const std::shared_ptr<PXReaderConfig>& config)
{
    QFile file(QStringLiteral(MOXSDK_PXREADER_TEST_DATA "/chapter.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    // The chapter title is passed apart from the body text, and runParse returns the finished page
    // list.
    auto parser = PXReaderParser::create(
        PXReaderData(QStringLiteral("第一章 雨夜来客\n"), {}, QString::fromUtf8(file.readAll())), config);
    return runParse(*parser).pages;
}

// A page as the reader shows one: paper with the engine's page view inset.
QWidget* chapterPage(const PXReaderSegmentPtr& segment, bool back)
{
    // The page is paper coloured with kPaper, and the engine's view sits inset by kMargin and kTop
    // with the same colour behind its text.
    auto* page = new QWidget;
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, kPaper);
    page->setPalette(palette);
    PXReaderView* text = PXReaderView::view(segment, page);
    text->move(kMargin, kTop);
    text->setBackground(back);
    text->setBackgroundColor(kPaper);
    return page;
}

struct Snapshots : ::testing::Test {
    // Calls TextLayoutBackend::standard() once before any test in the suite runs.
    static void SetUpTestSuite() { TextLayoutBackend::standard(); }

    Snapshots()
    {
        const QSize screen = ScreenMetrics::current().size;
        // The text area is the screen less a margin on each side, e.g. a 390-wide screen leaves
        // 350.
        config->textSize = QSizeF(screen.width() - 2 * kMargin, screen.height() - 2 * kTop);
        config->mainBody.font = systemFont(19);
        pages = chapterPages(config);
    }

    // Every engine page view on screen or in the curl has drawn.
    bool allDrawn() const
    {
        const auto views = controller->view()->findChildren<PXReaderView*>();
        // An empty list counts as not drawn, so the wait cannot pass before any page view exists.
        return !views.isEmpty()
            && std::all_of(views.begin(), views.end(), [](PXReaderView* view) { return !view->layer().contents().isNull(); });
    }

    void build(TransitionStyle style)
    {
        controller = std::make_unique<PXPageViewController>(style);
        controller->view()->show();
        controller->setDataSource(&reader);
        controller->setDelegate(&reader);
        controller->setDoubleSided(true);
        // Page 0 is shown without animation, the clock moves past any settling, and the log starts
        // empty for the drag.
        controller->setView(reader.page(0), Direction::forward, false);
        clock.advance(1000);
        reader.log.clear();
    }

    // Drags from 90 % to 45 % of the width and keeps the finger down.
    QImage midDrag(const QString& name)
    {
        QWidget* view = controller->view();
        SyntheticMouse mouse(view);
        // The finger moves at 60 % of the height in 20 steps 16 ms apart; step 20 reaches 0.9 −
        // 0.45 = 0.45 of the width.
        const qreal y = view->height() * 0.6;
        mouse.press({ view->width() * 0.9, y });
        for (int step = 1; step <= 20; ++step) {
            clock.advance(16);
            mouse.move({ view->width() * (0.9 - 0.45 * step / 20), y });
        }
        // The finger stays down for another 200 ms, so the page is captured mid-drag.
        clock.advance(200);
        EXPECT_TRUE(waitFor([this] { return allDrawn(); }));
        drainMainQueue();
        const QString path = outputPath(name);
        EXPECT_TRUE(Snapshot::savePng(view, path));
        EXPECT_GT(QFileInfo(path).size(), 0);
        // The checks run on the image as written to disk, not on the widget.
        return QImage(path);
    }

    ManualClock clock;
    // The pages hold their configuration weakly.
    std::shared_ptr<PXReaderConfig> config = std::make_shared<PXReaderConfig>();
    PXReaderSegmentList pages;
    // Five pages, each built from pages.value(index), which gives a null pointer past the last
    // laid-out page.
    FakeReader reader { 5, [this](int index, bool back) { return chapterPage(pages.value(index), back); } };
    std::unique_ptr<PXPageViewController> controller;
};
}

TEST_F(Snapshots, PageMidCurl)
{
    build(TransitionStyle::pageCurl);
    const QImage image = midDrag(QStringLiteral("page-curl-mid.png"));
    ASSERT_FALSE(image.isNull());
    const int w = image.width();
    // A curl asks for the page after 0 and for its back side.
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
    // A cover slide asks only for the page after 0, with no back side.
    EXPECT_EQ(reader.log, QStringList { "after 0" });
    EXPECT_GT(inkIn(image, 0, w / 3), 50) << "the sliding page";
    EXPECT_GT(inkIn(image, w * 2 / 3, w), 50) << "the page uncovered";
}

} // namespace moxsdk
