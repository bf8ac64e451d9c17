#pragma once

#include "ReaderMoxSDK/core/models/BookShelfModel.h"

#include <QList>
#include <QSet>

#include <optional>

namespace moxsdk {

// The pages of one reading of the server shelf and what they say about it.
// The list is complete when the pages agree and the last one is short: no
// book comes twice, no "total" differs from another or from the entries
// received, and no page says there is more (or that there was no more)
// against what followed. A full page that brings no book not already listed
// ends the reading too (a service that ignores "offset" sends the same page
// again and again); the list is then not known to be complete.
class ShelfListPages {
public:
    static constexpr int kPageSize = 20;

    enum class Next {
        AskNextPage,
        Complete,
        Partial,
    };

    // Takes the page that answered the request at offset(); says what follows.
    Next add(const QList<BookShelfModel>& page, std::optional<qint64> total, std::optional<bool> hasMore);

    // The "offset" of the next page: every entry received so far.
    int offset() const { return m_received; }
    const QList<BookShelfModel>& entries() const { return m_entries; }
    void clear() { *this = ShelfListPages(); }

private:
    static qint64 bookIdOf(const BookShelfModel& entry) { return entry.book ? entry.book->bookId : 0; }

    QList<BookShelfModel> m_entries;
    QSet<qint64> m_listed;
    int m_received = 0;
    std::optional<qint64> m_total;
    // An earlier page said there was no more; the page before this one said
    // there was more.
    bool m_saidNoMore = false;
    bool m_saidMore = false;
    bool m_disagreeing = false;
};

} // namespace moxsdk
