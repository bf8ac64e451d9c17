#pragma once

#include "ReaderMoxSDK/core/shelf/AddBookShelf.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

#include <optional>

class QWidget;

namespace moxsdk {

// The reading places of shelved books on their way to the service's shelf.
// A bookmark goes to disk before it is sent ("bookmark" in the book's folder
// of the device user it was made for) and stays there until the service has
// taken it: one that failed, timed out, was refused or could not go out
// before the process ended is sent again by resendAll(), for the user it was
// made for. A book's newer bookmark replaces its older one, also when it
// cannot be written: the older one is never sent again. A file that cannot
// be read counts as no bookmark and goes. A book taken off the device's
// shelf (its folder removed), or whose removal was sent, takes its bookmark
// with it. Main thread only.
class PendingBookmarks {
public:
    static PendingBookmarks& shared();

    // Keeps the bookmark for the registered device user and sends it, with
    // the activity indicator on `loadingView` (held weakly; may be null).
    // Without a stored user the registration is asked for first; when it
    // fails, nothing is kept or sent and the failure toast shows on the view.
    void post(const AddBookShelf::Bookmark& bookmark, QWidget* loadingView = nullptr);
    // Keeps the bookmark for the stored device user without sending it (with
    // none stored, nothing): the next resendAll() sends it, so a place kept
    // before the process died still reaches the service.
    void keep(const AddBookShelf::Bookmark& bookmark);
    // Sends every kept bookmark of every device user that is not on its way.
    void resendAll();
    // The books of `userId` whose bookmark the service has not taken yet.
    QSet<qint64> pendingBooks(qint64 userId);
    // Forgets the kept bookmarks of `userId`'s books: none of them is sent again.
    void drop(qint64 userId, const QList<qint64>& bookIds);

private:
    using Key = QPair<qint64, qint64>;

    PendingBookmarks() = default;
    void post(qint64 userId, const AddBookShelf::Bookmark& bookmark, QWidget* loadingView);
    // Writes the bookmark to its file; one that cannot be written is held for
    // this run instead, and the older place on disk goes.
    void store(qint64 userId, const AddBookShelf::Bookmark& place);
    void send(qint64 userId, const AddBookShelf::Bookmark& bookmark, QWidget* loadingView);
    void answered(qint64 userId, const AddBookShelf::Bookmark& bookmark, bool taken);

    std::optional<AddBookShelf::Bookmark> kept(const Key& key);
    // Takes the book's file off the disk; where its folder refuses, empties it
    // (so a later run reads no bookmark) and leaves it unread in this one.
    void forgetFile(const Key& key);

    static QString filePath(qint64 userId, qint64 bookId);
    // The decimal-named folders under `folder`, as ids.
    static QList<qint64> idFolders(const QString& folder);

    // The bookmark last sent of each (user, book) and not yet answered.
    QHash<Key, AddBookShelf::Bookmark> m_onTheirWay;
    // Bookmarks whose file could not be written, kept for this run.
    QHash<Key, AddBookShelf::Bookmark> m_unkept;
    // Files that no longer hold a bookmark but could not be removed.
    QSet<Key> m_stale;
};

} // namespace moxsdk
