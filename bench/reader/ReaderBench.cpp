#include "ChapterGenerator.h"
#include "ReaderStage.h"

#include "ReaderMoxSDK/reader/chapter/QHReadChapter.h"
#include "ReaderMoxSDK/reader/page/QHReadContentView.h"
#include "ReaderMoxSDK/reader/screen/BookReaderViewController.h"
#include "ReaderMoxSDK/reader/settings/QHReadConfig.h"

#include "ReaderMoxSDK/pxreader/PXReaderParser.h"
#include "ReaderMoxSDK/pxreader/PXReaderSegmentPainter.h"
#include "ReaderMoxSDK/pxreader/PXReaderView.h"
#include "ReaderMoxSDK/pxreader/RGAsyncLayer.h"

#include "ReaderMoxSDK/core/archive/ArchiveBook.h"
#include "ReaderMoxSDK/core/archive/SdkPaths.h"
#include "ReaderMoxSDK/core/network/NetWorkManger.h"
#include "ReaderMoxSDK/core/network/requests/RequestChapterList.h"
#include "ReaderMoxSDK/platform/text/TextLayoutBackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QPointer>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace moxsdk {

namespace {

constexpr qint64 kBookId = 1011;
constexpr qint64 kFirstChapterId = kBookId * 100000 + 1;

// Runs the event loop as the application's own would, deferred deletes
// included: processEvents() alone leaves every page view the reader let go
// alive, with its bitmap, for the rest of the run.
void spinUntil(const std::function<bool()>& condition)
{
    while (!condition()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Watches the reader's page on screen until its laid-out text has been drawn
// (not the title shown while the chapter loads).
class FirstPageWatch {
public:
    explicit FirstPageWatch(BookReaderViewController* reader)
        : m_reader(reader)
    {
    }

    bool drawn()
    {
        QHReadContentView* view = m_reader ? m_reader->currentContentView() : nullptr;
        if (!view)
            return false;
        if (view != m_watched) {
            m_watched = view;
            PXReaderView* text = view->drawTextView();
            QObject::connect(&text->layer(), &RGAsyncLayer::contentsChanged, &m_context,
                [this, text] { m_drawnSegment = text->contextData(); });
        }
        const QHReadChapterPtr chapter = view->chapter();
        return !chapter->operating() && chapter->pageArray().size() > 1 && m_drawnSegment
            && m_drawnSegment == view->page()->segment();
    }

private:
    QPointer<BookReaderViewController> m_reader;
    QPointer<QHReadContentView> m_watched;
    PXReaderSegmentPtr m_drawnSegment;
    // The connections end with the watch: a page drawn after the benchmark
    // has ended must not write into it.
    QObject m_context;
};

// Tap on a book to its first page drawn: the reader pushed onto the stack,
// the catalogue and the chapter fetched (or read from the archives when the
// book was read before), laid out, drawn.
void BM_OpenBookToFirstPageDrawn(benchmark::State& state)
{
    const bool archived = state.range(0) == 1;
    ReaderStage& stage = ReaderStage::shared();
    for (auto _ : state) {
        state.PauseTiming();
        if (!archived)
            QDir(SdkPaths::kSdkRootPath()).removeRecursively();
        state.ResumeTiming();

        auto* reader = new BookReaderViewController({}, { QString::number(kBookId) });
        FirstPageWatch watch(reader);
        stage.navigation->pushViewController(reader, false);
        spinUntil([&] { return watch.drawn(); });

        state.PauseTiming();
        stage.navigation->popViewController(false);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// The same work without the screen: both requests one after the other, the
// chapter laid out by the engine and its first page drawn.
void BM_RequestsLayoutAndDrawBaseline(benchmark::State& state)
{
    ReaderStage::shared();
    const auto config = std::make_shared<PXReaderConfig>();
    config->textSize = QHReadConfig::contentSize();
    const auto& backend = *TextLayoutBackend::standard();
    for (auto _ : state) {
        bool done = false;
        NetWorkManger::request(RequestChapterList(kBookId), nullptr, true, [&](const ResponData&) {
            NetWorkManger::chapterContent(kBookId, kFirstChapterId, nullptr, true,
                [&](const ResponData&, const std::optional<ChapterModel>& model) {
                    const PXReaderData data(QStringLiteral("第1章\n"), {}, model ? model->chapterContent : QString());
                    PXReaderParser::create(data, config)->parse({}, [&](const PXReaderSegmentList& pages) {
                        if (!pages.isEmpty())
                            benchmark::DoNotOptimize(PXReaderSegmentPainter::image(*pages.first(), *config, 2, backend));
                        done = true;
                    });
                });
        });
        spinUntil([&] { return done; });
    }
}

// A 10,000-character first chapter, archived so the reader reads it locally.
void archiveLongChapter()
{
    ChapterModel chapter;
    chapter.bookId = kBookId;
    chapter.chapterId = kFirstChapterId;
    chapter.chapterName = QStringLiteral("第1章");
    chapter.chapterContent = generateChapter(10000);
    chapter.saveToLocal();
}

// A font-size change on a page of the chapter above: from the new size to the
// chapter on screen paginated again with it. Each change starts from a
// settled page, as a reader's tap does: the draw of the former size is
// waited for outside the timing, so it does not run beside the next layout.
void BM_RepaginateAfterFontSizeChange(benchmark::State& state)
{
    ReaderStage& stage = ReaderStage::shared();
    QDir(SdkPaths::kSdkRootPath()).removeRecursively();
    archiveLongChapter();
    QPointer<BookReaderViewController> reader = new BookReaderViewController({}, { QString::number(kBookId) });
    FirstPageWatch watch(reader);
    stage.navigation->pushViewController(reader, false);
    spinUntil([&] { return watch.drawn(); });
    const int startSize = reader->config()->fontSize();
    int step = 0;
    for (auto _ : state) {
        reader->config()->setFontSize(startSize + (step++ % 2));
        reader->reload(true);
        watch.drawn(); // watches the new page view from its start
        spinUntil([&] {
            QHReadContentView* view = reader->currentContentView();
            return view && !view->chapter()->operating() && view->chapter()->pageArray().size() > 1 && view->page()->segment();
        });
        state.PauseTiming();
        spinUntil([&] { return watch.drawn(); });
        state.ResumeTiming();
    }
    state.counters["pages"] = double(reader->currentChapter()->pageArray().size());
    reader->config()->setFontSize(startSize);
    stage.navigation->popViewController(false);
}

// The engine alone laying the same chapter out with the reader's
// configuration, at the same two sizes in turn. As in the reader, each layout
// starts after the first page of the former one was drawn (outside the
// timing), not straight after the former layout with the engine's caches hot.
void BM_RepaginateBaseline(benchmark::State& state)
{
    ReaderStage::shared();
    QHReadConfig settings;
    const PXReaderData data(QStringLiteral("第1章\n"), {}, generateChapter(10000));
    const auto& backend = *TextLayoutBackend::standard();
    const int startSize = settings.fontSize();
    int step = 0;
    for (auto _ : state) {
        settings.setFontSize(startSize + (step++ % 2));
        PXReaderSegmentList laidOut;
        bool done = false;
        PXReaderParser::create(data, settings.readConfig())->parse({}, [&](const PXReaderSegmentList& pages) {
            laidOut = pages;
            done = true;
        });
        spinUntil([&] { return done; });
        state.PauseTiming();
        if (!laidOut.isEmpty())
            benchmark::DoNotOptimize(PXReaderSegmentPainter::image(*laidOut.first(), *settings.readConfig(), 2, backend));
        state.ResumeTiming();
    }
    settings.setFontSize(startSize);
}

BENCHMARK(BM_OpenBookToFirstPageDrawn)->Arg(0)->Arg(1)->ArgName("archived")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RequestsLayoutAndDrawBaseline)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaginateAfterFontSizeChange)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaginateBaseline)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

} // namespace moxsdk
