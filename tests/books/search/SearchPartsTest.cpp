/*
 * Tests the search screen's parts: paging and line-by-line layout of the hot-word cloud, keyword
 * highlighting, tag colours and cell height, and the rank badge. The static helpers are checked
 * through case tables, with SCOPED_TRACE naming each failing case. The widget tests run under
 * UiTestFixture and read back text, geometry and grabbed pixels. hotWords numbers books from 100,
 * and idsOf turns them back into 0-based positions, so expected batches are written as plain
 * ranges.
 */
#include "UiTestFixture.h"

#include "ReaderMoxSDK/books/search/SearchItemCell.h"
#include "ReaderMoxSDK/books/search/SearchKeywordText.h"
#include "ReaderMoxSDK/books/search/SearchTagCell.h"
#include "ReaderMoxSDK/books/search/SearchTagCloud.h"
#include "ReaderMoxSDK/books/search/SearchTagLabel.h"

#include "ReaderMoxSDK/core/utils/HexColor.h"
#include "ReaderMoxSDK/core/utils/ScreenConstants.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace moxsdk {

namespace {

// Builds count books with ids 100, 101, … named 热词0, 热词1, …, so a book's position and its name
// index agree; count 0 gives an empty list.
QList<BookListModel> hotWords(int count)
{
    QList<BookListModel> words;
    for (int i = 0; i < count; ++i) {
        BookListModel book;
        book.bookId = 100 + i;
        book.bookName = QStringLiteral("热词%1").arg(i);
        words.append(book);
    }
    return words;
}

// Removes the 100 that hotWords adds, so a batch compares directly with a range of positions;
// bookId 112 gives 12.
QList<qint64> idsOf(const QList<BookListModel>& books)
{
    QList<qint64> ids;
    for (const BookListModel& book : books)
        ids.append(book.bookId - 100);
    return ids;
}

// Inclusive at both ends: range(20, 24) gives the five values 20 to 24, and from greater than to
// gives an empty list.
QList<qint64> range(qint64 from, qint64 to)
{
    QList<qint64> values;
    for (qint64 i = from; i <= to; ++i)
        values.append(i);
    return values;
}

// Successive switches of the hot words: each batch shows up to ten, a batch
// shorter than ten shows what there is, and the step wraps after the last.
TEST(SearchTagCloudTest, SwitchesWalkThroughTheBatchesAndWrap)
{
    struct Case {
        const char* name;
        int words;
        QList<QList<qint64>> batches; // from step 0 on, one switch apart
    };
    // With 25 words the third batch is the five positions 20..24 and the next switch wraps to 0.
    // With exactly 10 or 7 words every switch shows the same batch again, and no words give an
    // empty batch each time.
    const Case cases[] = {
        { "30 words", 30, { range(0, 9), range(10, 19), range(20, 29), range(0, 9) } },
        { "25 words", 25, { range(0, 9), range(10, 19), range(20, 24), range(0, 9), range(10, 19) } },
        { "10 words", 10, { range(0, 9), range(0, 9) } },
        { "7 words", 7, { range(0, 6), range(0, 6) } },
        { "no words", 0, { {}, {} } },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const QList<BookListModel> words = hotWords(test.words);
        int step = 0;
        for (const QList<qint64>& expected : test.batches) {
            EXPECT_EQ(idsOf(SearchTagCloud::batch(words, step)), expected) << "step " << step;
            // The next step comes from the previous step and the word count, not from the batch
            // shown, so the loop follows the same sequence the cloud walks.
            step = SearchTagCloud::nextStep(step, words.size());
        }
    }
    // Three batches exist for 25 words, so step 7 lies beyond them; the first batch is expected,
    // not an empty one.
    EXPECT_EQ(idsOf(SearchTagCloud::batch(hotWords(25), 7)), range(0, 9)) << "a step past the end";
}

// Tags stand 10 apart on a line and lines 10 apart; a tag wider than the
// line is cut to it and stands alone.
TEST(SearchTagCloudTest, PlacesTagsLineByLine)
{
    const qreal h = 24;
    struct Case {
        const char* name;
        QList<qreal> widths;
        QList<QRectF> frames;
    };
    // For three tags of 100 on 315, the third would end at 110 + 100 + 10 + 100 = 320, so it drops
    // to y = 24 + 10 = 34. With widths 100, 100, 95 the last ends at exactly 315 and still fits. A
    // 400 tag is cut to 315 and gets its own line, pushing the next tag to 2 * 24 + 20 = 68.
    const Case cases[] = {
        { "three of 100 on 315", { 100, 100, 100 },
            { QRectF(0, 0, 100, h), QRectF(110, 0, 100, h), QRectF(0, h + 10, 100, h) } },
        { "exactly full line", { 100, 100, 95 }, { QRectF(0, 0, 100, h), QRectF(110, 0, 100, h), QRectF(220, 0, 95, h) } },
        { "too wide in the middle", { 50, 400, 50 },
            { QRectF(0, 0, 50, h), QRectF(0, h + 10, 315, h), QRectF(0, 2 * h + 20, 50, h) } },
        { "too wide first", { 400 }, { QRectF(0, 0, 315, h) } },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        QList<QSizeF> sizes;
        for (qreal width : test.widths)
            sizes.append(QSizeF(width, h));
        const QList<QRectF> frames = SearchTagCloud::layout(sizes, 315);
        EXPECT_EQ(frames, test.frames);
        // The height is the last frame's bottom; for the middle case that is 68 + 24 = 92.
        EXPECT_EQ(SearchTagCloud::height(frames), test.frames.last().bottom());
    }
    // No frames give 200, not 0, the same height the empty tag cell takes below.
    EXPECT_EQ(SearchTagCloud::height(QList<QRectF>()), 200);
}

// The keyword's occurrences, as (start, length) in UTF-16 units, that a
// highlighted text colours.
QList<QPair<int, int>> highlightedRanges(const AttributedString& text, const QColor& highlight)
{
    QList<QPair<int, int>> ranges;
    // Only runs coloured with the highlight colour count, so plain runs never appear among the
    // ranges.
    for (const QTextLayout::FormatRange& run : text.formats()) {
        if (run.format.foreground().color() == highlight)
            ranges.append({ run.start, run.length });
    }
    return ranges;
}

// Every literal occurrence of the keyword is highlighted, left to right, the
// rest of the text is not.
TEST(SearchKeywordTextTest, HighlightsEveryLiteralOccurrence)
{
    struct Case {
        const char* name;
        QString text;
        QString keyword;
        QList<QPair<int, int>> ranges;
    };
    // After a match the search resumes past it: "aaaa" with "aaa" matches only at 0, and "aaaaa"
    // with "aa" matches at 0 and 2, leaving the last a plain. The emoji is a surrogate pair, so
    // its range has length 2. An empty keyword highlights nothing.
    const Case cases[] = {
        { "twice", QStringLiteral("剑来剑去"), QStringLiteral("剑"), { { 0, 1 }, { 2, 1 } } },
        { "at the end", QStringLiteral("星河剑冢"), QStringLiteral("剑冢"), { { 2, 2 } } },
        { "overlapping runs take the first", QStringLiteral("aaaa"), QStringLiteral("aaa"), { { 0, 3 } } },
        { "overlapping twice", QStringLiteral("aaaaa"), QStringLiteral("aa"), { { 0, 2 }, { 2, 2 } } },
        { "regex plus taken literally", QStringLiteral("a+b与aab"), QStringLiteral("a+b"), { { 0, 3 } } },
        { "question mark taken literally", QStringLiteral("谁?是谁?"), QStringLiteral("?"), { { 1, 1 }, { 4, 1 } } },
        { "dot and brackets", QStringLiteral("x.(y)x.(y)"), QStringLiteral(".(y)"), { { 1, 4 }, { 6, 4 } } },
        { "case-sensitive", QStringLiteral("Abc abc"), QStringLiteral("abc"), { { 4, 3 } } },
        { "emoji keyword whole", QStringLiteral("书😀名"), QStringLiteral("😀"), { { 1, 2 } } },
        { "absent", QStringLiteral("雾城来信"), QStringLiteral("剑"), {} },
        { "empty keyword", QStringLiteral("雾城来信"), QString(), {} },
    };
    // The two colours differ, so highlightedRanges can pick out the highlighted runs by the theme
    // colour alone.
    const QColor plain(0x4a, 0x4a, 0x4a), theme(0xe9, 0x44, 0x16);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const AttributedString text = highlightedOccurrences(test.text, test.keyword, QFont(), plain, theme);
        // Highlighting must leave the characters as given and change only their formats.
        EXPECT_EQ(text.text(), test.text);
        EXPECT_EQ(highlightedRanges(text, theme), test.ranges);
    }
    const AttributedString header = SearchKeywordText::searchHeader(QStringLiteral("a😀"), QFont(), plain, theme);
    EXPECT_EQ(header.text(), QStringLiteral("以“a😀”为关键字进行搜索"));
    // 以 is at 0 and the opening quote at 1, so the keyword starts at 2. It spans 3 units because
    // the emoji takes two, and the quotes around it stay plain.
    EXPECT_EQ(highlightedRanges(header, theme), (QList<QPair<int, int>> { { 2, 3 } }));
}

class SearchCellsTest : public UiTestFixture { };

// Tags take the pool's colours in turn however many there are; the cloud is
// as high as its last line.
TEST_F(SearchCellsTest, TagColoursCycleAndTheCloudFitsItsTags)
{
    SearchTagCell cell;
    cell.resize(int(kScreenWidth()) - 30, 300);
    cell.addAndLayoutTags(hotWords(12));
    const QList<SearchTagLabel*> tags = cell.tags();
    ASSERT_EQ(tags.size(), 12);
    // Five colours repeat, so tag i takes expected[i % 5]; tags 5 and 10 repeat tag 0's colour.
    const QStringList expected { "F9E0E0", "FCF2E0", "E1EFFD", "E5F8ED", "E0E9FF", "F9E0E0", "FCF2E0", "E1EFFD",
        "E5F8ED", "E0E9FF", "F9E0E0", "FCF2E0" };
    qreal bottom = 0;
    for (int i = 0; i < tags.size(); ++i) {
        EXPECT_EQ(tags.at(i)->backgroundColor(), colorFromHexString(expected.at(i))) << i;
        EXPECT_EQ(tags.at(i)->text(), QStringLiteral("热词%1").arg(i));
        // For a QRect, bottom() is top + height - 1, hence the + 1 to compare with the container's
        // height.
        bottom = std::max<qreal>(bottom, tags.at(i)->geometry().bottom() + 1);
    }
    EXPECT_EQ(cell.containerView()->height(), bottom);

    // Laying out an empty list drops the earlier tags and returns the container to the 200 height.
    cell.addAndLayoutTags({});
    EXPECT_TRUE(cell.tags().isEmpty());
    EXPECT_EQ(cell.containerView()->height(), 200);
}

// The rank badge shows rank idx + 1 in its pool colour; ranks past the pool
// take its colours again.
TEST_F(SearchCellsTest, RankBadgesTakeThePoolColours)
{
    struct Case {
        int idx;
        QString text;
        QString color;
    };
    // The pool has six colours: idx 6 takes idx 0's colour again, while the text is always idx +
    // 1.
    const Case cases[] = { { 0, "1", "E6564B" }, { 1, "2", "F09354" }, { 2, "3", "F3BD54" }, { 5, "6", "D8BEAC" },
        { 6, "7", "E6564B" } };
    SearchItemCell cell;
    cell.resize(170, 36);
    for (const Case& test : cases) {
        cell.setIdx(test.idx);
        EXPECT_EQ(cell.lbIdx()->text(), test.text);
        const QImage badge = cell.lbIdx()->grab().toImage();
        // Samples one pixel in from the left edge at mid-height of the grabbed badge and compares
        // it with the pool colour.
        EXPECT_EQ(badge.pixelColor(1, badge.height() / 2), colorFromHexString(test.color)) << test.idx;
    }
}

} // namespace

} // namespace moxsdk
