#pragma once

#include "ReaderMoxSDK/core/network/NetWorkManger.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <functional>
#include <memory>
#include <set>

namespace moxsdk {

// Changes of the user's server shelf on their way to the service: books
// added, bookmarks moved, books removed. A reading of the server shelf sent
// while one of them is on its way may be answered before the change is made
// (the service takes requests side by side), and would bring back the old
// bookmark or a removed book; so a reading waits for the writes sent before
// it, and learns of the writes sent after it (WritesSince). Main thread only.
class ShelfWrites {
public:
    // The writes sent since it was made, as long as its holder keeps it.
    struct WritesSince {
        bool any = false;
        // The books those writes change.
        QSet<qint64> bookIds;
    };

    static ShelfWrites& shared();

    // Sends a write that changes the server shelf's entries of `bookIds`
    // through the client, tracked until it is answered (whatever the answer).
    std::shared_ptr<RequestTask> send(const RequestProtocol& request, const QList<qint64>& bookIds,
        QWidget* loadingView, bool isRefresh, NetWorkManger::Callback callback);

    // Runs `then` once every write sent so far has been answered: at once
    // when none is on its way. Dropped when `context` has gone by then.
    void afterWritesSent(QObject* context, std::function<void()> then);

    // Starts noting the writes sent from now on.
    std::shared_ptr<const WritesSince> noteWritesFromNow();

private:
    struct Waiter {
        quint64 lastWrite = 0;
        QPointer<QObject> context;
        std::function<void()> then;
    };

    ShelfWrites() = default;
    void answered(quint64 write);

    quint64 m_lastWrite = 0;
    std::set<quint64> m_onTheirWay;
    QList<Waiter> m_waiters;
    QList<std::weak_ptr<WritesSince>> m_notes;
};

} // namespace moxsdk
