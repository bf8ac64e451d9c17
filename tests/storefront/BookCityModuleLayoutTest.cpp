/*
 * Checks the pure layout rules for storefront modules, without widgets or a service. For each
 * module key the tests read the item count, the cell kind and size of the first two items at a
 * given width, header and footer heights, insets, spacing, and which billboard a tab module shows.
 * The change-batch tests tap "change" on a module built in memory and read the shown books back
 * through sourceList, so the batch state that showNextBatch writes into the model is the same
 * state the layout reads.
 */
#include "ReaderMoxSDK/storefront/bookcity/BookCityChangeBatch.h"
#include "ReaderMoxSDK/storefront/bookcity/BookCityModuleLayout.h"

#include <gtest/gtest.h>

namespace moxsdk {

namespace {

using Kind = BookCityCellKind;

// The name is built from the id, so each book is told apart by its id.
BookListModel book(qint64 id)
{
    BookListModel model;
    model.bookId = id;
    model.bookName = QStringLiteral("书%1").arg(id);
    return model;
}

// Items get ids 0 to items-1, so the batch expectations below read as positions in the module.
BookCityModel module(const QString& key, int items)
{
    BookCityModel model;
    model.moduleType = key;
    model.name = key;
    for (int i = 0; i < items; ++i)
        model.items.append(book(i));
    return model;
}

// Reduces a book list to its ids for comparison.
QList<qint64> ids(const QList<BookListModel>& books)
{
    QList<qint64> list;
    for (const BookListModel& b : books)
        list.append(b.bookId);
    return list;
}

TEST(BookCityModuleLayout, EachModuleKindHasItsCountCellsSizesHeaderAndFooter)
{
    // On a 375-point screen a book tile is 75 wide.
    const qreal w = 375;
    // A wide row is a 75-wide cover at 97:74 plus 24: 75*97/74 + 24 ≈ 122.3.
    const qreal wideRow = 97.0 / 74.0 * 75 + 24;
    struct Case {
        const char* key;
        int items;
        int count;
        Kind first;
        Kind second;
        QSizeF firstSize;
        QSizeF secondSize;
        qreal header;
        qreal footer;
    };
    // Notable rows: four-book modules cap at 4 yet show fewer when they hold fewer, five_book
    // shows one wide row and then tiles, the ad keys have one item while holding none, and an
    // unknown key shows nothing but still gets a 52 header and an 8 footer.
    const QList<Case> cases = {
        { "top_banner", 3, 1, Kind::TopBanner, Kind::TopBanner, { 375, 130 }, { 375, 130 }, 0, 0 },
        { "home_guidance", 3, 3, Kind::Guide, Kind::Guide, { 105, 40 * 105.0 / 103 + 40 }, { 105, 40 * 105.0 / 103 + 40 }, 0, 0 },
        { "new_cms_guidance", 4, 4, Kind::Nav, Kind::Nav, { 75, 45 + 54 }, { 75, 45 + 54 }, 0, 0 },
        { "group_billboard", 4, 1, Kind::Rank, Kind::Rank, { 345, 250 }, { 345, 250 }, 0, 0 },
        { "four_book_change_vertical", 9, 4, Kind::Horizon, Kind::Horizon, { 345, wideRow }, { 345, wideRow }, 40, 8 },
        { "four_book_change_vertical", 2, 2, Kind::Horizon, Kind::Horizon, { 345, wideRow }, { 345, wideRow }, 40, 8 },
        { "eight_book_more", 10, 8, Kind::Vertical, Kind::Vertical, { 75, 160 }, { 75, 160 }, 52, 8 },
        { "five_book", 3, 3, Kind::Horizon, Kind::Vertical, { 345, wideRow }, { 75, 160 }, 40, 8 },
        { "five_book", 9, 5, Kind::Horizon, Kind::Vertical, { 345, wideRow }, { 75, 160 }, 40, 8 },
        { "four_book_change_horizontal", 8, 4, Kind::Vertical, Kind::Vertical, { 75, 160 }, { 75, 160 }, 52, 8 },
        { "eight_book_change", 16, 8, Kind::Vertical, Kind::Vertical, { 75, 160 }, { 75, 160 }, 52, 8 },
        { "title_module", 0, 0, Kind::None, Kind::None, {}, {}, 40, 0 },
        { "end_module", 0, 0, Kind::None, Kind::None, {}, {}, 0, 8 },
        { "drop_down_book", 12, 12, Kind::Horizon, Kind::Horizon, { 345, wideRow }, { 345, wideRow }, 0, 0 },
        { "sdk_advert_normal", 0, 1, Kind::Ad, Kind::Ad, { 345, 0.01 }, { 345, 0.01 }, 0, 1 },
        { "sdk_advert_bold", 0, 1, Kind::Ad, Kind::Ad, { 345, 0.01 }, { 345, 0.01 }, 0, 8 },
        { "some_future_module", 5, 0, Kind::None, Kind::None, {}, {}, 52, 8 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 with %2 items").arg(QLatin1String(c.key)).arg(c.items).toStdString());
        const BookCityModel m = module(QLatin1String(c.key), c.items);
        EXPECT_EQ(BookCityModuleLayout::numberOfItems(m), c.count);
        EXPECT_EQ(BookCityModuleLayout::cellKind(m, 0), c.first);
        // Index 1 is asked even where the count is 0 or 1, so cellKind and itemSize must answer
        // indexes past the count.
        EXPECT_EQ(BookCityModuleLayout::cellKind(m, 1), c.second);
        const QSizeF first = BookCityModuleLayout::itemSize(m, 0, w);
        const QSizeF second = BookCityModuleLayout::itemSize(m, 1, w);
        EXPECT_NEAR(first.width(), c.firstSize.width(), 1e-9);
        EXPECT_NEAR(first.height(), c.firstSize.height(), 1e-9);
        EXPECT_NEAR(second.width(), c.secondSize.width(), 1e-9);
        EXPECT_NEAR(second.height(), c.secondSize.height(), 1e-9);
        EXPECT_EQ(BookCityModuleLayout::headerHeight(m), c.header);
        EXPECT_EQ(BookCityModuleLayout::footerHeight(m), c.footer);
        // headerSize is empty when the header height is 0, and otherwise spans the full width.
        EXPECT_EQ(BookCityModuleLayout::headerSize(m, w), c.header > 0 ? QSizeF(w, c.header) : QSizeF());
    }
}

TEST(BookCityModuleLayout, InsetsAndSpacing)
{
    // The top banner runs edge to edge; other keys, unknown ones included, are inset 15 on each
    // side.
    EXPECT_EQ(BookCityModuleLayout::sectionInset(module(QStringLiteral("top_banner"), 1)), QMarginsF());
    for (const char* key : { "five_book", "eight_book_more", "unknown" })
        EXPECT_EQ(BookCityModuleLayout::sectionInset(module(QLatin1String(key), 1)), QMarginsF(15, 0, 15, 0)) << key;
    EXPECT_EQ(BookCityModuleLayout::spacing(module(QStringLiteral("five_book"), 5)), 15);
    EXPECT_EQ(BookCityModuleLayout::spacing(module(QStringLiteral("eight_book_more"), 8)), 0);
}

TEST(BookCityModuleLayout, BillboardTabShowsTheChosenBillboardOrTheFirstWhenTheChoiceIsNoBillboard)
{
    BookCityModel tabs = module(QStringLiteral("group_billboard_tab"), 0);
    for (int b = 0; b < 2; ++b) {
        BookListModel billboard;
        billboard.name = QStringLiteral("榜%1").arg(b);
        for (int i = 0; i < 8; ++i)
            billboard.items.append(book(100 * (b + 1) + i));
        tabs.items.append(billboard);
    }
    struct Case {
        qint64 selectedIdx;
        qint64 firstBook;
    };
    // Only 0 and 1 name a billboard; 2, -1 and 99 fall back to the first.
    for (const Case& c : QList<Case> { { 0, 100 }, { 1, 200 }, { 2, 100 }, { -1, 100 }, { 99, 100 } }) {
        tabs.selectedIdx = c.selectedIdx;
        // Six shown, though each billboard holds eight.
        EXPECT_EQ(BookCityModuleLayout::numberOfItems(tabs), 6) << c.selectedIdx;
        EXPECT_EQ(BookCityModuleLayout::item(tabs, 0)->bookId, c.firstBook) << c.selectedIdx;
        // Index 8 lies past the eight books and -1 before them; both give no item.
        EXPECT_FALSE(BookCityModuleLayout::item(tabs, 8)) << c.selectedIdx;
        EXPECT_FALSE(BookCityModuleLayout::item(tabs, -1)) << c.selectedIdx;
    }
    const BookCityModel empty = module(QStringLiteral("group_billboard_tab"), 0);
    // With no billboards there are no items and no selected billboard.
    EXPECT_EQ(BookCityModuleLayout::numberOfItems(empty), 0);
    EXPECT_FALSE(BookCityModuleLayout::selectedBillboard(empty));
}

TEST(BookCityChangeBatch, EveryItemComesRoundAndShortListsShowEverything)
{
    struct Case {
        const char* key;
        int items;
        QList<QList<qint64>> taps;
    };
    // Each list is the ids shown after one tap. Ten books in fours show 4-7, then 8, 9 with 0, 1
    // filling the batch, then start over at 0; with four or fewer books every tap shows all of
    // them; an empty module shows nothing.
    const QList<Case> cases = {
        { "four_book_change_vertical", 10, { { 4, 5, 6, 7 }, { 8, 9, 0, 1 }, { 0, 1, 2, 3 }, { 4, 5, 6, 7 } } },
        { "four_book_change_horizontal", 8, { { 4, 5, 6, 7 }, { 0, 1, 2, 3 }, { 4, 5, 6, 7 } } },
        { "four_book_change_vertical", 4, { { 0, 1, 2, 3 }, { 0, 1, 2, 3 } } },
        { "four_book_change_vertical", 3, { { 0, 1, 2 }, { 0, 1, 2 } } },
        { "five_book", 7, { { 5, 6, 0, 1, 2 }, { 0, 1, 2, 3, 4 } } },
        { "eight_book_change", 16, { { 8, 9, 10, 11, 12, 13, 14, 15 }, { 0, 1, 2, 3, 4, 5, 6, 7 } } },
        { "eight_book_change", 0, { {}, {} } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 with %2 items").arg(QLatin1String(c.key)).arg(c.items).toStdString());
        BookCityModel m = module(QLatin1String(c.key), c.items);
        for (const QList<qint64>& expected : c.taps) {
            // showNextBatch returns true for every change key, even with no books.
            ASSERT_TRUE(BookCityChangeBatch::showNextBatch(m));
            EXPECT_EQ(ids(BookCityModuleLayout::sourceList(m)), expected);
        }
    }
    BookCityModel other = module(QStringLiteral("eight_book_more"), 10);
    // Not a change module: no batch is made and changeArray stays empty.
    EXPECT_FALSE(BookCityChangeBatch::showNextBatch(other));
    EXPECT_TRUE(other.changeArray.isEmpty());
}

TEST(BookCityChangeBatch, AStepFromTheServiceOutsideTheBatchesStartsOver)
{
    BookCityModel m = module(QStringLiteral("four_book_change_vertical"), 10);
    // 57 is beyond the ten books, so the next batch starts over at 0 instead of continuing from
    // it.
    m.step = 57;
    BookCityChangeBatch::showNextBatch(m);
    EXPECT_EQ(ids(m.changeArray), (QList<qint64> { 0, 1, 2, 3 }));
}

} // namespace

} // namespace moxsdk
