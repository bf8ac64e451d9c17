/*
 * Pure functions with no state that choose a hot-word batch, step through batches, flow tags onto
 * lines and measure the result. Both the cell and the page call them, so the height that is
 * measured matches the height that is laid out.
 */
#include "ReaderMoxSDK/books/search/SearchTagCloud.h"

#include "ReaderMoxSDK/books/search/SearchTagLabel.h"

#include <algorithm>

namespace moxsdk {

namespace SearchTagCloud {

QList<BookListModel> batch(const QList<BookListModel>& words, int step)
{
    // A negative step counts as 0. With 25 words, step 2 starts at 20 and returns the last 5; step
    // 3 starts at 30, which is past the end, so it returns words 0 to 9.
    const qsizetype start = qsizetype(std::max(step, 0)) * kBatchSize;
    return words.mid(start < words.size() ? start : 0, kBatchSize);
}

int nextStep(int step, qsizetype wordCount)
{
    const int next = step + 1;
    // With 25 words, step 1 moves to 2 because 20 < 25, and step 2 goes back to 0 because 30 is
    // not less than 25.
    return qsizetype(next) * kBatchSize < wordCount ? next : 0;
}

QList<QRectF> layout(const QList<QSizeF>& sizes, qreal lineWidth)
{
    QList<QRectF> frames;
    frames.reserve(sizes.size());
    qreal lineX = 0; // widths of the tags on the current line
    int onLine = 0;
    qreal brokenHeight = 0; // heights added at each line break
    int breaks = 0;
    for (const QSizeF& size : sizes) {
        const qreal width = std::min(size.width(), lineWidth);
        const qreal height = size.height();
        QPointF origin;
        // For example, on a 345-wide line, three tags 100 wide fit (200 + 100 + 20 = 320), but a
        // fourth (300 + 100 + 30 = 430) starts a new line.
        if (lineX + width + onLine * kSpacing > lineWidth) {
            // Each new line moves down by the height of the tag that starts it, so lines are
            // stacked assuming all tags on a line are equally tall.
            brokenHeight += height;
            ++breaks;
            origin = QPointF(0, breaks * kSpacing + brokenHeight);
            lineX = width;
            onLine = 1;
        } else {
            origin = QPointF(lineX + onLine * kSpacing, breaks * kSpacing + brokenHeight);
            lineX += width;
            ++onLine;
        }
        frames.append(QRectF(origin, QSizeF(width, height)));
    }
    return frames;
}

qreal height(const QList<QRectF>& frames)
{
    // The last tag is on the lowest line, so its bottom is the cloud's bottom.
    return frames.isEmpty() ? kEmptyHeight : frames.last().bottom();
}

qreal height(const QList<BookListModel>& batch, qreal lineWidth)
{
    QList<QSizeF> sizes;
    sizes.reserve(batch.size());
    for (const BookListModel& book : batch)
        sizes.append(SearchTagLabel::sizeFor(book.bookName));
    return height(layout(sizes, lineWidth));
}

} // namespace SearchTagCloud

} // namespace moxsdk
