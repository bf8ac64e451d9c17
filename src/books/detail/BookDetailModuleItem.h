#pragma once

#include <QString>

#include <optional>

namespace moxsdk {

// The module kinds of the detail page, by their "moduleType" keys.
enum class BookDetailModuleItem { bookTop, bookIntro, firstChapter, copyRight, sdkAdvertNormal, sdkAdvertBold };

// None for a key of another kind.
std::optional<BookDetailModuleItem> bookDetailModuleItem(const QString& moduleType);

} // namespace moxsdk
