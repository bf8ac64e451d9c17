#pragma once

namespace moxsdk {

// Whether a server shelf list handed to the reconciliation holds every entry
// of the user's server shelf (every page fetched and the pages agreeing) or
// only part of it. Only a complete list may remove local books; a partial one
// refreshes the books it lists and removes nothing.
enum class ShelfListCompleteness {
    Complete,
    Partial,
};

enum class ShelfReconciliation {
    // The listed books are stored; with a complete list the others are gone.
    Reconciled,
    // The store could not be written: the old shelf is kept whole.
    Failed,
};

} // namespace moxsdk
