// Decoding a large chapter catalogue and preparing a signed request.
#include "ReaderMoxSDK/core/models/Volume.h"
#include "ReaderMoxSDK/core/network/NetWorkManger.h"
#include "ReaderMoxSDK/core/network/SdkCredentials.h"
#include "ReaderMoxSDK/core/network/requests/RequestSearchResult.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>

namespace moxsdk {

namespace {

// A catalogue answer's "data": 30 volumes of 100 chapters.
QByteArray catalogueJson(int chapters)
{
    // With 3,000 chapters and 100 per volume this gives 30 full volumes; the last, index 2999,
    // lands in volume code 29 with volumeId 729. Only the first 21 chapters (index 0 to 20) are
    // free, because isVIP is "1" from index 21 on.
    QJsonArray volumes;
    const int perVolume = 100;
    // When the count is not a multiple of 100, the std::min bound leaves the last volume short
    // rather than running past the count.
    for (int first = 0; first < chapters; first += perVolume) {
        QJsonArray list;
        for (int index = first; index < std::min(chapters, first + perVolume); ++index) {
            list.append(QJsonObject {
                { "bookId", 10001 }, { "chapterId", 5000000 + index }, { "isVIP", index > 20 ? "1" : "0" },
                { "chapterName", QStringLiteral("第%1章 风起云涌").arg(index + 1) }, { "updateDate", "2024-05-01" },
                { "chapterIndex", index }, { "volumeCode", first / perVolume }, { "volumeId", 700 + first / perVolume },
                { "updateTimeValue", 1714521600000LL + index }, { "createTimeValue", 1714521600000LL } });
        }
        volumes.append(QJsonObject { { "volumeId", 700 + first / perVolume }, { "bookId", 10001 },
            { "volumeName", QStringLiteral("第%1卷").arg(first / perVolume + 1) }, { "bookName", "星河长明" },
            { "chapterList", list } });
    }
    // The whole answer, wrapper included, is serialised compactly; its byte size is what the
    // throughput figures below are based on.
    return QJsonDocument(QJsonObject { { "code", 0 }, { "msg", "ok" },
                             { "data", QJsonObject { { "volumes", volumes } } } })
        .toJson(QJsonDocument::Compact);
}

// The client's debug lines go to standard output, which the benchmark
// reporter also uses: silence them while measuring.
class SilencedStdout {
public:
    // Standard output is flushed before it is redirected, so lines already buffered still reach
    // the real output instead of /dev/null.
    SilencedStdout()
    {
        std::fflush(stdout);
        // The duplicate keeps the original output open, so the destructor can put it back.
        m_saved = dup(STDOUT_FILENO);
        // If /dev/null cannot be opened, output is simply left as it was. The sink can be closed
        // straight after dup2, because descriptor 1 now holds its own reference to it.
        if (std::FILE* sink = std::fopen("/dev/null", "w")) {
            dup2(fileno(sink), STDOUT_FILENO);
            std::fclose(sink);
        }
    }
    ~SilencedStdout()
    {
        // Flushing first sends lines still buffered during the silenced stretch to /dev/null, not
        // onto the restored output.
        std::fflush(stdout);
        dup2(m_saved, STDOUT_FILENO);
        close(m_saved);
    }

private:
    // Stays -1 only if dup fails, in which case the destructor's dup2 and close act on an invalid
    // descriptor.
    int m_saved = -1;
};

// Baseline: parsing the answer text alone.
void ParseCatalogueOnly(benchmark::State& state)
{
    const QByteArray text = catalogueJson(3000);
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(text));
    // Bytes per iteration times iterations, so the report shows parse throughput in bytes per
    // second.
    state.SetBytesProcessed(qint64(state.iterations()) * text.size());
}
BENCHMARK(ParseCatalogueOnly)->Unit(benchmark::kMillisecond);

void DecodeCatalogue3000(benchmark::State& state)
{
    const QByteArray text = catalogueJson(3000);
    for (auto _ : state) {
        const QJsonObject answer = QJsonDocument::fromJson(text).object();
        // The volumes sit under data.volumes in the answer, one level below the code and msg
        // fields.
        const QList<Volume> volumes = Volume::listFromJson(answer.value("data").toObject().value("volumes"));
        benchmark::DoNotOptimize(volumes.size());
        // The check runs inside the timed loop: 30 volumes, and 100 chapters in the last one, as
        // catalogueJson(3000) builds them.
        if (volumes.size() != 30 || volumes.last().chapterList.size() != 100)
            state.SkipWithError("catalogue decoded wrongly");
    }
    state.SetBytesProcessed(qint64(state.iterations()) * text.size());
}
BENCHMARK(DecodeCatalogue3000)->Unit(benchmark::kMillisecond);

void SignAndEncodeRequest(benchmark::State& state)
{
    // The shared credentials are set once, before timing, so each timed iteration only builds the
    // request.
    SdkCredentials::shared().setAppid(QStringLiteral("mox-demo"));
    SdkCredentials::shared().setSecret(QStringLiteral("demo-secret"));
    // A query holding a space and an ampersand, both characters that URL query encoding has to
    // escape.
    const RequestSearchResult request(QStringLiteral("星河 长明&番外"), 2);
    // Silenced from here to the end of the function; the destructor restores standard output once
    // the loop is done.
    SilencedStdout silenced;
    for (auto _ : state) {
        const auto prepared = NetWorkManger::makeRequest(request);
        benchmark::DoNotOptimize(prepared);
    }
}
BENCHMARK(SignAndEncodeRequest)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace moxsdk

// Google Benchmark's own main parses the flags and runs every benchmark registered above; no Qt
// application object is created for this executable.
BENCHMARK_MAIN();
