#pragma once

#include "ReaderMoxSDK/core/models/BookListModel.h"

#include <QList>
#include <QRectF>
#include <QSizeF>

namespace moxsdk {

// The hot-word cloud of the search page: which hot words a batch shows and
// where their tags stand. The page measures the cloud with the same rules
// the cell lays it out with.
namespace SearchTagCloud {

inline constexpr int kBatchSize = 10;
inline constexpr qreal kSpacing = 10;
// The cloud's height when it has no tags.
inline constexpr qreal kEmptyHeight = 200;

// Batch `step` shows the hot words from step × 10, ten of them or as many as
// there are; a step past the end shows the first batch.
QList<BookListModel> batch(const QList<BookListModel>& words, int step);
// The step after a switch: the next batch, or the first after the last.
int nextStep(int step, qsizetype wordCount);

// Tags of the given sizes placed in order on lines of `lineWidth`: 10 apart
// on a line, lines 10 apart, a tag wider than a line cut to the line.
QList<QRectF> layout(const QList<QSizeF>& sizes, qreal lineWidth);
// The bottom of the last tag, or kEmptyHeight without tags.
qreal height(const QList<QRectF>& frames);
// The cloud's height for a batch on lines of `lineWidth`.
qreal height(const QList<BookListModel>& batch, qreal lineWidth);

} // namespace SearchTagCloud

} // namespace moxsdk
