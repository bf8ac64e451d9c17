/*
 * Builds the search header from three runs that share one font, with only the keyword in the
 * highlight colour.
 */
#include "ReaderMoxSDK/books/search/SearchKeywordText.h"

namespace moxsdk {

namespace SearchKeywordText {

AttributedString searchHeader(const QString& keyword, const QFont& font, const QColor& color, const QColor& highlight)
{
    AttributedString header(QStringLiteral("以“"), font, color);
    header.append(keyword, font, highlight);
    header.append(QStringLiteral("”为关键字进行搜索"), font, color);
    return header;
}

} // namespace SearchKeywordText

} // namespace moxsdk
