/*
 * Maps a module's moduleType key to its kind with a linear scan over the six pairs in kKeys.
 */
#include "ReaderMoxSDK/books/detail/BookDetailModuleItem.h"

#include <array>
#include <utility>

namespace moxsdk {

namespace {

constexpr std::array<std::pair<BookDetailModuleItem, const char*>, 6> kKeys { {
    { BookDetailModuleItem::bookTop, "book_top" },
    { BookDetailModuleItem::bookIntro, "book_intro" },
    { BookDetailModuleItem::firstChapter, "first_chapter" },
    { BookDetailModuleItem::copyRight, "copy_right" },
    { BookDetailModuleItem::sdkAdvertNormal, "sdk_advert_normal" },
    { BookDetailModuleItem::sdkAdvertBold, "sdk_advert_bold" },
} };

} // namespace

std::optional<BookDetailModuleItem> bookDetailModuleItem(const QString& moduleType)
{
    // The match is exact and case-sensitive: "book_intro" gives bookIntro, while "Book_Intro" or
    // an unknown key falls through to none.
    for (const auto& [item, key] : kKeys) {
        if (moduleType == QLatin1String(key))
            return item;
    }
    return std::nullopt;
}

} // namespace moxsdk
