/*
 * Scans once with an index, skipping white space, one sign and then zeros, and only the first
 * remaining character decides: "-007x" is true, while "+00" runs out and is false.
 */
#include "ReaderMoxSDK/platform/foundation/TextBoolean.h"

namespace moxsdk {

bool textBoolValue(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    while (i < text.size() && text[i] == QLatin1Char('0'))
        ++i;
    if (i >= text.size())
        return false;
    const QChar c = text[i];
    return c == QLatin1Char('Y') || c == QLatin1Char('y') || c == QLatin1Char('T') || c == QLatin1Char('t')
        || (c >= QLatin1Char('1') && c <= QLatin1Char('9'));
}

} // namespace moxsdk
