/*
 * Runs the same line-layout checks against the standard backend and a fixed-metric one, on a
 * sample mixing 15-point CJK text and line feeds with 20-point red Latin text; it also checks the
 * attribute runs of AttributedText. backends() pairs each backend with a name, so each test loops
 * over both and traces failures by that name.
 */
#include "ReaderMoxSDK/platform/text/AttributedText.h"
#include "ReaderMoxSDK/platform/text/FixedMetricTextBackend.h"
#include "ReaderMoxSDK/platform/text/SystemFont.h"
#include "ReaderMoxSDK/platform/text/TextLayoutBackend.h"

#include <gtest/gtest.h>

namespace moxsdk {

namespace {

AttributedText sample()
{
    AttributedText text(QStringLiteral("天色渐渐暗了下来，城里的灯一盏一盏亮起。\n“你来了？”\n"),
        TextAttributes { systemFont(15), nullptr, QColor(Qt::black) });
    text.append(QStringLiteral("Latin words wrap too, at word boundaries."),
        TextAttributes { systemFont(20), nullptr, QColor(Qt::red) });
    return text;
}

struct BackendCase {
    const char* name;
    std::shared_ptr<const TextLayoutBackend> backend;
};

std::vector<BackendCase> backends()
{
    return { { "qt", TextLayoutBackend::standard() },
        { "fixed", std::make_shared<const FixedMetricTextBackend>() } };
}

} // namespace

TEST(TextLayoutBackendTest, LinesCoverTheTextInOrderWithinTheWidth)
{
    const AttributedText text = sample();
    for (const auto& [name, backend] : backends()) {
        SCOPED_TRACE(name);
        const auto lines = backend->breakLines(text, 120);
        ASSERT_GT(lines.size(), 3u);
        // next holds the end of the previous line: every line must start there and be non-empty,
        // and the last must end at the text's length, so the lines cover the text with no gap or
        // overlap.
        qsizetype next = 0;
        for (const auto& line : lines) {
            EXPECT_EQ(line->range().location, next);
            EXPECT_GT(line->range().length, 0);
            next = line->range().end();
            // Half a point of slack allows for rounding in measured widths.
            EXPECT_LE(line->typographicWidth(), 120.5);
            EXPECT_GT(line->height(), line->descent());
            EXPECT_GT(line->descent(), 0);
            // Offsets grow along the line and stop at its ends.
            EXPECT_EQ(line->offsetForIndex(line->range().location), line->offsetForIndex(-5));
            EXPECT_LE(line->offsetForIndex(line->range().location), line->offsetForIndex(line->range().end()));
            EXPECT_EQ(line->offsetForIndex(line->range().end()), line->offsetForIndex(text.length() + 5));
            const QString lineText = text.text().mid(line->range().location, line->range().length);
            // A line feed may appear only as a line's last character: indexOf must give size - 1
            // when the line ends with one, and -1 otherwise.
            EXPECT_EQ(lineText.indexOf(u'\n'), lineText.endsWith(u'\n') ? lineText.size() - 1 : -1);
        }
        EXPECT_EQ(next, text.length());
    }
}

TEST(TextLayoutBackendTest, MadeLineEndsAtTheFirstLineFeedAndJustifies)
{
    const AttributedText text(QStringLiteral("一二三四\n五六"), TextAttributes { systemFont(15), nullptr, {} });
    for (const auto& [name, backend] : backends()) {
        SCOPED_TRACE(name);
        const auto line = backend->makeLine(text);
        ASSERT_NE(line, nullptr);
        // makeLine stops at the first line feed and includes it: four characters plus the line
        // feed give range {0, 5}. Justified to 200, the offset after the fourth glyph lands at
        // 200.
        EXPECT_EQ(line->range(), (TextRange { 0, 5 }));
        const auto justified = line->justified(200);
        ASSERT_NE(justified, nullptr);
        EXPECT_NEAR(justified->offsetForIndex(4), 200, 0.5);
        // Empty text gives no line from makeLine and no lines from breakLines.
        EXPECT_EQ(backend->makeLine(AttributedText()), nullptr);
        EXPECT_TRUE(backend->breakLines(AttributedText(), 100).empty());
    }
}

TEST(TextLayoutBackendTest, FixedMetricsAreExact)
{
    const FixedMetricTextBackend backend;
    const auto lines = backend.breakLines(sample(), 120);
    // Eight 15-point glyphs fill 120.
    EXPECT_EQ(lines[0]->range(), (TextRange { 0, 8 }));
    // With fixed metrics a line is as tall as its 15-point font, its descent is 3, and index 3
    // sits at 3 × 15 = 45.
    EXPECT_EQ(lines[0]->height(), 15);
    EXPECT_EQ(lines[0]->descent(), 3);
    EXPECT_EQ(lines[0]->typographicWidth(), 120);
    EXPECT_EQ(lines[0]->offsetForIndex(3), 45);
}

TEST(AttributedTextTest, AttributesLaidOverARangeSplitRuns)
{
    AttributedText text(QStringLiteral("abcdef"), TextAttributes { systemFont(10), nullptr, QColor(Qt::black) });
    // Red goes over [2, 4) and the 20-point font over [3, 13), which ends at the text's end of 6.
    // An attribute left as nullopt keeps its earlier value, giving the four runs [0,2), [2,3),
    // [3,4) and [4,6).
    text.addAttributes(TextAttributes { std::nullopt, nullptr, QColor(Qt::red) }, { 2, 2 });
    text.addAttributes(TextAttributes { systemFont(20), nullptr, std::nullopt }, { 3, 10 });
    ASSERT_EQ(text.runs().size(), 4);
    EXPECT_EQ(*text.attributesAt(1)->foregroundColor, QColor(Qt::black));
    EXPECT_EQ(*text.attributesAt(2)->foregroundColor, QColor(Qt::red));
    EXPECT_EQ(text.attributesAt(2)->font->pixelSize(), 10);
    EXPECT_EQ(*text.attributesAt(3)->foregroundColor, QColor(Qt::red));
    EXPECT_EQ(text.attributesAt(3)->font->pixelSize(), 20);
    EXPECT_EQ(text.attributesAt(5)->font->pixelSize(), 20);

    // mid keeps the attributes, with indexes shifted: "b" at 0 stays black and "d" at 2 stays red.
    const AttributedText middle = text.mid({ 1, 3 });
    EXPECT_EQ(middle.text(), QStringLiteral("bcd"));
    EXPECT_EQ(*middle.attributesAt(0)->foregroundColor, QColor(Qt::black));
    EXPECT_EQ(*middle.attributesAt(2)->foregroundColor, QColor(Qt::red));
}

} // namespace moxsdk
