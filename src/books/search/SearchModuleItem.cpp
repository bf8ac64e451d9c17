/*
 * Maps the exact module-type texts from the service to enum values. Matching is case-sensitive.
 */
#include "ReaderMoxSDK/books/search/SearchModuleItem.h"

namespace moxsdk {

std::optional<SearchModuleItem> searchModuleItem(const QString& moduleType)
{
    if (moduleType == QLatin1String("guess_like"))
        return SearchModuleItem::guess_like;
    if (moduleType == QLatin1String("six_book"))
        return SearchModuleItem::six_book;
    if (moduleType == QLatin1String("forty_book"))
        return SearchModuleItem::forty_book;
    return std::nullopt;
}

} // namespace moxsdk
