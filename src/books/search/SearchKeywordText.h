#pragma once

#include "ReaderMoxSDK/platform/ui/views/AttributedString.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace moxsdk {

// Texts of the search screens with the typed keyword set off in the theme
// colour.
namespace SearchKeywordText {

// "以“keyword”为关键字进行搜索" with the keyword in `highlight`.
AttributedString searchHeader(const QString& keyword, const QFont& font, const QColor& color, const QColor& highlight);

} // namespace SearchKeywordText

} // namespace moxsdk
