/*
 * Accumulates one reading of the paged server shelf and decides after each page what follows.
 * Entries are kept once per book id, and a disagreement flag latches whenever pages contradict
 * each other or the totals. Once the flag is set, the reading can only end as Partial.
 */
#include "ReaderMoxSDK/books/shelf/ShelfListPages.h"

namespace moxsdk {

ShelfListPages::Next ShelfListPages::add(
    const QList<BookShelfModel>& page, std::optional<qint64> total, std::optional<bool> hasMore)
{
    m_received += int(page.size());
    // A "no more" from an earlier page followed by entries, or a "more" from the previous page
    // followed by an empty one, contradicts what came before.
    if ((m_saidNoMore && !page.isEmpty()) || (m_saidMore && page.isEmpty()))
        m_disagreeing = true;
    if (total) {
        if (m_total && *m_total != *total)
            m_disagreeing = true;
        m_total = total;
    }
    bool broughtNewBook = false;
    for (const BookShelfModel& entry : page) {
        const qint64 bookId = bookIdOf(entry);
        if (m_listed.contains(bookId)) {
            // The shelf moved between pages: an entry may have been skipped.
            m_disagreeing = true;
            continue;
        }
        m_listed.insert(bookId);
        m_entries.append(entry);
        broughtNewBook = true;
    }

    // A full page of 20 asks for the next one. For example, 20 then 7 entries give offsets 0 and
    // 20, then Complete if nothing disagreed.
    if (page.size() >= kPageSize) {
        if (!broughtNewBook)
            return Next::Partial;
        m_saidNoMore = m_saidNoMore || hasMore == false;
        m_saidMore = hasMore == true;
        return Next::AskNextPage;
    }
    // The total is compared with every entry received, duplicates included.
    if (hasMore == true || (m_total && *m_total != m_received))
        m_disagreeing = true;
    return m_disagreeing ? Next::Partial : Next::Complete;
}

} // namespace moxsdk
