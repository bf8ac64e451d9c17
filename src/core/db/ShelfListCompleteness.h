#pragma once

#include <QSet>

#include <optional>

namespace moxsdk {

// Whether a server shelf list handed to the reconciliation holds every entry
// of the user's server shelf (every page fetched and the pages agreeing) or
// only part of it. Only a complete list may remove local books; a partial one
// refreshes the books it lists and removes nothing.
enum class ShelfListCompleteness {
    Complete,
    Partial,
};

// Whose server shelf a list is, and which books it may not touch.
struct ShelfListScope {
    // The device user the list was read for (0: none); absent: whoever is
    // current. Once another user is current the list changes nothing.
    std::optional<qint64> userId;
    // Books whose entries a shelf write changed while the list was on its
    // way, or whose bookmark the service has not taken yet: the list neither
    // removes nor refreshes their rows.
    QSet<qint64> leftAlone;
};

enum class ShelfReconciliation {
    // The listed books are stored; with a complete list the others are gone.
    Reconciled,
    // The store could not be written: the old shelf is kept whole.
    Failed,
    // The list is another device user's than the current one: nothing changed.
    OtherUser,
};

} // namespace moxsdk
