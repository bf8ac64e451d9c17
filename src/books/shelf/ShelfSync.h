#pragma once

#include "models/BookShelfModel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class ResponData;

// Brings the current user's shelf table in line with the server shelf. The
// server shelf comes in pages of 20, so the sync asks for page after page
// (offset stepping by 20) until one holds fewer than 20 entries, and only
// then reconciles: a book missing from a partial list is not gone from the
// server. A failed or malformed page reconciles nothing.
//
// A book put on the device shelf while the pages were on their way (the
// detail page adds the row once the service took the book) may be missing
// from them: then the sync starts over instead of removing it.
//
// A sync owns itself: it runs to its end (and reconciles) even when the
// screen that started it has gone; only the screen's completion is dropped.
class ShelfSync : public QObject {
    Q_OBJECT
public:
    static constexpr int kPageSize = 20;
    // synced: every page arrived and the table now matches the server shelf.
    using Completion = std::function<void(bool synced)>;

    // loadingView carries the activity indicator (unless isRefresh) and the
    // failure toasts; context is the screen, and the completion runs only
    // while it exists.
    static void start(QWidget* loadingView, bool isRefresh, QObject* context, Completion completion);

private:
    ShelfSync(QWidget* loadingView, bool isRefresh, QObject* context, Completion completion);

    void requestPage();
    void pageArrived(const ResponData& respon);
    void finish(bool synced);
    static QList<qint64> localBookIds();

    qint64 m_userId = 0;
    QPointer<QWidget> m_loadingView;
    bool m_isRefresh = false;
    QPointer<QObject> m_context;
    Completion m_completion;
    QList<BookShelfModel> m_entries;
    // The user's books on the device when the first page was asked for.
    QList<qint64> m_localAtStart;
};
