/*
 * Turns one store-front module into the figures a sectioned list needs: its cell count, the cell
 * kind and size of each row, header and footer heights, insets and spacing. Each function first
 * maps the module's moduleType text to a BookCityModuleItem. An unknown type gets no cells, no
 * cell kind and an empty size, but still a 52 header and an 8 footer. Nothing here keeps state, so
 * the list may call these functions in any order and as often as it likes. item and sourceList
 * share one rule for which books a row reads.
 */
#include "ReaderMoxSDK/storefront/bookcity/BookCityModuleLayout.h"

#include "ReaderMoxSDK/storefront/bookcity/BookCityModuleItem.h"
#include "ReaderMoxSDK/storefront/cells/StoreFrontStyle.h"

#include <algorithm>
#include <cmath>

namespace moxsdk {

namespace {

using Item = BookCityModuleItem;

// None when moduleType is not a known key. Callers compare the optional directly, so an unknown
// kind matches no case.
std::optional<Item> kindOf(const BookCityModel& module)
{
    return bookCityModuleItem(module.moduleType);
}

// These are the modules whose rows may read a fresh batch from changeArray instead of items.
bool showsBatch(Item kind)
{
    return kind == Item::fourVerticalChange || kind == Item::fourHorizonChange || kind == Item::eightBookChange
        || kind == Item::fiveBook;
}

// Clamps before narrowing to int, so any count at or above cap yields cap.
int capped(qsizetype count, int cap)
{
    return int(std::min<qsizetype>(count, cap));
}

} // namespace

namespace BookCityModuleLayout {

qreal itemWidth(qreal width)
{
    // The 30 matches the two 15-point insets from sectionInset, and the other 45 is left for the
    // gaps between four tiles. For a 375 width: (375 − 75) / 4 = 75.
    return (width - 30 - 45) / 4;
}

std::optional<int> selectedBillboard(const BookCityModel& module)
{
    if (module.items.isEmpty())
        return std::nullopt;
    // A negative or too-large selectedIdx falls back to the first billboard instead of failing.
    // For example, 3 billboards with selectedIdx 5 give 0.
    if (module.selectedIdx >= 0 && module.selectedIdx < module.items.size())
        return int(module.selectedIdx);
    return 0;
}

QList<BookListModel> sourceList(const BookCityModel& module)
{
    const std::optional<Item> kind = kindOf(module);
    // The tab module shows the chosen billboard's own books. With no billboards it shows an empty
    // list.
    if (kind == Item::groupBillboardTab) {
        const std::optional<int> billboard = selectedBillboard(module);
        return billboard ? module.items.at(*billboard).items : QList<BookListModel>();
    }
    // A batch module switches to changeArray only once that list is non-empty, so before the first
    // batch arrives the rows read items.
    if (kind && showsBatch(*kind) && !module.changeArray.isEmpty())
        return module.changeArray;
    return module.items;
}

std::optional<BookListModel> item(const BookCityModel& module, int row)
{
    // Bounds-checks against the list the cells actually show, so a row left over from an older
    // reload gives none instead of reading past the end.
    const QList<BookListModel> list = sourceList(module);
    if (row < 0 || row >= list.size())
        return std::nullopt;
    return list.at(row);
}

int numberOfItems(const BookCityModel& module)
{
    const std::optional<Item> kind = kindOf(module);
    if (!kind)
        return 0;
    switch (*kind) {
    case Item::topBanner:
    case Item::groupBillboard:
    case Item::sdkAdvert:
    case Item::sdkAdvertBold:
        return 1;
    case Item::homeGuidance:
    case Item::newCmsGuidance:
    case Item::dropDown:
        return int(module.items.size());
    case Item::fourVerticalChange:
    case Item::fourHorizonChange:
        // Counts the module's items, capped. For example, 6 items give 4 rows.
        return capped(module.items.size(), 4);
    case Item::eightMore:
    case Item::eightBookChange:
        return capped(module.items.size(), 8);
    case Item::fiveBook:
        return capped(module.items.size(), 5);
    case Item::groupBillboardTab:
        // Counts the chosen billboard's books, capped at 6. Nine books show 6; no billboards show
        // 0.
        return capped(sourceList(module).size(), 6);
    case Item::titleModule:
    case Item::endModule:
        return 0;
    }
    // Reached only for a value outside the listed enumerators.
    return 0;
}

BookCityCellKind cellKind(const BookCityModel& module, int row)
{
    const std::optional<Item> kind = kindOf(module);
    if (!kind)
        return BookCityCellKind::None;
    switch (*kind) {
    case Item::topBanner:
        return BookCityCellKind::TopBanner;
    case Item::homeGuidance:
        return BookCityCellKind::Guide;
    case Item::newCmsGuidance:
        return BookCityCellKind::Nav;
    case Item::groupBillboard:
        return BookCityCellKind::Rank;
    case Item::fourVerticalChange:
    case Item::dropDown:
        return BookCityCellKind::Horizon;
    case Item::eightMore:
    case Item::fourHorizonChange:
    case Item::eightBookChange:
        return BookCityCellKind::Vertical;
    case Item::groupBillboardTab:
        return BookCityCellKind::RankTab;
    case Item::fiveBook:
        // The five-book module leads with one wide row, and the remaining rows are tiles.
        return row == 0 ? BookCityCellKind::Horizon : BookCityCellKind::Vertical;
    case Item::sdkAdvert:
    case Item::sdkAdvertBold:
        return BookCityCellKind::Ad;
    case Item::titleModule:
    case Item::endModule:
        return BookCityCellKind::None;
    }
    return BookCityCellKind::None;
}

QSizeF itemSize(const BookCityModel& module, int row, qreal width)
{
    const std::optional<Item> kind = kindOf(module);
    if (!kind)
        return {};
    // Worked at width 375: k = 75, so wideBook is 345 wide by kCoverRatio·75 + 24, and a tile is
    // 75 × 160.
    const qreal k = itemWidth(width);
    const QSizeF wideBook(width - 30, StoreFrontStyle::kCoverRatio * k + 24);
    const QSizeF tile(k, 2 * k + 10);
    switch (*kind) {
    case Item::topBanner:
        // Keeps a 375:130 aspect across the full width. A 375 screen gives a 130-high banner.
        return { width, 130 * width / 375 };
    case Item::homeGuidance: {
        // Three tiles across. At 375: (375 − 60) / 3 = 105 wide, and 40·105/103 + 40 ≈ 80.8 high.
        const qreal w = (width - 60) / 3;
        return { w, 40 * w / 103 + 40 };
    }
    case Item::newCmsGuidance: {
        // Truncated to whole points so four tiles fit. At 375 this gives 75 wide and 3·75/5 + 54 =
        // 99 high.
        const qreal w = std::trunc((width - 75) / 4);
        return { w, 3 * w / 5 + 54 };
    }
    case Item::groupBillboard:
        // At 375 this is 345 × 250.
        return { width - 30, 2 * k + 100 };
    case Item::fourVerticalChange:
    case Item::dropDown:
        return wideBook;
    case Item::eightMore:
    case Item::fourHorizonChange:
    case Item::eightBookChange:
        return tile;
    case Item::groupBillboardTab:
        // Two columns within the insets.
        return { (width - 30) / 2, StoreFrontStyle::kCoverRatio * k + 20 };
    case Item::fiveBook:
        return row == 0 ? wideBook : tile;
    case Item::sdkAdvert:
    case Item::sdkAdvertBold:
        // The height comes from the module itself, not from the width.
        return { width - 30, module.adHeight };
    case Item::titleModule:
    case Item::endModule:
        return {};
    }
    return {};
}

qreal headerHeight(const BookCityModel& module)
{
    const std::optional<Item> kind = kindOf(module);
    if (!kind)
        return 52;
    switch (*kind) {
    case Item::topBanner:
    case Item::homeGuidance:
    case Item::newCmsGuidance:
    case Item::groupBillboard:
    case Item::dropDown:
    case Item::endModule:
    case Item::sdkAdvert:
    case Item::sdkAdvertBold:
        // A 0 here makes headerSize return an empty size.
        return 0;
    case Item::fourVerticalChange:
    case Item::fiveBook:
    case Item::titleModule:
        return 40;
    case Item::eightMore:
    case Item::fourHorizonChange:
    case Item::eightBookChange:
        return 52;
    case Item::groupBillboardTab:
        return 110;
    }
    return 52;
}

qreal footerHeight(const BookCityModel& module)
{
    const std::optional<Item> kind = kindOf(module);
    if (!kind)
        return 8;
    switch (*kind) {
    case Item::topBanner:
    case Item::homeGuidance:
    case Item::newCmsGuidance:
    case Item::groupBillboard:
    case Item::dropDown:
    case Item::titleModule:
        return 0;
    case Item::sdkAdvert:
        return 1;
    // Covers endModule, sdkAdvertBold and the book modules. Only sdkAdvert gets the 1-point
    // footer.
    default:
        return 8;
    }
}

QSizeF headerSize(const BookCityModel& module, qreal width)
{
    const qreal height = headerHeight(module);
    // Only a positive height gives a full-width size; anything else gives a default-constructed
    // QSizeF.
    return height > 0 ? QSizeF(width, height) : QSizeF();
}

QSizeF footerSize(const BookCityModel& module, qreal width)
{
    const qreal height = footerHeight(module);
    return height > 0 ? QSizeF(width, height) : QSizeF();
}

QMarginsF sectionInset(const BookCityModel& module)
{
    // The banner spans edge to edge. Every other module, and an unknown one, is inset 15 on each
    // side.
    if (kindOf(module) == Item::topBanner)
        return {};
    return { 15, 0, 15, 0 };
}

qreal spacing(const BookCityModel& module)
{
    // Only the five-book module spaces its rows and tiles apart.
    return kindOf(module) == Item::fiveBook ? 15 : 0;
}

} // namespace BookCityModuleLayout

} // namespace moxsdk
