// Pages drawn per second through the whole display path: a redraw request on
// each page view, the coalesced display on the main loop, the draw on the
// render queues and the bitmap installed on the main thread. Beside it, the
// same pages drawn one after another with no display layer.

#include "ChapterGenerator.h"
#include "ReaderMoxSDK/pxreader/PXReaderParser.h"
#include "ReaderMoxSDK/pxreader/PXReaderSegmentPainter.h"
#include "ReaderMoxSDK/pxreader/PXReaderView.h"

#include "ReaderMoxSDK/platform/text/TextLayoutBackend.h"
#include "ReaderMoxSDK/platform/ui/ScreenMetrics.h"

#include <QEventLoop>
#include <QThread>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace moxsdk {

namespace {

struct Chapter {
    std::shared_ptr<PXReaderConfig> config;
    PXReaderSegmentList pages;
};

// A chapter of about 10,000 characters laid out on a phone-sized page.
const Chapter& chapter()
{
    static const Chapter laidOut = [] {
        Chapter result;
        result.config = std::make_shared<PXReaderConfig>();
        result.config->textSize = QSizeF(335, 680);
        auto parser = PXReaderParser::create(
            PXReaderData(QStringLiteral("第一章\n"), std::nullopt, generateChapter(10000)), result.config);
        QEventLoop loop;
        parser->parse({}, [&](const PXReaderSegmentList& pages) {
            result.pages = pages;
            loop.quit();
        });
        loop.exec();
        for (const auto& page : result.pages) {
            for (const auto& part : page->paragraphInfos)
                part->setSelected(part->paragraphIndex % 4 == 0);
        }
        return result;
    }();
    return laidOut;
}

void setScreenScale(qreal scale)
{
    ScreenMetrics metrics = ScreenMetrics::current();
    metrics.scale = scale;
    ScreenMetrics::setCurrent(metrics);
}

void BM_DisplayPath(benchmark::State& state)
{
    const qreal scale = qreal(state.range(0));
    const int queueCount = state.range(1) > 0 ? int(state.range(1))
                                              : RGRenderQueuePool::queueCountFor(QThread::idealThreadCount());
    setScreenScale(scale);
    const auto pool = RGRenderQueuePool::withQueueCount(queueCount);
    const Chapter& laidOut = chapter();

    QWidget host;
    int installed = 0;
    QEventLoop loop;
    std::vector<PXReaderView*> views;
    for (const auto& page : laidOut.pages) {
        auto* view = PXReaderView::view(page, &host);
        view->layer().setRenderQueuePool(pool);
        QObject::connect(&view->layer(), &RGAsyncLayer::contentsChanged, &loop, [&] {
            if (++installed == int(views.size()))
                loop.quit();
        });
        views.push_back(view);
    }
    // The first draws of the new views.
    loop.exec();

    for (auto _ : state) {
        installed = 0;
        for (auto* view : views)
            view->layer().setNeedsDisplay();
        loop.exec();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(views.size()));
    state.counters["queues"] = queueCount;
    state.counters["pages"] = double(views.size());
}

void drawPagesInTurn(const Chapter& laidOut, qreal scale)
{
    const auto& backend = *TextLayoutBackend::standard();
    for (const auto& page : laidOut.pages)
        benchmark::DoNotOptimize(PXReaderSegmentPainter::image(*page, *laidOut.config, scale, backend));
}

// Baselines: the pages drawn one after another with no display layer, on the
// main thread and on one worker thread.
void BM_MainThreadBaseline(benchmark::State& state)
{
    const qreal scale = qreal(state.range(0));
    const Chapter& laidOut = chapter();
    for (auto _ : state)
        drawPagesInTurn(laidOut, scale);
    state.SetItemsProcessed(state.iterations() * int64_t(laidOut.pages.size()));
}

void BM_WorkerThreadBaseline(benchmark::State& state)
{
    const qreal scale = qreal(state.range(0));
    const Chapter& laidOut = chapter();
    const auto worker = DispatchQueue::serial(QStringLiteral("baseline"));
    for (auto _ : state)
        worker->sync([&] { drawPagesInTurn(laidOut, scale); });
    state.SetItemsProcessed(state.iterations() * int64_t(laidOut.pages.size()));
}

// Queues 0 stands for one per processor (at most 16).
BENCHMARK(BM_DisplayPath)->ArgsProduct({ { 2, 3 }, { 1, 2, 0 } })->ArgNames({ "scale", "queues" })->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainThreadBaseline)->Arg(2)->Arg(3)->ArgName("scale")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorkerThreadBaseline)->Arg(2)->Arg(3)->ArgName("scale")->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

} // namespace moxsdk
