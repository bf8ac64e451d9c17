#include "SearchKeywordText.h"

#include <QStringList>

namespace SearchKeywordText {

AttributedString highlighted(
    const QString& text, const QString& keyword, const QFont& font, const QColor& color, const QColor& highlight)
{
    if (keyword.isEmpty())
        return AttributedString(text, font, color);
    const QStringList pieces = text.split(keyword, Qt::KeepEmptyParts, Qt::CaseSensitive);
    AttributedString result;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            result.append(keyword, font, highlight);
        result.append(pieces.at(i), font, color);
    }
    return result;
}

AttributedString searchHeader(const QString& keyword, const QFont& font, const QColor& color, const QColor& highlight)
{
    AttributedString header(QStringLiteral("以“"), font, color);
    header.append(keyword, font, highlight);
    header.append(QStringLiteral("”为关键字进行搜索"), font, color);
    return header;
}

} // namespace SearchKeywordText
