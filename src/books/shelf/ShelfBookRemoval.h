#pragma once

#include <QList>

namespace moxsdk {

// Takes books the service has removed from a user's server shelf off the
// device: that device user's shelf rows of those books in one transaction,
// then, once it has committed, that user's archive folders of them. The
// user is the one the removal was sent for, who may no longer be current:
// a row that another device user holds for the same book stays, and so does
// that user's folder. Returns whether the table change committed (folders
// are removed only then). Main thread.
namespace ShelfBookRemoval {

bool removeBooks(qint64 userId, const QList<qint64>& bookIds);

} // namespace ShelfBookRemoval

} // namespace moxsdk
