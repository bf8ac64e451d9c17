/*
 * Runs the shelf sync as a self-owning object reachable through running(). start() joins a running
 * sync of the same user or creates one. begin() waits for outstanding shelf writes, then
 * requestPage() and pageArrived() walk the pages through ShelfListPages until it calls the list
 * complete or partial. listArrived() rereads when writes went out meanwhile, otherwise hands the
 * entries to the database reconciliation. finish() and handOverToCurrentUser() clear running(),
 * tell or restart the waiters and delete the sync later; every asynchronous callback holds a
 * QPointer, so late answers to a deleted sync are ignored.
 */
#include "ReaderMoxSDK/books/shelf/ShelfSync.h"

#include "ReaderMoxSDK/core/db/WCDBManager.h"
#include "ReaderMoxSDK/core/network/NetWorkManger.h"
#include "ReaderMoxSDK/core/network/requests/RequestBookShelfList.h"
#include "ReaderMoxSDK/core/screens/ListDecoding.h"
#include "ReaderMoxSDK/core/shelf/PendingBookmarks.h"
#include "ReaderMoxSDK/core/user/UserManager.h"

namespace moxsdk {

ShelfSync::ShelfSync(QWidget* loadingView, bool isRefresh)
    : m_userId(UserManager::shared().currentUserId())
    , m_loadingView(loadingView)
    , m_isRefresh(isRefresh)
{
}

// A function-local static QPointer, which turns null by itself once the sync is deleted.
QPointer<ShelfSync>& ShelfSync::running()
{
    static QPointer<ShelfSync> sync;
    return sync;
}

void ShelfSync::start(QWidget* loadingView, bool isRefresh, QObject* context, Completion completion)
{
    QPointer<ShelfSync>& sync = running();
    // Another device user's sync would list the wrong shelf: that one ends
    // on its own, this user's starts afresh.
    if (sync && sync->m_userId == UserManager::shared().currentUserId()) {
        sync->join(loadingView, isRefresh, context, std::move(completion));
        return;
    }
    sync = new ShelfSync(loadingView, isRefresh);
    sync->join(loadingView, isRefresh, context, std::move(completion));
    sync->begin();
}

void ShelfSync::join(QWidget* loadingView, bool isRefresh, QObject* context, Completion completion)
{
    // A screen that joins later carries the failure toasts once the first
    // one's view has gone.
    if (!m_loadingView) {
        m_loadingView = loadingView;
        m_isRefresh = isRefresh;
    }
    // Every join adds a waiter, so a screen that joins twice is told twice.
    m_waiters.append({ context, std::move(completion) });
}

void ShelfSync::begin()
{
    // Bookmarks the service did not take go again first, so the list holds
    // them when it can.
    if (m_readings == 0)
        PendingBookmarks::shared().resendAll();
    QPointer<ShelfSync> self(this);
    ShelfWrites::shared().afterWritesSent(this, [self] {
        if (!self)
            return;
        ++self->m_readings;
        // Each reading starts again from offset 0 with fresh pages and notes writes from now on,
        // so listArrived() sees those sent during this reading.
        self->m_pages.clear();
        self->m_writesSince = ShelfWrites::shared().noteWritesFromNow();
        self->requestPage();
    });
}

void ShelfSync::requestPage()
{
    const RequestBookShelfList request(m_userId, 0, m_pages.offset());
    QPointer<ShelfSync> self(this);
    NetWorkManger::request(request, m_loadingView, m_isRefresh, [self](const ResponData& respon) {
        if (self)
            self->pageArrived(respon);
    });
}

void ShelfSync::pageArrived(const ResponData& respon)
{
    const auto page = ListDecoding::decodeList<BookShelfModel>(respon, QLatin1String("items"));
    // An undecodable page ends the sync as failed; pages already received are dropped and the
    // table is untouched.
    if (!page) {
        finish(false);
        return;
    }
    switch (m_pages.add(*page, ListDecoding::total(respon), ListDecoding::hasMore(respon))) {
    case ShelfListPages::Next::AskNextPage:
        requestPage();
        break;
    case ShelfListPages::Next::Complete:
        listArrived(ShelfListCompleteness::Complete);
        break;
    case ShelfListPages::Next::Partial:
        listArrived(ShelfListCompleteness::Partial);
        break;
    }
}

void ShelfSync::listArrived(ShelfListCompleteness completeness)
{
    // A write sent meanwhile may be missing from this list.
    if (m_writesSince->any && m_readings < kReadings) {
        begin();
        return;
    }
    // A bookmark still not taken is newer than the list's.
    const ShelfListScope scope { m_userId, m_writesSince->bookIds + PendingBookmarks::shared().pendingBooks(m_userId) };
    switch (WCDBManager::filterRemoveLocalBook(m_pages.entries(), completeness, scope)) {
    case ShelfReconciliation::Reconciled:
        finish(true);
        break;
    case ShelfReconciliation::Failed:
        finish(false);
        break;
    case ShelfReconciliation::OtherUser:
        // The reconciliation found that the sync's user is no longer the current one.
        handOverToCurrentUser();
        break;
    }
}

void ShelfSync::handOverToCurrentUser()
{
    if (running() == this)
        running() = nullptr;
    // running() was cleared above, so the first live waiter starts a new sync of the current user
    // and the rest join it. Completions are carried over uncalled.
    const QList<Waiter> waiters = std::move(m_waiters);
    for (const Waiter& waiter : waiters) {
        if (waiter.context)
            start(m_loadingView, m_isRefresh, waiter.context, waiter.completion);
    }
    deleteLater();
}

void ShelfSync::finish(bool listed)
{
    if (running() == this)
        running() = nullptr;
    const QList<Waiter> waiters = std::move(m_waiters);
    // A waiter whose screen has gone is skipped. The sync deletes itself on a later event turn
    // whatever the outcome.
    for (const Waiter& waiter : waiters) {
        if (waiter.context && waiter.completion)
            waiter.completion(listed);
    }
    deleteLater();
}

} // namespace moxsdk
