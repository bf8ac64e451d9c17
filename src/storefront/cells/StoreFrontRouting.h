#pragma once

#include "ReaderMoxSDK/core/network/requests/BookCityType.h"

#include <QString>

#include <optional>

class QWidget;

namespace moxsdk {

class ViewController;

// Where the store front's cells and pages lead. On the embedded home page a
// tap first makes the page that shows it the kit's presenter (when the host
// has set none), so the kit's stack can come up over the host's screen, and
// books open on the store-front tab.
namespace StoreFrontRouting {

// The user default the rank screen reads its preselection from.
inline const QString kSeletedRank = QStringLiteral("SeletedRank");

// Makes the screen that shows `view` the presenter when none is set; a view
// outside any screen offers its window's root screen.
void adoptPresenter(const QWidget* view);
void adoptPresenter(ViewController* screen);
// A book's detail page: through the kit's stack on its store-front tab from
// the embedded page, else pushed by route.
void openBook(qint64 bookId, std::optional<BookCityType> pageKind, const QWidget* from);
// Stores "topLabelType,targetBillboardId" for the rank screen.
void storeSelectedRank(const QString& topLabelType, const QString& targetBillboardId);
// The rank screen inside the kit, by address.
void openRankRoute();

} // namespace StoreFrontRouting

} // namespace moxsdk
