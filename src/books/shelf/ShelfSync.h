#pragma once

#include "ReaderMoxSDK/books/shelf/ShelfListPages.h"

#include "ReaderMoxSDK/core/db/ShelfListCompleteness.h"
#include "ReaderMoxSDK/core/shelf/ShelfWrites.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace moxsdk {

class ResponData;

// Brings the current user's shelf table in line with the server shelf. The
// server shelf comes in pages of 20, so the sync asks for page after page
// (offset stepping by 20) until one holds fewer than 20 entries or a full one
// brings no new book (ShelfListPages). Only a list whose pages agree, the
// last one short, removes local books; any other list refreshes the books it
// names and removes nothing. A failed or malformed page reconciles nothing.
//
// The first page is asked for once the shelf changes sent before the sync
// (a bookmark posted by the reader on leaving, an add, a removal) have been
// answered, so the list holds them. A change sent while the pages were on
// their way may be missing from them (and a book added meanwhile would be
// removed): then the list is asked again once it is answered, at most
// kReadings times in all; the last list leaves the books of such changes
// as they are on the device.
//
// Bookmarks the service has not taken yet (PendingBookmarks) are sent again
// before the first page is asked for; a book whose bookmark is still not
// taken when the list arrives keeps its row as it is: the reader's place.
//
// A list of a device user who is no longer the current one changes nothing;
// the screens that waited for it are handed to a sync of the current user.
//
// One sync runs at a time: a start while one runs joins it, and every
// screen that joined is told of its end. A sync owns itself: it runs to its
// end (and reconciles) even when the screens that started it have gone.
class ShelfSync : public QObject {
    Q_OBJECT
public:
    static constexpr int kPageSize = ShelfListPages::kPageSize;
    static constexpr int kReadings = 3;
    // listed: every page arrived and the table now holds the books listed
    // (and, with a complete list, only those).
    using Completion = std::function<void(bool listed)>;

    // loadingView carries the activity indicator (unless isRefresh) and the
    // failure toasts; context is the screen, and the completion runs only
    // while it exists.
    static void start(QWidget* loadingView, bool isRefresh, QObject* context, Completion completion);

private:
    struct Waiter {
        QPointer<QObject> context;
        Completion completion;
    };

    ShelfSync(QWidget* loadingView, bool isRefresh);
    static QPointer<ShelfSync>& running();

    void join(QWidget* loadingView, bool isRefresh, QObject* context, Completion completion);
    // Reads the list once the shelf changes sent so far have been answered.
    void begin();
    void requestPage();
    void pageArrived(const ResponData& respon);
    void listArrived(ShelfListCompleteness completeness);
    void finish(bool listed);
    void handOverToCurrentUser();

    qint64 m_userId = 0;
    QPointer<QWidget> m_loadingView;
    bool m_isRefresh = false;
    QList<Waiter> m_waiters;
    ShelfListPages m_pages;
    int m_readings = 0;
    // The shelf changes sent since the list's first page was asked for.
    std::shared_ptr<const ShelfWrites::WritesSince> m_writesSince;
};

} // namespace moxsdk
