#pragma once

#include "ReaderMoxSDK/core/db/BookShelfDBModel.h"
#include "ReaderMoxSDK/core/models/BookListModel.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class QWidget;

namespace moxsdk {

// Putting a book on the user's server shelf, for every screen that offers
// it (the detail page, the reader's menu). Main thread only.
namespace AddBookShelf {

inline const QString kAddBookshelfEvent = QStringLiteral("add_bookshelf");
inline const QString kAddedToast = QStringLiteral("添加成功");

// Where the user is in the book; the detail page sends chapter 0, progress 0.
struct Bookmark {
    qint64 bookId = 0;
    qint64 chapterId = 0;
    // Whole percent of the chapter's pages.
    qint64 progress = 0;
    // The device user whose shelf it goes to; absent: the registered one.
    std::optional<qint64> userId = std::nullopt;

    bool operator==(const Bookmark&) const = default;
};

// Told whether the service put the book on the shelf: only an answer whose
// result is success counts.
using Completion = std::function<void(bool added)>;

// The add-to-shelf document of the bookmark's device user (the current one
// unless it names one; "userId" 0 without one), as compact JSON text.
QString document(const Bookmark& bookmark);

// Posts the bookmark to the server shelf with the activity indicator on
// `loadingView` (held weakly). A bookmark that names no user goes for the
// registered device user: without a stored one the registration is asked
// for first, and when it fails nothing is posted (the failure toast shows
// on the view) and the completion hears false; a view that has gone by then
// drops the post. The completion may be empty.
void post(const Bookmark& bookmark, QWidget* loadingView, Completion completion);

// Posts the bookmark of `book` as post() does; once the service accepted it,
// writes the book's local shelf row for the user it was posted for, shows
// "添加成功" on `loadingView` when it is still there, and sends
// "add_bookshelf" with `pageName`. The book is taken as it is now; a book
// without an id gets no row. Nothing of this happens when the service
// refused or was not reached.
void addBook(const BookListModel& book, const Bookmark& bookmark, const QString& pageName, QWidget* loadingView,
    Completion completion);

// The local row of `book` for the device user (the current one when none
// is given), read now.
BookShelfDBModel shelfRow(const BookListModel& book, std::optional<qint64> userId = std::nullopt);
// The properties of "add_bookshelf".
QVariantMap eventProperties(const BookListModel& book, const QString& pageName);

} // namespace AddBookShelf

} // namespace moxsdk
