/*
 * Keeps each user's shelf as a list, with one mutex that every method holds for its whole body.
 * Entries are keyed by book and category together.
 */
#include "ShelfStore.h"

namespace moxsdk {

ShelfEntry ShelfStore::add(qint64 userId, const ShelfEntry& entry)
{
    std::lock_guard lock(m_mutex);
    QList<ShelfEntry>& shelf = m_shelves[userId];
    // Dropping the old entry for the same book and category before prepending keeps one entry per
    // pair and moves an updated book to the front. The same book in another category stays a
    // separate entry.
    shelf.removeIf([&](const ShelfEntry& existing) {
        return existing.bookId == entry.bookId && existing.categoryId == entry.categoryId;
    });
    shelf.prepend(entry);
    return entry;
}

int ShelfStore::remove(qint64 userId, qint64 categoryId, const QList<qint64>& bookIds)
{
    std::lock_guard lock(m_mutex);
    const auto it = m_shelves.find(userId);
    // An unknown user removes nothing, and no shelf is created for it.
    if (it == m_shelves.end())
        return 0;
    return int(it->removeIf([&](const ShelfEntry& entry) {
        return entry.categoryId == categoryId && bookIds.contains(entry.bookId);
    }));
}

QList<ShelfEntry> ShelfStore::list(qint64 userId, qint64 categoryId) const
{
    std::lock_guard lock(m_mutex);
    QList<ShelfEntry> entries;
    for (const ShelfEntry& entry : m_shelves.value(userId)) {
        if (entry.categoryId == categoryId)
            entries.append(entry);
    }
    return entries;
}

void ShelfStore::clear()
{
    std::lock_guard lock(m_mutex);
    m_shelves.clear();
}

} // namespace moxsdk
