#pragma once

#include "ReaderMoxSDK/core/db/BookShelfDBModel.h"
#include "ReaderMoxSDK/core/db/ShelfListCompleteness.h"

#include <QList>

#include <functional>

namespace moxsdk {

// Makes the current user's shelf rows match the server shelf: that user's
// rows of books missing from a complete list go (a partial list removes
// nothing), every listed book is added or refreshed; books the scope leaves
// alone keep their rows as they are, and a list of another user than the
// current one changes nothing. All table changes form one transaction;
// archive folders of removed books are deleted only once it has committed,
// so a failure leaves the old shelf.
class ShelfReconciler {
public:
    // Called before each table change; returning false aborts the run as if
    // that change had failed.
    using StepGate = std::function<bool()>;

    explicit ShelfReconciler(StepGate gate = {});

    ShelfReconciliation reconcile(const QList<BookShelfDBModel>& serverRows, ShelfListCompleteness completeness,
        const ShelfListScope& scope = {}) const;

private:
    bool passGate() const { return !m_gate || m_gate(); }

    StepGate m_gate;
};

} // namespace moxsdk
