#pragma once

#include "ReaderMoxSDK/core/db/BookShelfDBModel.h"
#include "ReaderMoxSDK/core/db/BrowseHistory.h"
#include "ReaderMoxSDK/core/db/ShelfListCompleteness.h"

#include "ReaderMoxSDK/core/models/BookShelfModel.h"

#include <QList>

#include <optional>

namespace moxsdk {

// The shelf and history queries shared by the screens. Main thread; every
// call runs synchronously under the store's single permit.
class WCDBManager {
public:
    // The book's shelf row (the device holds at most one per book), of any
    // user; nothing for an absent id or a failed query.
    static std::optional<BookShelfDBModel> selectBook(std::optional<qint64> bookId);
    // The current user's rows, latest read first; empty without a user,
    // nothing when the query fails.
    static std::optional<QList<BookShelfDBModel>> selectAllBooks();
    static void insertBook(const std::optional<BookShelfDBModel>& bookModel);
    // Reconciles the current user's rows with the server shelf `list`.
    // Removes anything only when the caller says the list is Complete (every
    // page of the server shelf, the pages agreeing); see ShelfReconciler.
    static ShelfReconciliation filterRemoveLocalBook(
        const QList<BookShelfModel>& list, ShelfListCompleteness completeness, const ShelfListScope& scope = {});
    static void updateReadTime(std::optional<qint64> bookId);
    static void insertHistory(const std::optional<BrowseHistory>& browse);
    // The 20 most recently opened books, newest first.
    static std::optional<QList<BrowseHistory>> selectHistory();
};

} // namespace moxsdk
