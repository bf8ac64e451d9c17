// Opening a 3,000-chapter catalogue in the chapter list and scrolling it.
#include "ReaderMoxSDK/books/chapters/ChapterListViewController.h"

#include "ReaderMoxSDK/core/archive/ArchiveBook.h"
#include "ReaderMoxSDK/core/network/ResponData.h"

#include "ReaderMoxSDK/platform/ui/PlatformUI.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace moxsdk {

namespace {

constexpr int kChapters = 3000;
constexpr qint64 kBookId = 1003;
// Where the reader left the book: marked, while the list opens at its top.
constexpr qint64 kReadChapterId = kBookId * 100000 + 2000;
const QSize kScreen(375, 667);
constexpr int kStep = 16; // points per frame of a quick fling

// The service's catalogue answer: volumes of 40 chapters.
QByteArray catalogueAnswer()
{
    QJsonArray volumes;
    constexpr int perVolume = 40;
    for (int first = 0; first < kChapters; first += perVolume) {
        QJsonArray list;
        for (int index = first; index < std::min(kChapters, first + perVolume); ++index) {
            list.append(QJsonObject { { "bookId", kBookId }, { "chapterId", kBookId * 100000 + index + 1 },
                { "isVIP", "0" }, { "chapterName", QStringLiteral("第%1章 长夜将尽").arg(index + 1) },
                { "updateDate", "2025-10-27" }, { "chapterIndex", index + 1 }, { "volumeCode", first / perVolume },
                { "volumeId", first / perVolume + 1 }, { "updateTimeValue", 1761523200000LL },
                { "createTimeValue", 1761523200000LL } });
        }
        volumes.append(QJsonObject { { "volumeId", first / perVolume + 1 }, { "bookId", kBookId },
            { "volumeName", QStringLiteral("第%1卷").arg(first / perVolume + 1) }, { "bookName", "万古长夜行" },
            { "chapterList", list } });
    }
    return QJsonDocument(QJsonObject { { "code", 0 }, { "msg", "ok" },
                             { "data", QJsonObject { { "volumes", volumes } } } })
        .toJson(QJsonDocument::Compact);
}

ResponData decoded(const QByteArray& body)
{
    TransportResponse transport;
    transport.httpCode = 200;
    transport.body = body;
    transport.value = QJsonDocument::fromJson(body).object();
    return ResponData(transport);
}

// A kit home of its own, with the book read up to its 2,000th chapter.
struct ReadBook {
    ReadBook()
    {
        qputenv("MOXSDK_HOME", home.path().toUtf8());
        ChapterList chapter;
        chapter.bookId = kBookId;
        chapter.chapterId = kReadChapterId;
        ReaderRecordModel record;
        record.chapterListModel = chapter;
        ReaderModel model;
        model.readerRecord = record;
        ArchiveBook(kBookId).readKeyedArchiver(model);
    }
    QTemporaryDir home;
};

std::unique_ptr<ChapterListViewController> shownList()
{
    auto list = std::make_unique<ChapterListViewController>(QVariantMap { { "name", "万古长夜行" } },
        RouteCaptures { QString::number(kBookId) });
    list->view()->resize(kScreen);
    list->view()->show();
    return list;
}

// From the answer's bytes to the first frame of the list, at its top with the
// chapter being read marked.
void BM_ChapterListOpen3000(benchmark::State& state)
{
    PlatformUI::initialize();
    ReadBook book;
    const QByteArray body = catalogueAnswer();
    for (auto _ : state) {
        state.PauseTiming();
        auto list = shownList();
        state.ResumeTiming();
        list->takeAnswer(decoded(body));
        list->reloadAction();
        list->chapterlistTv()->layoutIfNeeded();
        benchmark::DoNotOptimize(list->view()->grab());
        state.PauseTiming();
        if (list->selectedChapterId() != kReadChapterId || list->chapterlistTv()->contentOffset().y() != 0)
            state.SkipWithError("the list did not open at its top with the chapter being read marked");
        list.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ChapterListOpen3000)->Unit(benchmark::kMillisecond);

// Baseline: the answer's bytes parsed into JSON, nothing more.
void BM_CatalogueJsonParseOnly(benchmark::State& state)
{
    const QByteArray body = catalogueAnswer();
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(body));
}
BENCHMARK(BM_CatalogueJsonParseOnly)->Unit(benchmark::kMillisecond);

// Scrolling the whole list top to bottom, laid out and drawn each frame;
// the slowest frame tells a stall.
void BM_ChapterListScrollThrough(benchmark::State& state)
{
    PlatformUI::initialize();
    auto list = shownList();
    list->takeAnswer(decoded(catalogueAnswer()));
    TableView* table = list->chapterlistTv();
    QPixmap frame(kScreen);
    qint64 frames = 0;
    qint64 slowestNs = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        for (qreal y = 0; y <= table->maximumContentOffset().y(); y += kStep) {
            timer.start();
            table->setContentOffset({ 0, y });
            table->layoutIfNeeded();
            list->view()->render(&frame);
            slowestNs = std::max(slowestNs, timer.nsecsElapsed());
            ++frames;
        }
        table->setContentOffset({ 0, 0 });
    }
    state.counters["fps"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
    state.counters["slowest_ms"] = double(slowestNs) / 1e6;
    state.counters["cells"] = table->createdViewCount();
}
BENCHMARK(BM_ChapterListScrollThrough)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace moxsdk
