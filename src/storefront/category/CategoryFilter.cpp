/*
 * Holds a category list's filter and turns the panel's button indices into a status code and
 * word-count bounds; key() flattens the result so filters can be compared.
 */
#include "ReaderMoxSDK/storefront/category/CategoryFilter.h"

namespace moxsdk {

const QList<QPair<int, int>>& CategoryFilter::wordsCount()
{
    static const QList<QPair<int, int>> ranges { { 0, 30 }, { 30, 100 }, { 100, 200 }, { 200, 10000 } };
    return ranges;
}

CategoryFilter CategoryFilter::initial(bool isOver)
{
    CategoryFilter filter;
    if (isOver)
        filter.bookStatus = QLatin1String(kFinished);
    return filter;
}

void CategoryFilter::confirm(int statusIndex, int wordCountIndex, bool isOver)
{
    if (isOver || statusIndex == 1)
        bookStatus = QLatin1String(kFinished);
    else if (statusIndex >= 2)
        bookStatus = QLatin1String(kSerializing);
    else
        bookStatus.clear();
    // Index 2 picks the second range, 30 to 100. An index of 0, 5 or below 0 leaves the bounds
    // open at 0 and kNoUpperBound.
    if (wordCountIndex >= 1 && wordCountIndex <= wordsCount().size()) {
        startWord = wordsCount().at(wordCountIndex - 1).first;
        endWord = wordsCount().at(wordCountIndex - 1).second;
    } else {
        startWord = 0;
        endWord = kNoUpperBound;
    }
}

QString CategoryFilter::key() const
{
    // An unfiltered list gives "/0-100000"; finished books of 30 to 100 give "03/30-100".
    return bookStatus + QLatin1Char('/') + QString::number(startWord) + QLatin1Char('-') + QString::number(endWord);
}

} // namespace moxsdk
