#include "ReaderMoxSDK/pxreader/PXReaderParser.h"
#include "ReaderMoxSDK/pxreader/PXReaderView.h"

#include "WaitFor.h"

#include "ReaderMoxSDK/platform/text/SystemFont.h"

#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <vector>

namespace moxsdk {

namespace {

constexpr int kChapters = 10;
constexpr int kRounds = 30;

QString chapterText(int chapter)
{
    QFile file(QStringLiteral(MOXSDK_PXREADER_TEST_DATA "/chapter.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // Each chapter starts at another place of the sample, so pages differ.
    const auto start = text.size() * chapter / kChapters;
    return text.mid(start) + text.left(start);
}

// Opens, redraws and closes page views of many chapters on the real render
// queues while the configuration they draw with keeps changing, as a reader
// does when pages turn and the theme changes. Run under ThreadSanitizer by
// scripts/tsan.
TEST(PXReaderViewStressTest, PagesOfManyChaptersOpenRedrawAndCloseWhileTheConfigurationChanges)
{
    auto config = std::make_shared<PXReaderConfig>();
    config->textSize = QSizeF(330, 560);
    config->paragraphSelectedColor = QColor(255, 200, 0, 90);
    const auto pool = RGRenderQueuePool::withQueueCount(RGRenderQueuePool::queueCountFor(QThread::idealThreadCount()));

    std::vector<PXReaderSegmentList> chapters(kChapters);
    int delivered = 0;
    for (int i = 0; i < kChapters; ++i) {
        auto parser = PXReaderParser::create(
            PXReaderData(QStringLiteral("第%1章\n").arg(i + 1), std::nullopt, chapterText(i)), config);
        parser->parse({}, [&chapters, &delivered, i](const PXReaderSegmentList& pages) {
            chapters[i] = pages;
            ++delivered;
        });
        config->mainBody.textColor = QColor::fromHsv(i * 36, 200, 90);
    }
    ASSERT_TRUE(waitFor([&] { return delivered == kChapters; }, 60000));

    QWidget host;
    host.resize(400, 700);
    std::vector<QPointer<PXReaderView>> previous;
    std::vector<QPointer<PXReaderView>> open;
    for (int round = 0; round < kRounds; ++round) {
        const PXReaderSegmentList& pages = chapters[round % kChapters];
        ASSERT_FALSE(pages.isEmpty());
        open.clear();
        for (const PXReaderSegmentPtr& page : pages) {
            for (const auto& part : page->paragraphInfos) {
                part->canSelected = true;
                part->setSelected(part->paragraphIndex % 3 == round % 3);
            }
            auto* view = new PXReaderView(QRectF(QPointF(), page->size), &host);
            view->layer().setRenderQueuePool(pool);
            view->setParagraphTailView([](const PXReaderParagraphInfoPtr&, QRectF) { return new QWidget; });
            view->setContextData(page);
            open.push_back(view);
        }
        // Redraw requests and a theme change while the first draws run.
        for (const auto& view : open)
            view->renderParagraphMessage();
        config->paragraphSelectedColor = QColor::fromHsv(round * 12 % 360, 180, 250, 90);
        config->mainBody.textColor = QColor::fromHsv(round * 24 % 360, 200, 90);
        config->firstTitle.textColor = config->mainBody.textColor;
        config->mainBody.font = systemFont(14 + round % 4);
        QCoreApplication::processEvents();
        // A view reused for another page of its chapter.
        if (open.size() > 1)
            open.front()->setContextData(pages.last());
        QCoreApplication::processEvents();
        // The last round's views close with their draws still in flight.
        for (const auto& view : previous)
            delete view.data();
        previous = open;
    }

    const auto allDrawn = [&] {
        return std::all_of(open.begin(), open.end(), [](const QPointer<PXReaderView>& view) {
            return view && !view->layer().contents().isNull();
        });
    };
    ASSERT_TRUE(waitFor(allDrawn, 60000));
    for (const auto& view : open) {
        const QImage& contents = view->layer().contents();
        EXPECT_EQ(contents.deviceIndependentSize(), QSizeF(view->size()));
    }
    for (const auto& view : open)
        delete view.data();

    // Every queue runs dry before the test ends: one marker per queue.
    int drained = 0;
    for (int i = 0; i < pool->queueCount(); ++i)
        pool->next()->async([&drained] { DispatchQueue::main().async([&drained] { ++drained; }); });
    ASSERT_TRUE(waitFor([&] { return drained == pool->queueCount(); }, 60000));
}

} // namespace

} // namespace moxsdk
