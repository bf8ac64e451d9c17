/*
 * Checks PXLineBreaker::createLines, which turns a chapter's first title, second title and body
 * into one list of lines. Each line carries a type, an end kind, a height, text, a style and a
 * range in the chapter. fixedConfig and fixedBackend from the harness give fixed glyph widths and
 * heights, so every number can be worked out by hand. One table covers the spacers before each
 * part and the wrapping inside it; the other tests check ranges, widths and the paragraph prefix.
 */
#include "ParserHarness.h"

#include "ReaderMoxSDK/pxreader/PXLineBreaker.h"

#include <gtest/gtest.h>

namespace moxsdk {

namespace {

struct ExpectedLine {
    PXLineType type;
    PXLineEndType end;
    qreal height;
    QString text;
};

struct Case {
    const char* name;
    QString firstTitle;
    QString secondTitle;
    QString body;
    std::vector<ExpectedLine> lines;
};

// Short names keep each table row on few lines.
constexpr auto space = PXLineType::space;
constexpr auto first = PXLineType::firstTitle;
constexpr auto second = PXLineType::secondTitle;
constexpr auto body = PXLineType::content;
constexpr auto none = PXLineEndType::none;
// "inside" marks a line ended by wrapping within a paragraph, and "ends" a line that ends its
// paragraph.
constexpr auto inside = PXLineEndType::line;
constexpr auto ends = PXLineEndType::paragraph;

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

// Page width 100: body lines hold 10 glyphs, first-title lines 5, second-title lines 6.
TEST(PXLineBreakerTest, LineKindsAndSpacersPerPart)
{
    // Each part is led by a spacer: 50 before a first title, 15 before a second title, 30 before
    // the body. Lines are 20 high for first titles, 15 for second titles and 10 for the body. In
    // the last case the title's remainder "FG" has no newline, so the line running on into the
    // body is dropped together with the body's "xy\n"; the title's first line is then marked as
    // ending its paragraph.
    const Case cases[] = {
        { "nothing", {}, {}, {}, {} },
        { "title alone", s("Ch1\n"), {}, {}, { { space, none, 50, {} }, { first, ends, 20, s("Ch1\n") } } },
        { "title and body", s("Ch1\n"), {}, s("abc\n"),
            { { space, none, 50, {} }, { first, ends, 20, s("Ch1\n") }, { space, none, 30, {} },
                { body, ends, 10, s("abc\n") } } },
        { "second title and body", {}, s("Sub\n"), s("abc\n"),
            { { space, none, 15, {} }, { second, ends, 15, s("Sub\n") }, { space, none, 30, {} },
                { body, ends, 10, s("abc\n") } } },
        { "all three parts", s("T\n"), s("S\n"), s("b\n"),
            { { space, none, 50, {} }, { first, ends, 20, s("T\n") }, { space, none, 15, {} },
                { second, ends, 15, s("S\n") }, { space, none, 30, {} }, { body, ends, 10, s("b\n") } } },
        { "wrapped title", s("ABCDEFG\n"), {}, {},
            { { space, none, 50, {} }, { first, inside, 20, s("ABCDE") }, { first, ends, 20, s("FG\n") } } },
        { "body paragraphs", {}, {}, s("abcdefghijklm\nxy"),
            { { space, none, 30, {} }, { body, inside, 10, s("abcdefghij") }, { body, ends, 10, s("klm\n") },
                { body, ends, 10, s("xy") } } },
        { "empty paragraph", {}, {}, s("a\n\nb\n"),
            { { space, none, 30, {} }, { body, ends, 10, s("a\n") }, { body, ends, 10, s("\n") },
                { body, ends, 10, s("b\n") } } },
        { "line across the part boundary is dropped", s("ABCDEFG"), {}, s("xy\nz"),
            { { space, none, 50, {} }, { first, ends, 20, s("ABCDE") }, { space, none, 30, {} },
                { body, ends, 10, s("z") } } },
    };
    const auto config = fixedConfig(QSizeF(100, 1000));
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const PXReaderData data(row.firstTitle, row.secondTitle, row.body);
        const auto lines = PXLineBreaker::createLines(data, *config, *fixedBackend());
        ASSERT_EQ(size_t(lines.size()), row.lines.size());
        for (size_t i = 0; i < row.lines.size(); ++i) {
            SCOPED_TRACE(i);
            const ExpectedLine& expected = row.lines[i];
            EXPECT_EQ(lines[i]->lineType, expected.type);
            EXPECT_EQ(lines[i]->endType, expected.end);
            EXPECT_EQ(lines[i]->height, expected.height);
            // Spacers carry no text and an empty range; each text line takes the style the config
            // sets for its type.
            if (expected.type == space) {
                EXPECT_FALSE(lines[i]->text.has_value());
                EXPECT_EQ(lines[i]->textRange, (TextRange { 0, 0 }));
            } else {
                EXPECT_EQ(lines[i]->text, expected.text);
                EXPECT_EQ(lines[i]->style, config->styleFor(expected.type).style);
            }
        }
    }
}

TEST(PXLineBreakerTest, RangesCountFromTheStartOfTheWholeChapter)
{
    const auto config = fixedConfig(QSizeF(100, 1000));
    const PXReaderData data(s("T\n"), {}, s("abcdefghijklm\nxy"));
    const auto lines = PXLineBreaker::createLines(data, *config, *fixedBackend());
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[1]->textRange, (TextRange { 0, 2 }));
    EXPECT_EQ(lines[3]->textRange, (TextRange { 2, 10 }));
    EXPECT_EQ(lines[4]->textRange, (TextRange { 12, 4 }));
    EXPECT_EQ(lines[5]->textRange, (TextRange { 16, 2 }));
    EXPECT_EQ(lines[3]->lineDescent, 2);
    // Ten glyphs of 10 fill the width of 100; "klm\n" measures 30, with the newline adding
    // nothing.
    EXPECT_EQ(lines[3]->lineGlyphPathWidth, 100);
    EXPECT_EQ(lines[4]->lineGlyphPathWidth, 30);
}

TEST(PXLineBreakerTest, PrefixWidthMarksWhereTextAfterThePrefixStarts)
{
    // The body starts with a tab, and each row sets a different paragraph prefix. A one-tab prefix
    // matches, so the first line's text after the prefix starts at 10, one glyph in. Two tabs
    // don't match, and an empty prefix marks nothing, so both give 0. The wrapped second line is
    // always 0.
    struct Row {
        QString prefix;
        qreal firstLine;
        qreal secondLine;
    } const rows[] = {
        { s("\t"), 10, 0 },
        { s("\t\t"), 0, 0 },
        { QString(), 0, 0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.prefix.size());
        auto config = fixedConfig(QSizeF(100, 1000));
        config->paragraphPrefix = row.prefix;
        const PXReaderData data({}, {}, s("\tabcdefghijklm\n"));
        const auto lines = PXLineBreaker::createLines(data, *config, *fixedBackend());
        // A spacer, "\tabcdefghi" and "jklm\n" make three lines.
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines[1]->paragraphPrefixStartWidth, row.firstLine);
        EXPECT_EQ(lines[2]->paragraphPrefixStartWidth, row.secondLine);
    }
}

} // namespace moxsdk
