#pragma once

#include "ReaderMoxSDK/platform/foundation/IndexPath.h"
#include "ReaderMoxSDK/core/models/BookListModel.h"

#include <QObject>
#include <QVariantMap>

#include <optional>

namespace moxsdk {

// The book events of every book list: "show_book" when a book is shown,
// "click_book" when it is tapped. Any object on screen (a cell, a view, a
// screen) can carry the page and module names and the book it shows; they
// are kept on the object itself. Main thread only.
namespace BookAnalytics {

inline const QString kShowBook = QStringLiteral("show_book");
inline const QString kClickBook = QStringLiteral("click_book");

std::optional<QString> statPage(const QObject* responder);
void setStatPage(QObject* responder, const std::optional<QString>& page);
std::optional<QString> statModule(const QObject* responder);
void setStatModule(QObject* responder, const std::optional<QString>& module);
std::optional<BookListModel> statBookModel(const QObject* responder);
void setStatBookModel(QObject* responder, const std::optional<BookListModel>& book);

// What every book event says of the book: "novelID", "novelName",
// "authorByname", "novelFirstType", "novelSecondType" and "book_type".
QVariantMap bookProperties(const BookListModel& book);

// The event's properties for `book`, else the responder's book; nothing when
// there is no book or its id is 0. The page and module names come from the
// book's source when it has one, else from the responder, else from the
// delegate (the screen).
std::optional<QVariantMap> statProperties(
    const QObject* responder, const QObject* delegate, const IndexPath& indexPath, const std::optional<BookListModel>& book);

// Sends the event `action` through the started analytics client; nothing
// before the client is started.
void stat(const QObject* responder, const QObject* delegate, const IndexPath& indexPath, const QString& action,
    const std::optional<BookListModel>& book);

// A tap on a list: `cell` is the list's visible cell at indexPath (none when
// it is off screen, and then nothing is sent), `delegate` the list's delegate.
void statDidSelect(const QObject* cell, const QObject* delegate, const IndexPath& indexPath,
    const std::optional<BookListModel>& book);

} // namespace BookAnalytics

} // namespace moxsdk
