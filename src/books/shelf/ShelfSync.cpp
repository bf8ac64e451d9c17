#include "ReaderMoxSDK/books/shelf/ShelfSync.h"

#include "ReaderMoxSDK/core/db/WCDBManager.h"
#include "ReaderMoxSDK/core/network/NetWorkManger.h"
#include "ReaderMoxSDK/core/network/requests/RequestBookShelfList.h"
#include "ReaderMoxSDK/core/screens/ListDecoding.h"
#include "ReaderMoxSDK/core/shelf/ShelfWrites.h"
#include "ReaderMoxSDK/core/user/UserManager.h"

#include <algorithm>

namespace moxsdk {

ShelfSync::ShelfSync(QWidget* loadingView, bool isRefresh)
    : m_userId(UserManager::shared().currentUserId())
    , m_loadingView(loadingView)
    , m_isRefresh(isRefresh)
{
}

QPointer<ShelfSync>& ShelfSync::running()
{
    static QPointer<ShelfSync> sync;
    return sync;
}

QList<qint64> ShelfSync::localBookIds()
{
    QList<qint64> ids;
    for (const BookShelfDBModel& row : WCDBManager::selectAllBooks().value_or(QList<BookShelfDBModel>()))
        ids.append(row.bookId);
    return ids;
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
    m_waiters.append({ context, std::move(completion) });
}

void ShelfSync::begin()
{
    QPointer<ShelfSync> self(this);
    ShelfWrites::shared().afterWritesSent(this, [self] {
        if (!self)
            return;
        self->m_localAtStart = localBookIds();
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
    if (!page) {
        finish(false);
        return;
    }
    const ShelfListPages::Next next = m_pages.add(*page, ListDecoding::total(respon), ListDecoding::hasMore(respon));
    if (next == ShelfListPages::Next::AskNextPage) {
        requestPage();
        return;
    }
    // Only a complete list removes books, so only it must hold the new ones.
    if (next == ShelfListPages::Next::Complete && restartForBooksAddedMeanwhile())
        return;
    const ShelfListCompleteness completeness = next == ShelfListPages::Next::Complete
        ? ShelfListCompleteness::Complete
        : ShelfListCompleteness::Partial;
    finish(WCDBManager::filterRemoveLocalBook(m_pages.entries(), completeness) == ShelfReconciliation::Reconciled);
}

bool ShelfSync::restartForBooksAddedMeanwhile()
{
    const QList<qint64> local = localBookIds();
    const QList<BookShelfModel>& entries = m_pages.entries();
    for (qint64 bookId : local) {
        const bool listed = std::any_of(entries.cbegin(), entries.cend(),
            [bookId](const BookShelfModel& entry) { return entry.book && entry.book->bookId == bookId; });
        if (!listed && !m_localAtStart.contains(bookId)) {
            // These pages may predate the book on the server too.
            m_localAtStart = local;
            m_pages.clear();
            requestPage();
            return true;
        }
    }
    return false;
}

void ShelfSync::finish(bool listed)
{
    if (running() == this)
        running() = nullptr;
    const QList<Waiter> waiters = std::move(m_waiters);
    for (const Waiter& waiter : waiters) {
        if (waiter.context && waiter.completion)
            waiter.completion(listed);
    }
    deleteLater();
}

} // namespace moxsdk
