#pragma once

// Whether a server shelf list handed to the reconciliation holds every entry
// of the user's server shelf (every page fetched) or only part of it. Only a
// complete list may remove local books.
enum class ShelfListCompleteness {
    Complete,
    Partial,
};

enum class ShelfReconciliation {
    Reconciled,
    // The list was not complete: nothing was changed.
    RefusedIncompleteList,
    // The store could not be written: the old shelf is kept whole.
    Failed,
};
