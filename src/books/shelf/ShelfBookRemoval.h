#pragma once

#include <QList>

namespace moxsdk {

// Takes books the service has removed from the user's server shelf off the
// device: the current user's shelf rows of those books in one transaction,
// then, once it has committed, the current user's archive folders of them.
// A row that another device user holds for the same book stays, and so does
// that user's folder. Returns whether the table change committed (folders
// are removed only then). Main thread.
namespace ShelfBookRemoval {

bool removeBooks(const QList<qint64>& bookIds);

} // namespace ShelfBookRemoval

} // namespace moxsdk
