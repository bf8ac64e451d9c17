#pragma once

#include <QString>

#include <optional>

namespace moxsdk {

// The module types of the search page's recommendation list, in the order
// the service sends them.
enum class SearchModuleItem { guess_like, six_book, forty_book };

// None for a text that names no module type.
std::optional<SearchModuleItem> searchModuleItem(const QString& moduleType);

} // namespace moxsdk
