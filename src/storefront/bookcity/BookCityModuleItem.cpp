/*
 * Maps each module type to the type string the service sends, in both directions, through one
 * table of 15 pairs. Both lookups scan the table in order and return the first match. An unknown
 * string gives no item, and an item missing from the table gives an empty string.
 */
#include "ReaderMoxSDK/storefront/bookcity/BookCityModuleItem.h"

#include <array>
#include <utility>

namespace moxsdk {

namespace {

// Each item appears once, so the two lookups are inverses for these 15 pairs.
constexpr std::array<std::pair<BookCityModuleItem, const char*>, 15> kKeys { {
    { BookCityModuleItem::topBanner, "top_banner" },
    { BookCityModuleItem::homeGuidance, "home_guidance" },
    { BookCityModuleItem::newCmsGuidance, "new_cms_guidance" },
    { BookCityModuleItem::groupBillboard, "group_billboard" },
    { BookCityModuleItem::fourVerticalChange, "four_book_change_vertical" },
    { BookCityModuleItem::eightMore, "eight_book_more" },
    { BookCityModuleItem::groupBillboardTab, "group_billboard_tab" },
    { BookCityModuleItem::fiveBook, "five_book" },
    { BookCityModuleItem::fourHorizonChange, "four_book_change_horizontal" },
    { BookCityModuleItem::eightBookChange, "eight_book_change" },
    { BookCityModuleItem::titleModule, "title_module" },
    { BookCityModuleItem::endModule, "end_module" },
    { BookCityModuleItem::dropDown, "drop_down_book" },
    { BookCityModuleItem::sdkAdvert, "sdk_advert_normal" },
    { BookCityModuleItem::sdkAdvertBold, "sdk_advert_bold" },
} };

} // namespace

std::optional<BookCityModuleItem> bookCityModuleItem(const QString& rawValue)
{
    for (const auto& [item, key] : kKeys) {
        // The match is exact and case-sensitive; a string with padding or different case gives no
        // item.
        if (rawValue == QLatin1String(key))
            return item;
    }
    return std::nullopt;
}

QString rawValue(BookCityModuleItem item)
{
    for (const auto& [candidate, key] : kKeys) {
        if (candidate == item)
            return QLatin1String(key);
    }
    // Reached only for an item without a table entry.
    return {};
}

} // namespace moxsdk
