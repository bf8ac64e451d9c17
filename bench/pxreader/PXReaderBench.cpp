/*
 * Measures the reader's text engine on generated chapters of 3,000, 10,000 and 50,000 characters.
 * One benchmark times a full parse through to its delivered pages, another draws one laid-out page
 * to an image at scale 2. Three floors sit beside them over the same title and text: Qt's
 * QTextLayout line breaking alone, that same breaking run on the parser's queue with a hop back to
 * the main queue, and Pango laying the text out. Asynchronous work is waited for by pumping the
 * main event loop until a callback sets a flag. Every benchmark reports a per-second counter built
 * from its iteration count.
 */
#include "ChapterGenerator.h"

#include "ReaderMoxSDK/pxreader/PXReaderParser.h"
#include "ReaderMoxSDK/pxreader/PXReaderSegmentPainter.h"

#include "ReaderMoxSDK/platform/foundation/DispatchQueue.h"
#include "ReaderMoxSDK/platform/text/TextLayoutBackend.h"

#include <QCoreApplication>
#include <QTextLayout>

#include <pango/pangocairo.h>

#include <benchmark/benchmark.h>

namespace moxsdk {

namespace {

const QString title = QStringLiteral("第一章 雨夜来客\n");
constexpr qreal pageWidth = 335;
constexpr qreal pageHeight = 600;

// Only the text size is set; the default mainBody font is the one the line-breaking and Pango
// floors reuse.
std::shared_ptr<PXReaderConfig> benchConfig()
{
    auto config = std::make_shared<PXReaderConfig>();
    config->textSize = QSizeF(pageWidth, pageHeight);
    return config;
}

// parse delivers its pages through the callback, so the main loop is pumped until the callback has
// run. The lambda captures these locals by reference, and the wait keeps them alive until it
// fires.
PXReaderSegmentList parseOnce(const std::shared_ptr<PXReaderParser>& parser)
{
    PXReaderSegmentList result;
    bool done = false;
    parser->parse({}, [&](const PXReaderSegmentList& pages) {
        result = pages;
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return result;
}

void rate(benchmark::State& state, const char* name)
{
    // kIsRate divides the iteration count by elapsed time, so each counter reads as chapters or
    // pages per second.
    state.counters[name] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void parseChapter(benchmark::State& state)
{
    const auto config = benchConfig();
    // The input text is generated once; a new parser is created each iteration, so no parsed
    // result carries over between iterations.
    const PXReaderData data(title, {}, generateChapter(int(state.range(0))));
    for (auto _ : state) {
        auto parser = PXReaderParser::create(data, config);
        benchmark::DoNotOptimize(parseOnce(parser));
    }
    rate(state, "chapters/s");
}

void drawPage(benchmark::State& state)
{
    const auto config = benchConfig();
    auto parser = PXReaderParser::create(PXReaderData(title, {}, generateChapter(int(state.range(0)))), config);
    const auto pages = parseOnce(parser);
    // This is the second page when there is one, and otherwise the first; first() needs at least
    // one page.
    const PXReaderSegment& page = *pages.value(1, pages.first());
    const auto& backend = *TextLayoutBackend::standard();
    for (auto _ : state)
        benchmark::DoNotOptimize(PXReaderSegmentPainter::image(page, *config, 2, backend));
    rate(state, "pages/s");
}

int breakLinesBare(const QString& text, const QFont& font)
{
    // One QTextLayout holds the whole chapter as a single paragraph.
    QTextLayout layout(text, font);
    QTextOption option;
    // This wrap mode breaks at word boundaries and falls back to any character, matching
    // PANGO_WRAP_WORD_CHAR in the Pango yardstick.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    // Lines are created until the layout runs out of text; each is given the page width, with no
    // page height, so nothing is paginated.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(pageWidth);
    layout.endLayout();
    return layout.lineCount();
}

QString bareText(int length)
{
    QString text = title + generateChapter(length);
    // Newlines become line separators, so the single QTextLayout paragraph still breaks lines
    // where the chapter's paragraphs end.
    text.replace(u'\n', QChar::LineSeparator);
    return text;
}

// The floor: Qt's line breaking alone over the same text, nothing kept.
void qtLineBreaking(benchmark::State& state)
{
    const QString text = bareText(int(state.range(0)));
    const QFont font = benchConfig()->mainBody.font;
    for (auto _ : state)
        benchmark::DoNotOptimize(breakLinesBare(text, font));
    rate(state, "chapters/s");
}

// The same floor on the way a parse goes: on the layout queue, back to the
// main queue, so that the thread hops and the worker's own font caches
// count on both sides.
void qtLineBreakingOnLayoutQueue(benchmark::State& state)
{
    const QString text = bareText(int(state.range(0)));
    const QFont font = benchConfig()->mainBody.font;
    for (auto _ : state) {
        bool done = false;
        // The flag is set from a task on the main queue, so only the main thread writes and reads
        // it; the references stay valid because the loop below waits for it.
        PXReaderParser::parserQueue().async([&] {
            benchmark::DoNotOptimize(breakLinesBare(text, font));
            DispatchQueue::main().async([&] { done = true; });
        });
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    rate(state, "chapters/s");
}

// The yardstick: the same text laid out by Pango.
void pangoLayout(benchmark::State& state)
{
    // Pango takes UTF-8 bytes, so the text is converted once, outside the loop.
    const QByteArray text = (title + generateChapter(int(state.range(0)))).toUtf8();
    PangoFontMap* fontMap = pango_cairo_font_map_new();
    PangoContext* context = pango_font_map_create_context(fontMap);
    PangoFontDescription* font = pango_font_description_from_string("Noto Sans CJK SC");
    // Pango sizes are in units of PANGO_SCALE, so the font's pixel size is multiplied by it to
    // match the Qt floors.
    pango_font_description_set_absolute_size(font, benchConfig()->mainBody.font.pixelSize() * PANGO_SCALE);
    for (auto _ : state) {
        // A new layout each iteration, so the line breaking is redone every time; the unref below
        // frees it.
        PangoLayout* layout = pango_layout_new(context);
        pango_layout_set_font_description(layout, font);
        pango_layout_set_width(layout, int(pageWidth * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_text(layout, text.constData(), int(text.size()));
        benchmark::DoNotOptimize(pango_layout_get_line_count(layout));
        g_object_unref(layout);
    }
    pango_font_description_free(font);
    // The font description, context and font map are released in the reverse order they were
    // created.
    g_object_unref(context);
    g_object_unref(fontMap);
    rate(state, "chapters/s");
}

} // namespace

// Layout runs on the parser queue: wall time, from parse to delivery.
BENCHMARK(parseChapter)->Arg(3000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->UseRealTime();
// No UseRealTime here: everything runs on the calling thread, so its CPU time covers the work.
BENCHMARK(qtLineBreaking)->Arg(3000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
// Wall time, because the breaking runs on the parser's queue, outside the calling thread's CPU
// time.
BENCHMARK(qtLineBreakingOnLayoutQueue)->Arg(3000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(pangoLayout)->Arg(3000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
// Each size lays its chapter out once, before timing; only the page draw is timed.
BENCHMARK(drawPage)->Arg(3000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace moxsdk
