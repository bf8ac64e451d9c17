#pragma once

#include <QString>

namespace moxsdk {

// What one page request of a list was sent for. The answer is applied only
// while the list still shows this state; see PagedListLoader.
struct PageRequest {
    int pageNum = 1;
    // True: no activity indicator for this request.
    bool isRefresh = false;
    // The query, filter or tab the list showed when the request was sent.
    QString stateKey;

    // Page 1 replaces the list; a later page appends to it.
    bool isFirstPage() const { return pageNum <= 1; }
};

} // namespace moxsdk
