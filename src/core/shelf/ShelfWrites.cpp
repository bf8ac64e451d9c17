/*
 * Numbers each shelf write in the order it is sent, and tracks the unanswered ones in an ordered
 * set. A waiter records the highest number sent when it registered, and it runs once no write at
 * or below that number is still out. Each note handed out is held weakly; every send marks all
 * live notes and adds the write's book ids to them.
 */
#include "ReaderMoxSDK/core/shelf/ShelfWrites.h"

namespace moxsdk {

ShelfWrites& ShelfWrites::shared()
{
    static ShelfWrites writes;
    return writes;
}

std::shared_ptr<RequestTask> ShelfWrites::send(const RequestProtocol& request, const QList<qint64>& bookIds,
    QWidget* loadingView, bool isRefresh, NetWorkManger::Callback callback)
{
    // Write numbers start at 1 and only grow.
    const quint64 write = ++m_lastWrite;
    m_onTheirWay.insert(write);
    // Notes whose holders released them are pruned first, so the lock below always yields a live
    // note.
    m_notes.removeIf([](const std::weak_ptr<WritesSince>& note) { return note.expired(); });
    for (const std::weak_ptr<WritesSince>& weak : std::as_const(m_notes)) {
        const std::shared_ptr<WritesSince> note = weak.lock();
        note->any = true;
        for (qint64 bookId : bookIds)
            note->bookIds.insert(bookId);
    }
    return NetWorkManger::request(request, loadingView, isRefresh,
        [this, write, callback = std::move(callback)](const ResponData& respon) {
            // Counted as answered before the caller acts on it, so a reading
            // the caller starts sees the change.
            answered(write);
            if (callback)
                callback(respon);
        });
}

void ShelfWrites::afterWritesSent(QObject* context, std::function<void()> then)
{
    if (m_onTheirWay.empty()) {
        if (then)
            then();
        return;
    }
    // The waiter must outlast only the writes sent so far; later writes do not hold it back.
    m_waiters.append({ m_lastWrite, context, std::move(then) });
}

std::shared_ptr<const ShelfWrites::WritesSince> ShelfWrites::noteWritesFromNow()
{
    auto note = std::make_shared<WritesSince>();
    m_notes.append(note);
    return note;
}

void ShelfWrites::answered(quint64 write)
{
    m_onTheirWay.erase(write);
    // With none left, m_lastWrite + 1 frees every waiter. For example, writes 1 to 3 are out and a
    // waiter recorded 3. If 3 is answered first, the oldest is still 1, so the waiter keeps
    // waiting until 1 and 2 are answered as well.
    const quint64 oldestOnItsWay = m_onTheirWay.empty() ? m_lastWrite + 1 : *m_onTheirWay.begin();
    QList<Waiter> ready;
    // Ready waiters are collected before any of them runs, so a callback that sends or waits again
    // does not change m_waiters during the removal.
    m_waiters.removeIf([&](const Waiter& waiter) {
        if (waiter.lastWrite >= oldestOnItsWay)
            return false;
        ready.append(waiter);
        return true;
    });
    for (const Waiter& waiter : std::as_const(ready)) {
        // A waiter whose context has been destroyed is dropped silently.
        if (waiter.context && waiter.then)
            waiter.then();
    }
}

} // namespace moxsdk
