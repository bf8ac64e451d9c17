#pragma once

#include "ReaderMoxSDK/books/shelf/ShelfListPages.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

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
// answered, so the list holds them.
//
// A book put on the device shelf while the pages were on their way (the
// detail page adds the row once the service took the book) may be missing
// from them: then the sync starts over instead of removing it.
//
// One sync runs at a time: a start while one runs joins it, and every
// screen that joined is told of its end. A sync owns itself: it runs to its
// end (and reconciles) even when the screens that started it have gone.
class ShelfSync : public QObject {
    Q_OBJECT
public:
    static constexpr int kPageSize = ShelfListPages::kPageSize;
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
    void begin();
    void requestPage();
    void pageArrived(const ResponData& respon);
    bool restartForBooksAddedMeanwhile();
    void finish(bool listed);
    static QList<qint64> localBookIds();

    qint64 m_userId = 0;
    QPointer<QWidget> m_loadingView;
    bool m_isRefresh = false;
    QList<Waiter> m_waiters;
    ShelfListPages m_pages;
    // The user's books on the device when the first page was asked for.
    QList<qint64> m_localAtStart;
};

} // namespace moxsdk
