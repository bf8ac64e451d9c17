/*
 * Checks the asynchronous run of PXReaderParser. Parse work happens on the shared serial
 * parserQueue, the placeholder callback is asked once per page off the main thread, and the draw
 * callback runs once on the main thread. A callback's answer leads to a new layout from the
 * answered page on, and the configuration is read as it stood when parse was called.
 * PlaceholderRecorder supplies the callback and records what it was asked; runParse, parsePages
 * and waitFor come from the harness.
 */
#include "ParserHarness.h"

#include "ReaderMoxSDK/platform/foundation/DispatchQueue.h"

#include "ReaderMoxSDK/platform/ui/ScreenMetrics.h"

#include <future>
#include <mutex>

#include <gtest/gtest.h>

namespace moxsdk {

namespace {

// Ten characters fill one body line at the 100-point width of fixedConfig, and the newline ends
// the paragraph.
QString bodyOfLines(int lines)
{
    return QString(lines * 10, u'a') + u'\n';
}

// One call of the placeholder callback: the page index and the page count passed with it.
struct Question {
    int index;
    int count;
};

// Records every question of the placeholder callback; answers with a slot
// on the pages it is told.
class PlaceholderRecorder {
public:
    explicit PlaceholderRecorder(QMap<int, qreal> slotHeights = {})
        : m_slotHeights(std::move(slotHeights))
    {
    }

    // The callback captures this, so the recorder must outlive every run that uses it. Calls
    // arrive on the parser's queue, so the record is guarded by the mutex. m_offMainThread is
    // ANDed, so a single call on the main thread turns it false for good.
    PXReaderParser::PlaceholderBlock block()
    {
        return [this](int index, int count, const PXReaderSegmentPtr&) -> std::optional<PXReaderPlaceholderList> {
            std::lock_guard lock(m_mutex);
            m_questions.push_back({ index, count });
            m_offMainThread = m_offMainThread && QThread::currentThread() != QCoreApplication::instance()->thread();
            if (!m_slotHeights.contains(index))
                return std::nullopt;
            return PXReaderPlaceholderList { std::make_shared<PXReaderPlaceholder>(0, m_slotHeights.value(index), nullptr) };
        };
    }

    std::vector<Question> questions() const
    {
        std::lock_guard lock(m_mutex);
        return m_questions;
    }
    bool offMainThread() const { return m_offMainThread; }

private:
    QMap<int, qreal> m_slotHeights;
    mutable std::mutex m_mutex;
    std::vector<Question> m_questions;
    // Starts true and can only ever turn false.
    bool m_offMainThread = true;
};

} // namespace

TEST(PXReaderParserTest, DrawDataRunsOnceOnTheMainThread)
{
    struct Case {
        const char* name;
        QString title;
        QString body;
        qsizetype pages;
    } const cases[] = {
        { "empty text", {}, {}, 0 },
        { "title only", QStringLiteral("T\n"), {}, 1 },
        { "several pages", {}, bodyOfLines(30), 3 },
    };
    // An empty chapter yields no pages and no questions but still exactly one draw. Otherwise the
    // callback is asked once per resulting page.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        PlaceholderRecorder recorder;
        const auto config = fixedConfig(QSizeF(100, 200));
        auto parser = PXReaderParser::create(PXReaderData(row.title, {}, row.body), config, fixedBackend());
        const ParseOutcome outcome = runParse(*parser, recorder.block());
        EXPECT_EQ(outcome.drawCalls, 1);
        EXPECT_TRUE(outcome.drawnOnMainThread);
        EXPECT_EQ(outcome.pages.size(), row.pages);
        EXPECT_EQ(recorder.questions().size(), size_t(row.pages));
        EXPECT_TRUE(recorder.offMainThread());
    }
}

TEST(PXReaderParserTest, WorksWithoutAPlaceholderCallback)
{
    const auto config = fixedConfig(QSizeF(100, 200));
    auto parser = PXReaderParser::create(PXReaderData({}, {}, bodyOfLines(30)), config, fixedBackend());
    EXPECT_EQ(runParse(*parser).pages.size(), 3);
}

TEST(PXReaderParserTest, EachPageIsAskedOnceInOrderAndAnswersLayOutAgain)
{
    // 47 lines: 11, 13, 13 and 10 per page. A 100-point slot on page 0
    // leaves room for 6 lines there, so the chapter grows to 5 pages.
    auto config = fixedConfig(QSizeF(100, 200));
    const PXReaderData data({}, {}, bodyOfLines(47));
    PlaceholderRecorder recorder({ { 0, 100 } });
    auto parser = PXReaderParser::create(data, config, fixedBackend());
    const auto pages = runParse(*parser, recorder.block()).pages;

    const auto questions = recorder.questions();
    // Questions come in page order, one per final page. The count given with page 0 is the 4 pages
    // laid out before any answer; page 1 already sees 5, after the slot on page 0.
    ASSERT_EQ(questions.size(), size_t(pages.size()));
    for (size_t i = 0; i < questions.size(); ++i)
        EXPECT_EQ(questions[i].index, int(i));
    EXPECT_EQ(questions[0].count, 4);
    EXPECT_EQ(questions[1].count, 5);
    EXPECT_EQ(pages.size(), 5);
    // The line after the spacer sits below the 100-point slot.
    EXPECT_GE(pages[0]->lines[1]->frame.top(), 100);

    // The answer is kept: the next run lays page 0 out around it at once
    // and asks every page again.
    PlaceholderRecorder silent;
    const auto again = runParse(*parser, silent.block()).pages;
    EXPECT_EQ(again.size(), 5);
    EXPECT_GE(again[0]->lines[1]->frame.top(), 100);
    ASSERT_EQ(silent.questions().size(), 5u);
    // Because the slot is kept, page 0's count is already 5 at the first question.
    EXPECT_EQ(silent.questions()[0].count, 5);
}

TEST(PXReaderParserTest, LaterAnswersLayOutOnlyFromTheirPage)
{
    const PXReaderData data({}, {}, bodyOfLines(40));
    // A layout without a callback gives the reference pages to compare against.
    const auto plain = parsePages(data, fixedConfig(QSizeF(100, 200)));
    PlaceholderRecorder recorder({ { 2, 50 } });
    const auto config = fixedConfig(QSizeF(100, 200));
    auto parser = PXReaderParser::create(data, config, fixedBackend());
    const auto pages = runParse(*parser, recorder.block()).pages;
    ASSERT_GT(pages.size(), 2);
    // Pages before the answered page 2 keep their ranges. Page 2 starts where it did but holds
    // less text around its 50-point slot.
    for (int p = 0; p < 2; ++p)
        EXPECT_EQ(pages[p]->range, plain[p]->range);
    EXPECT_EQ(pages[2]->range.location, plain[2]->range.location);
    EXPECT_LT(pages[2]->range.length, plain[2]->range.length);
}

TEST(PXReaderParserTest, ParagraphsAreNumberedAcrossPages)
{
    // Page 0: spacer and 12 lines; the 5-line paragraph 1 runs from page 0
    // onto page 1. The empty paragraph takes room but gets no number.
    const QString body = bodyOfLines(10) + bodyOfLines(5) + QStringLiteral("\n") + bodyOfLines(2);
    const auto pages = parsePages(PXReaderData({}, {}, body), fixedConfig(QSizeF(100, 230)));
    ASSERT_EQ(pages.size(), 2);

    const auto& first = pages[0]->paragraphInfos;
    const auto& second = pages[1]->paragraphInfos;
    ASSERT_EQ(first.size(), 2);
    ASSERT_EQ(second.size(), 2);
    // The empty paragraph gets no number, so the one after it is 2. Paragraph 1 appears on both
    // pages with the same number.
    EXPECT_EQ(first[0]->paragraphIndex, 0);
    EXPECT_EQ(first[1]->paragraphIndex, 1);
    EXPECT_EQ(second[0]->paragraphIndex, 1);
    EXPECT_EQ(second[1]->paragraphIndex, 2);

    // contextFullText holds the whole paragraph on both pages, while each page's contentText holds
    // only its own part; joined, the parts give the paragraph back.
    EXPECT_EQ(first[0]->contextFullText, bodyOfLines(10));
    EXPECT_EQ(first[1]->contextFullText, bodyOfLines(5));
    EXPECT_EQ(second[0]->contextFullText, bodyOfLines(5));
    EXPECT_EQ(first[1]->contentText() + second[0]->contentText(), bodyOfLines(5));
    EXPECT_EQ(second[1]->contextFullText, bodyOfLines(2));

    // Paragraph 0 begins below the 30 spacer, and its 10 lines end at 30 + 9 × 15 + 10 = 175,
    // making it 145 high.
    EXPECT_EQ(first[0]->frame, QRectF(0, 30, 100, 145));
    EXPECT_EQ(first[0]->lines.size(), 10);
    EXPECT_FALSE(first[0]->canSelected);
}

TEST(PXReaderParserTest, LayoutUsesTheConfigurationAsItWasWhenParseWasCalled)
{
    auto config = fixedConfig(QSizeF(100, 200));
    auto parser = PXReaderParser::create(PXReaderData({}, {}, bodyOfLines(30)), config, fixedBackend());

    // Hold the layout queue until the configuration has been changed.
    std::promise<void> gate;
    // The queue is serial, so this blocking task keeps the parse work waiting until the gate
    // opens, which happens after the configuration changes below.
    PXReaderParser::parserQueue().async([opened = gate.get_future().share()] { opened.wait(); });
    auto outcome = std::make_shared<ParseOutcome>();
    parser->parse({}, [outcome](const PXReaderSegmentList& pages) {
        outcome->pages = pages;
        ++outcome->drawCalls;
    });
    config->textSize = QSizeF(40, 40);
    config->mainBody.font = systemFont(30);
    config->mainBody.style->lineSpacing = 50;
    gate.set_value();

    ASSERT_TRUE(waitFor([&] { return outcome->drawCalls == 1; }));
    ASSERT_EQ(outcome->pages.size(), 3);
    // The layout used the values from parse time: a 100 by 200 page and 10-high body lines
    // stepping 15 from the 30 spacer.
    EXPECT_EQ(outcome->pages[0]->size, QSizeF(100, 200));
    EXPECT_EQ(outcome->pages[0]->lines[1]->height, 10);
    EXPECT_EQ(outcome->pages[0]->lines[2]->frame.top(), 45);
    // Pages are drawn with the live configuration.
    EXPECT_EQ(outcome->pages[0]->config.lock(), config);
}

TEST(PXReaderParserTest, ReleasedConfigurationFallsBackToDefaults)
{
    auto config = fixedConfig(QSizeF(100, 200));
    auto parser = PXReaderParser::create(PXReaderData({}, {}, bodyOfLines(3)), config, fixedBackend());
    // With the test's reference dropped, the layout falls back to a default configuration: the
    // current screen size and the 15-pixel default body font.
    config.reset();
    const auto pages = runParse(*parser).pages;
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0]->size, QSizeF(ScreenMetrics::current().size));
    EXPECT_TRUE(pages[0]->config.expired());
    // Default body font: 15 high lines.
    EXPECT_EQ(pages[0]->lines[1]->height, 15);
}

TEST(PXReaderParserTest, RunsOfAllParsersShareOneSerialQueue)
{
    EXPECT_EQ(PXReaderParser::parserQueue().label(), QStringLiteral("pxreader_parser"));
    std::vector<int> order;
    std::vector<std::shared_ptr<PXReaderParser>> parsers;
    const auto config = fixedConfig(QSizeF(100, 100));
    for (int i = 0; i < 8; ++i) {
        parsers.push_back(PXReaderParser::create(PXReaderData({}, {}, bodyOfLines(20 - i)), config, fixedBackend()));
        // Each parse is queued at once and the parsers are dropped straight after. All eight draws
        // must still arrive, in the order the runs were queued.
        parsers.back()->parse({}, [&order, i](const PXReaderSegmentList&) { order.push_back(i); });
    }
    parsers.clear();
    ASSERT_TRUE(waitFor([&] { return order.size() == 8; }));
    EXPECT_EQ(order, (std::vector<int> { 0, 1, 2, 3, 4, 5, 6, 7 }));
}

} // namespace moxsdk
