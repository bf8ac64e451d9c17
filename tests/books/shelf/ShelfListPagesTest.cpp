/*
 * Tests ShelfListPages, which collects pages of server shelf entries. For each page, add reports
 * whether to ask for the next one or whether the list is complete or only partial, judged from the
 * page's size, total and hasMore against the pages before it. The offset grows by the raw entries
 * received, and the kept entries drop books already listed.
 */
#include "ReaderMoxSDK/books/shelf/ShelfListPages.h"

#include <gtest/gtest.h>

namespace moxsdk {

namespace {

// One page as the server would send it: count consecutive book ids from firstBook, with an
// optional total and an optional hasMore.
struct Page {
    qint64 firstBook = 0;
    int count = 0;
    std::optional<qint64> total;
    std::optional<bool> hasMore;
};

// Builds the page's entries, for example ids 15 through 24 for {15, 10}.
QList<BookShelfModel> entries(const Page& page)
{
    QList<BookShelfModel> list;
    for (int i = 0; i < page.count; ++i) {
        BookListModel book;
        book.bookId = page.firstBook + i;
        list.append(BookShelfModel(book));
    }
    return list;
}

} // namespace

// What a run of pages says about the server shelf: each case's pages are
// added in order, every page but the last asks for the next one.
TEST(ShelfListPages, OnlyPagesThatAgreeMakeAWholeList)
{
    using Next = ShelfListPages::Next;
    const struct {
        const char* name;
        QList<Page> pages;
        Next last;
    } cases[] = {
        { "one short page", { { 1, 5, 5, false } }, Next::Complete },
        { "an empty shelf", { { 1, 0, 0, false } }, Next::Complete },
        { "no total, no hasMore", { { 1, 20, {}, {} }, { 21, 3, {}, {} } }, Next::Complete },
        { "two pages that agree", { { 1, 20, 25, true }, { 21, 5, 25, false } }, Next::Complete },
        { "full shelf of twenty, then empty", { { 1, 20, 20, false }, { 0, 0, 20, false } }, Next::Complete },
        { "second page empty, total said 25", { { 1, 20, 25, {} }, { 0, 0, {}, {} } }, Next::Partial },
        { "second page empty, hasMore said true", { { 1, 20, {}, true }, { 0, 0, {}, {} } }, Next::Partial },
        { "short page that says there is more", { { 1, 5, {}, true } }, Next::Partial },
        { "totals that differ", { { 1, 20, 25, true }, { 21, 5, 26, false } }, Next::Partial },
        { "more after 'no more'", { { 1, 20, {}, false }, { 21, 5, {}, {} } }, Next::Partial },
        { "a book listed twice", { { 1, 20, {}, {} }, { 20, 5, {}, {} } }, Next::Partial },
        { "a full page with no new book", { { 1, 20, 25, true }, { 1, 20, 25, true } }, Next::Partial },
    };
    // Each case starts from a fresh ShelfListPages. In "two pages that agree", 20 of 25 gives
    // AskNextPage and the next 5 give Complete.
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        ShelfListPages pages;
        for (int i = 0; i < testCase.pages.size(); ++i) {
            const Page& page = testCase.pages[i];
            const Next next = pages.add(entries(page), page.total, page.hasMore);
            EXPECT_EQ(next, i + 1 < testCase.pages.size() ? Next::AskNextPage : testCase.last) << "page " << i;
        }
    }
}

// The offset steps by the entries received, and each book is listed once.
TEST(ShelfListPages, OffsetsAndEntries)
{
    ShelfListPages pages;
    EXPECT_EQ(pages.offset(), 0);
    pages.add(entries({ 1, 20 }), {}, {});
    EXPECT_EQ(pages.offset(), 20);
    // Ids 15 through 24 overlap the first page by six books (15 to 20), so the offset reaches 30
    // but only 24 distinct entries are kept, ending at book 24.
    pages.add(entries({ 15, 10 }), {}, {});
    EXPECT_EQ(pages.offset(), 30);
    ASSERT_EQ(pages.entries().size(), 24);
    EXPECT_EQ(pages.entries().last().book->bookId, 24);
    // Clearing empties the entries and returns the offset to 0.
    pages.clear();
    EXPECT_EQ(pages.offset(), 0);
    EXPECT_TRUE(pages.entries().isEmpty());
}

} // namespace moxsdk
