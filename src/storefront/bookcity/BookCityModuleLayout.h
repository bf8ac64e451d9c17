#pragma once

#include "ReaderMoxSDK/core/models/BookCityModel.h"

#include <QMarginsF>
#include <QSizeF>

#include <optional>

namespace moxsdk {

// The cell that shows an item of a module.
enum class BookCityCellKind { None, TopBanner, Guide, Nav, Rank, Horizon, Vertical, RankTab, Ad };

// How a store-front page lays out one module as a section: computed from the
// module alone and the screen width, every time the list asks. Every index
// taken from the module (its chosen billboard, a row) is checked first.
namespace BookCityModuleLayout {

// The billboard the billboard-tab module shows: its chosen one when that
// exists, else the first; none without billboards.
std::optional<int> selectedBillboard(const BookCityModel& module);
// The books the section's cells show, in order: the current batch of a change
// module once there is one, the chosen billboard's books, else the items.
QList<BookListModel> sourceList(const BookCityModel& module);
// The item shown at a row; none past the end.
std::optional<BookListModel> item(const BookCityModel& module, int row);

int numberOfItems(const BookCityModel& module);
BookCityCellKind cellKind(const BookCityModel& module, int row);
// width: the screen width.
QSizeF itemSize(const BookCityModel& module, int row, qreal width);
qreal headerHeight(const BookCityModel& module);
qreal footerHeight(const BookCityModel& module);
// A height of 0 gives 0 × 0.
QSizeF headerSize(const BookCityModel& module, qreal width);
QSizeF footerSize(const BookCityModel& module, qreal width);
QMarginsF sectionInset(const BookCityModel& module);
// Both the line and the inter-item spacing.
qreal spacing(const BookCityModel& module);

// (width − 30 − 45) ÷ 4: four book tiles in a row.
qreal itemWidth(qreal width);

} // namespace BookCityModuleLayout

} // namespace moxsdk
