#pragma once

#include <QHash>
#include <QList>

#include <mutex>

namespace moxsdk {

// One book on a user's server shelf.
struct ShelfEntry {
    qint64 bookId = 0;
    qint64 categoryId = 0;
    qint64 bookmarkChapterId = 0;
    qint64 progress = 0;
};

// The server shelves, one per user id, kept in memory; the latest added or
// updated book first. Safe to use from the server's worker threads.
class ShelfStore {
public:
    // Adds the book, or updates its bookmark and progress when it is on the shelf.
    ShelfEntry add(qint64 userId, const ShelfEntry& entry);
    // Removes the books of a shelf category; returns how many were removed.
    int remove(qint64 userId, qint64 categoryId, const QList<qint64>& bookIds);
    QList<ShelfEntry> list(qint64 userId, qint64 categoryId) const;
    void clear();

private:
    mutable std::mutex m_mutex;
    QHash<qint64, QList<ShelfEntry>> m_shelves;
};

} // namespace moxsdk
