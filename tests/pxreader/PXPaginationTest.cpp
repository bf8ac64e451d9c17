/*
 * Checks how the harness's parsePages splits a chapter into pages of lines under fixedConfig. The
 * tests cover vertical line positions, the 3-point bottom margin, page text ranges, stretching of
 * lines to the margin, slots reserved by a placeholder callback, the top indent of following
 * pages, and ending on degenerate sizes. The worked numbers follow the layout the cases describe:
 * a 50 spacer before the first title and a 30 spacer before the body. Body lines are 10 high,
 * stepping 15 inside a paragraph and 20 across one; title lines are 20 high, stepping 30.
 */
#include "ParserHarness.h"

#include <gtest/gtest.h>

namespace moxsdk {

namespace {

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

// Top edge of every line on the page, spacers included, in layout order.
QList<qreal> tops(const PXReaderSegment& page)
{
    QList<qreal> result;
    for (const auto& line : page.lines)
        result.append(line->frame.top());
    return result;
}

// Counts only lines that carry text, so spacer lines are left out.
int textLineCount(const PXReaderSegment& page)
{
    int count = 0;
    for (const auto& line : page.lines)
        count += line->text ? 1 : 0;
    return count;
}

// One paragraph of `lines` full body lines.
QString bodyOfLines(int lines)
{
    // Ten characters fill one body line at the 100-point width, e.g. 3 gives 30 'a's plus the
    // newline, 31 characters.
    return QString(lines * 10, u'a') + u'\n';
}

// Placeholder callback that reserves one slot, starting at y with the given height, on the page
// whose index is pageIndex. It answers nullopt for every other page and ignores its second
// argument.
PXReaderParser::PlaceholderBlock slotOnPage(int pageIndex, qreal y, qreal height)
{
    return [=](int index, int, const PXReaderSegmentPtr&) -> std::optional<PXReaderPlaceholderList> {
        if (index != pageIndex)
            return std::nullopt;
        return PXReaderPlaceholderList { std::make_shared<PXReaderPlaceholder>(y, height, nullptr) };
    };
}

} // namespace

TEST(PXPaginationTest, LinesFollowEachOtherWithTheirStylesSpacings)
{
    struct Case {
        const char* name;
        QString title;
        QString body;
        QList<qreal> tops;
    } const cases[] = {
        // Spacer 50, then the title right below it: no spacing after a spacer.
        { "title after its spacer", s("T\n"), s("abc\n"), { 0, 50, 70, 100 } },
        // Title lines 20 high with the title's line spacing 10.
        { "wrapped title", s("ABCDEFG\n"), {}, { 0, 50, 80 } },
        // Body lines 10 high: line spacing 5 inside a paragraph, 10 after one.
        { "body spacings", {}, s("aaaaaaaaaaaaaaa\nbbb\n"), { 0, 30, 45, 65 } },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const auto pages = parsePages(PXReaderData(row.title, {}, row.body), fixedConfig(QSizeF(100, 1000)));
        ASSERT_EQ(pages.size(), 1);
        EXPECT_EQ(tops(*pages[0]), row.tops);
        // Every line, spacers included, spans the full text width of 100.
        for (const auto& line : pages[0]->lines)
            EXPECT_EQ(line->frame.width(), 100);
    }
}

TEST(PXPaginationTest, BottomMarginOfThreePoints)
{
    // Spacer 0-30, then lines at 30, 45 and 60 ending at 40, 55 and 70.
    struct Case {
        qreal height;
        QList<int> textLinesPerPage;
    } const cases[] = {
        { 73, { 3 } },
        { 72.5, { 2, 1 } },
        { 58, { 2, 1 } },
        { 57.5, { 1, 2 } },
    };
    // A line fits while its bottom is at most the height minus 3. At 73 the limit is 70, so all
    // three lines fit. At 72.5 the limit of 69.5 drops the line ending at 70. At 58 the line
    // ending at 55 still fits, but at 57.5 it does not, which leaves 1 line and 2.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.height);
        const auto pages = parsePages(PXReaderData({}, {}, bodyOfLines(3)), fixedConfig(QSizeF(100, row.height)));
        QList<int> counts;
        for (const auto& page : pages)
            counts.append(textLineCount(*page));
        EXPECT_EQ(counts, row.textLinesPerPage);
        // A page that begins inside a paragraph starts at its top.
        if (pages.size() > 1) {
            EXPECT_EQ(pages[1]->lines.first()->frame.top(), 0);
        }
    }
}

TEST(PXPaginationTest, PageRangeCoversItsLines)
{
    // Page 0: spacer, title (0, 2), spacer, first body line (2, 10).
    const auto pages = parsePages(PXReaderData(s("T\n"), {}, bodyOfLines(3)), fixedConfig(QSizeF(100, 120)));
    // Height 120 puts the margin at 117. The first body line ends at 110 and the next would end at
    // 125. Page 0 therefore holds the 2 title characters and 10 body characters, range {0, 12};
    // page 1 holds the other 21, newline included.
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0]->range, (TextRange { 0, 12 }));
    EXPECT_EQ(pages[1]->range, (TextRange { 12, 21 }));
    EXPECT_EQ(pages[0]->size, QSizeF(100, 120));
    EXPECT_EQ(pages[1]->index, 1);
}

TEST(PXPaginationTest, StretchingEndsEveryPageButTheLastAtTheMargin)
{
    struct Case {
        const char* name;
        QString title;
        QString body;
        qreal height;
        QList<qreal> firstPageTops; // checked when given
    } const cases[] = {
        { "one paragraph", {}, bodyOfLines(40), 186, {} },
        { "several paragraphs", {}, bodyOfLines(7) + bodyOfLines(3) + bodyOfLines(12) + bodyOfLines(9), 143, {} },
        { "one line per page is not stretched", {}, bodyOfLines(4), 13, {} },
        // Page 0: spacer, title to 70, the body's spacer to 100, past the
        // margin at 92; its lines move up by 4 points per line.
        { "a spacer past the margin moves the lines up", s("T\n"), bodyOfLines(6), 95, { 0, 46, 62 } },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const PXReaderData data(row.title, {}, row.body);
        const auto natural = parsePages(data, fixedConfig(QSizeF(100, row.height)));
        auto config = fixedConfig(QSizeF(100, row.height));
        config->adjustsLineHeightToFitView = true;
        const auto stretched = parsePages(data, config);
        ASSERT_EQ(stretched.size(), natural.size());
        // Each case must span more than one page, or no page would be stretched.
        ASSERT_GT(natural.size(), 1);
        if (!row.firstPageTops.isEmpty()) {
            EXPECT_EQ(tops(*stretched[0]), row.firstPageTops);
        }
        for (qsizetype p = 0; p < natural.size(); ++p) {
            SCOPED_TRACE(p);
            const QList<qreal> before = tops(*natural[p]);
            const QList<qreal> after = tops(*stretched[p]);
            ASSERT_EQ(after.size(), before.size());
            const qsizetype n = before.size();
            const bool last = p + 1 == natural.size();
            // Expected stretch: the gap between the last line and the margin at height minus 3 is
            // spread evenly, with line m moving down by m steps. The first line stays put, the
            // last ends on the margin, and a negative gap moves lines up. The last page and pages
            // of fewer than two lines are left as laid out.
            const qreal gap = row.height - 3 - natural[p]->lines.last()->frame.bottom();
            const qreal step = last || n < 2 ? 0 : gap / qreal(n - 1);
            for (qsizetype m = 0; m < n; ++m)
                EXPECT_NEAR(after[m], before[m] + qreal(m) * step, 1e-9);
            if (!last && n >= 2) {
                EXPECT_NEAR(stretched[p]->lines.last()->frame.bottom(), row.height - 3, 1e-9);
            }
        }
    }
}

TEST(PXPaginationTest, ElevenLinesTwentyThreePointsShortMoveByStepsOfTwoPointThree)
{
    // Page 1 holds 11 lines at 15-point steps ending at 160; the next line
    // follows a paragraph end, 20 points down, and does not fit 183.
    auto config = fixedConfig(QSizeF(100, 186));
    config->mainBody.style->paragraphSpacing = 20;
    config->adjustsLineHeightToFitView = true;
    const QString body = bodyOfLines(10) + bodyOfLines(11) + bodyOfLines(2);
    const auto pages = parsePages(PXReaderData({}, {}, body), config);
    ASSERT_EQ(pages.size(), 3);
    const auto& lines = pages[1]->lines;
    ASSERT_EQ(lines.size(), 11);
    // Page 1's 11 lines end at 160, 23 short of the margin at 183. Spread over 10 gaps, that is
    // 2.3 points per step. The last page keeps its natural tops of 0 and 15.
    for (qsizetype m = 0; m < lines.size(); ++m)
        EXPECT_NEAR(lines[m]->frame.top(), 15.0 * qreal(m) + 2.3 * qreal(m), 1e-9);
    EXPECT_EQ(tops(*pages[2]), (QList<qreal> { 0, 15 }));
}

TEST(PXPaginationTest, SlotsPushLinesBelowThem)
{
    const PXReaderData data({}, {}, bodyOfLines(60));
    // The slot covers 0 to 200 on page 1, so that page's first line starts at 200. Only page 1
    // receives placeholders.
    const auto pages = parsePages(data, fixedConfig(QSizeF(100, 300)), slotOnPage(1, 0, 200));
    ASSERT_GT(pages.size(), 2);
    EXPECT_EQ(pages[1]->lines.first()->frame.top(), 200);
    ASSERT_TRUE(pages[1]->placeholders.has_value());
    EXPECT_EQ(pages[1]->placeholders->size(), 1);
    EXPECT_FALSE(pages[2]->placeholders.has_value());

    auto config = fixedConfig(QSizeF(100, 300));
    config->adjustsLineHeightToFitView = true;
    // With stretching and a slot, the lines are expected to keep their 15-point steps while the
    // last one ends on the 297 margin, instead of having the gap spread between them.
    const auto stretched = parsePages(data, config, slotOnPage(1, 0, 200));
    const auto& lines = stretched[1]->lines;
    EXPECT_GE(lines.first()->frame.top(), 200);
    EXPECT_EQ(lines.last()->frame.bottom(), 297);
    for (qsizetype m = 1; m < lines.size(); ++m)
        EXPECT_EQ(lines[m]->frame.top() - lines[m - 1]->frame.top(), 15);
}

TEST(PXPaginationTest, SlotInTheMiddleMovesTheLinesItWouldCover)
{
    const auto pages = parsePages(PXReaderData({}, {}, bodyOfLines(60)), fixedConfig(QSizeF(100, 300)),
        slotOnPage(1, 50, 40));
    // Lines at 0, 15, 30 and 45; the one at 45 would end inside the slot.
    const QList<qreal> top = tops(*pages[1]);
    // The line at 45 would end at 55, inside the slot from 50 to 90. It moves to 90, and the lines
    // after it follow at 15-point steps.
    EXPECT_EQ(top.mid(0, 5), (QList<qreal> { 0, 15, 30, 90, 105 }));
}

TEST(PXPaginationTest, SlotAsHighAsThePageLeavesItWithoutText)
{
    const auto pages = parsePages(PXReaderData({}, {}, bodyOfLines(60)), fixedConfig(QSizeF(100, 300)),
        slotOnPage(1, 0, 300));
    ASSERT_GT(pages.size(), 2);
    // A slot as high as the page leaves page 1 with no lines and an empty range. Page 2 resumes at
    // the text position where page 0 ended, so no text is skipped.
    EXPECT_TRUE(pages[1]->lines.isEmpty());
    EXPECT_EQ(pages[1]->range, (TextRange {}));
    EXPECT_EQ(pages[2]->lines.first()->textRange.location, pages[0]->range.end());
}

TEST(PXPaginationTest, TopIndentOpensPagesThatFollowText)
{
    auto config = fixedConfig(QSizeF(100, 73));
    config->adjustsTopIndent = true;
    // Page 0: spacer, 3 lines of the first paragraph. Page 1 begins inside
    // it; page 2 begins with the second paragraph.
    const auto pages = parsePages(PXReaderData({}, {}, bodyOfLines(7) + bodyOfLines(3)), config);
    ASSERT_GE(pages.size(), 3);
    // Page 0 still opens with its 30-point body spacer.
    EXPECT_EQ(pages[0]->lines.first()->height, 30);

    const PXLine& inside = *pages[1]->lines.first();
    EXPECT_EQ(inside.lineType, PXLineType::space);
    // A page that continues a paragraph opens with a space line as high as the line spacing, 5. It
    // sits at text position 30 with no length, and the text follows at 5.
    EXPECT_EQ(inside.height, 5);
    EXPECT_EQ(inside.textRange, (TextRange { 30, 0 }));
    EXPECT_EQ(pages[1]->lines[1]->frame.top(), 5);
    EXPECT_EQ(pages[1]->range.location, 30);

    const PXLine& opening = *pages[2]->lines.first();
    EXPECT_EQ(opening.lineType, PXLineType::space);
    // A page that opens a new paragraph gets the paragraph spacing, 10. The first paragraph holds
    // 7 lines of 10 characters plus its newline, so the second starts at 71.
    EXPECT_EQ(opening.height, 10);
    EXPECT_EQ(pages[2]->lines[1]->textRange.location, 71);
}

TEST(PXPaginationTest, DegenerateInputsStillEnd)
{
    const QString title = s("Title\n");
    const QString body = bodyOfLines(3) + s("xyz\n");
    // Reserves the whole height of each page, so no page has room for text.
    auto wholePageEverywhere = [](int, int, const PXReaderSegmentPtr& page) {
        return std::optional(PXReaderPlaceholderList {
            std::make_shared<PXReaderPlaceholder>(0, page->size.height(), nullptr) });
    };
    struct Case {
        const char* name;
        QSizeF size;
        PXReaderParser::PlaceholderBlock block;
    } const cases[] = {
        { "line taller than the page", QSizeF(100, 8), {} },
        { "page of 3 points", QSizeF(100, 3), {} },
        { "page of no height", QSizeF(100, 0), {} },
        { "empty text area", QSizeF(0, 0), {} },
        { "negative text area", QSizeF(-5, -5), {} },
        { "whole page reserved on every page", QSizeF(100, 100), wholePageEverywhere },
    };
    // For each size, with top indent and stretching on, the parse must end with at least one page.
    // The pages together must show the whole title and body, and two empty pages must never follow
    // each other.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        auto config = fixedConfig(row.size);
        config->adjustsTopIndent = true;
        config->adjustsLineHeightToFitView = true;
        const auto pages = parsePages(PXReaderData(title, {}, body), config, row.block);
        ASSERT_FALSE(pages.isEmpty());
        QString shown;
        for (const auto& page : pages)
            shown += page->contentText();
        EXPECT_EQ(shown, title + body);
        for (qsizetype p = 1; p < pages.size(); ++p)
            EXPECT_FALSE(pages[p - 1]->lines.isEmpty() && pages[p]->lines.isEmpty()) << "pages " << p - 1 << ", " << p;
    }
}

} // namespace moxsdk
