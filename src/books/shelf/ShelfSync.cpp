#include "ShelfSync.h"

#include "db/WCDBManager.h"
#include "network/NetWorkManger.h"
#include "network/requests/RequestBookShelfList.h"
#include "screens/ListDecoding.h"
#include "user/UserManager.h"

#include <algorithm>

ShelfSync::ShelfSync(QWidget* loadingView, bool isRefresh, QObject* context, Completion completion)
    : m_userId(UserManager::shared().currentUserId())
    , m_loadingView(loadingView)
    , m_isRefresh(isRefresh)
    , m_context(context)
    , m_completion(std::move(completion))
    , m_localAtStart(localBookIds())
{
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
    (new ShelfSync(loadingView, isRefresh, context, std::move(completion)))->requestPage();
}

void ShelfSync::requestPage()
{
    const RequestBookShelfList request(m_userId, 0, m_entries.size());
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
    m_entries += *page;
    if (page->size() >= kPageSize) {
        requestPage();
        return;
    }
    const QList<qint64> local = localBookIds();
    for (qint64 bookId : local) {
        const bool listed = std::any_of(m_entries.cbegin(), m_entries.cend(),
            [bookId](const BookShelfModel& entry) { return entry.book && entry.book->bookId == bookId; });
        if (!listed && !m_localAtStart.contains(bookId)) {
            // Added meanwhile: these pages may predate it on the server too.
            m_localAtStart = local;
            m_entries.clear();
            requestPage();
            return;
        }
    }
    const ShelfReconciliation outcome = WCDBManager::filterRemoveLocalBook(m_entries, ShelfListCompleteness::Complete);
    finish(outcome == ShelfReconciliation::Reconciled);
}

void ShelfSync::finish(bool synced)
{
    if (m_context && m_completion)
        m_completion(synced);
    deleteLater();
}
