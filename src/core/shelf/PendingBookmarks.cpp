/*
 * Keeps each shelved book's latest reading place on disk, as a small JSON file in the book's
 * folder, until the service has taken it. A post stores first and sends second, so a place whose
 * process ends mid-request is still on disk for resendAll. A failed disk write goes to m_unkept
 * for this run. m_onTheirWay holds the last bookmark sent per (user, book), so that a stale answer
 * cannot clear a newer place. m_stale marks files that could only be emptied. kept() merges these
 * three sources and deletes unreadable files as it goes.
 */
#include "ReaderMoxSDK/core/shelf/PendingBookmarks.h"

#include "ReaderMoxSDK/core/archive/SdkPaths.h"
#include "ReaderMoxSDK/core/user/RegisteredUser.h"
#include "ReaderMoxSDK/core/user/UserManager.h"
#include "ReaderMoxSDK/platform/foundation/AtomicFile.h"
#include "ReaderMoxSDK/platform/foundation/FileSystemPaths.h"
#include "ReaderMoxSDK/platform/foundation/Log.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QWidget>

namespace moxsdk {

namespace {

// The name of the bookmark file inside each book's folder.
const QString kFileName = QStringLiteral("bookmark");

} // namespace

PendingBookmarks& PendingBookmarks::shared()
{
    // A function-local static: one instance for the process, made on first use.
    static PendingBookmarks bookmarks;
    return bookmarks;
}

void PendingBookmarks::post(const AddBookShelf::Bookmark& bookmark, QWidget* loadingView)
{
    // Kept and sent only for a registered user: one kept under user 0 would
    // go to a shelf nobody reads.
    const QPointer<QWidget> view(loadingView);
    // With a null context the answer is always given, even after the view has gone; the view only
    // carries the indicator and the failure toast.
    RegisteredUser::userId(nullptr, loadingView, [bookmark, view](std::optional<qint64> userId) {
        if (userId)
            PendingBookmarks::shared().post(*userId, bookmark, view);
    });
}

void PendingBookmarks::post(qint64 userId, const AddBookShelf::Bookmark& bookmark, QWidget* loadingView)
{
    // The copy carries the user id, so it compares equal to what kept() reads back, which rebuilds
    // userId from the key. Storing before sending is what lets a place survive a crash.
    AddBookShelf::Bookmark place = bookmark;
    place.userId = userId;
    store(userId, place);
    send(userId, place, loadingView);
}

void PendingBookmarks::keep(const AddBookShelf::Bookmark& bookmark)
{
    // With no stored user nothing is kept, and no registration is asked for.
    const std::optional<SdkUser>& user = UserManager::shared().sdkuser();
    if (!user)
        return;
    AddBookShelf::Bookmark place = bookmark;
    place.userId = user->userId;
    store(user->userId, place);
}

void PendingBookmarks::store(qint64 userId, const AddBookShelf::Bookmark& place)
{
    // Only three fields go to disk; the user id lives in the folder path and is restored by
    // kept().
    const QJsonObject stored {
        { QStringLiteral("bookId"), place.bookId },
        { QStringLiteral("chapterId"), place.chapterId },
        { QStringLiteral("progress"), place.progress },
    };
    // An empty path, a folder that cannot be made, or a failed atomic write all take the in-memory
    // branch.
    const QString path = filePath(userId, place.bookId);
    const Key key { userId, place.bookId };
    if (!path.isEmpty() && QDir().mkpath(SdkPaths::bookFolder(userId, place.bookId))
        && AtomicFile::write(path, QJsonDocument(stored).toJson(QJsonDocument::Compact))) {
        // Clearing both marks makes kept() read the file just written.
        m_unkept.remove(key);
        m_stale.remove(key);
    } else {
        // Held for this run (a post still sends it): only a restart loses it.
        // The older place on disk must not follow it to the service.
        MOX_PRINT(QStringLiteral("could not keep the bookmark of book ") + QString::number(place.bookId));
        // The older file is removed, or emptied and marked stale, so kept() cannot fall back to an
        // outdated place.
        forgetFile(key);
        m_unkept.insert(key, place);
    }
}

void PendingBookmarks::resendAll()
{
    // The in-memory places come first. Then every decimal-named user folder, and each
    // decimal-named book folder inside it, is added unless it is already listed. A folder without
    // a readable file yields none from kept() and is skipped.
    QList<Key> keys = m_unkept.keys();
    for (qint64 userId : idFolders(SdkPaths::kSdkRootPath())) {
        for (qint64 bookId : idFolders(FileSystemPaths::childPath(SdkPaths::kSdkRootPath(), QString::number(userId)))) {
            if (!m_unkept.contains({ userId, bookId }))
                keys.append({ userId, bookId });
        }
    }
    for (const Key& key : std::as_const(keys)) {
        const std::optional<AddBookShelf::Bookmark> bookmark = kept(key);
        // Only a place identical to the one on its way is skipped; a newer one goes again while
        // the older request is still out.
        if (bookmark && m_onTheirWay.value(key) != *bookmark)
            send(key.first, *bookmark, nullptr);
    }
}

// Reading the files through kept() also deletes the unreadable ones, so this query can change the
// disk.
QSet<qint64> PendingBookmarks::pendingBooks(qint64 userId)
{
    QSet<qint64> books;
    for (auto it = m_unkept.cbegin(); it != m_unkept.cend(); ++it) {
        if (it.key().first == userId)
            books.insert(it.key().second);
    }
    for (qint64 bookId : idFolders(FileSystemPaths::childPath(SdkPaths::kSdkRootPath(), QString::number(userId)))) {
        if (kept({ userId, bookId }))
            books.insert(bookId);
    }
    return books;
}

void PendingBookmarks::drop(qint64 userId, const QList<qint64>& bookIds)
{
    for (qint64 bookId : bookIds) {
        const Key key { userId, bookId };
        // m_onTheirWay is left alone: a late answer finds no kept place and does nothing.
        m_unkept.remove(key);
        forgetFile(key);
    }
}

void PendingBookmarks::send(qint64 userId, const AddBookShelf::Bookmark& bookmark, QWidget* loadingView)
{
    // Recorded before the post, so answered() can tell whether this is still the latest place
    // sent.
    m_onTheirWay.insert({ userId, bookmark.bookId }, bookmark);
    AddBookShelf::post(bookmark, loadingView,
        [userId, bookmark](bool taken) { PendingBookmarks::shared().answered(userId, bookmark, taken); });
}

void PendingBookmarks::answered(qint64 userId, const AddBookShelf::Bookmark& bookmark, bool taken)
{
    // For example, chapter 5 is sent and then chapter 7 is stored and sent. When the answer for
    // chapter 5 arrives, m_onTheirWay and the kept place both hold 7, so 7 stays pending until its
    // own answer.
    const Key key { userId, bookmark.bookId };
    // A newer bookmark of the book may have been sent meanwhile: it stays
    // on its way, and kept.
    if (m_onTheirWay.value(key) == bookmark)
        m_onTheirWay.remove(key);
    // A refusal or failure leaves the place kept for resendAll; a kept place that differs is newer
    // and must not be cleared.
    if (!taken || kept(key) != bookmark)
        return;
    // If the place was not held in memory, it is the file that goes.
    if (m_unkept.remove(key) == 0)
        forgetFile(key);
}

std::optional<AddBookShelf::Bookmark> PendingBookmarks::kept(const Key& key)
{
    // The in-memory place wins, because its file was forgotten when the write failed.
    if (const auto unkept = m_unkept.constFind(key); unkept != m_unkept.cend())
        return *unkept;
    // The file exists but was emptied in this run; removal is tried again and no place is
    // reported.
    if (m_stale.contains(key)) {
        forgetFile(key);
        return std::nullopt;
    }
    const auto [userId, bookId] = key;
    QFile file(filePath(userId, bookId));
    if (!file.exists())
        return std::nullopt;
    // An open failure or bad JSON yields an empty object, which fails the check below.
    const QJsonObject stored = file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    file.close();
    const QJsonValue chapterId = stored.value(QStringLiteral("chapterId"));
    const QJsonValue progress = stored.value(QStringLiteral("progress"));
    // A missing or non-integer "bookId" reads as -1 and so mismatches the folder's id. Both other
    // fields must be JSON numbers.
    if (stored.value(QStringLiteral("bookId")).toInteger(-1) != bookId || !chapterId.isDouble() || !progress.isDouble()) {
        // Never sendable: kept, it would hold the book's shelf row against
        // the service's place for good.
        MOX_PRINT(QStringLiteral("dropped the unreadable bookmark of book ") + QString::number(bookId));
        forgetFile(key);
        return std::nullopt;
    }
    return AddBookShelf::Bookmark { bookId, chapterId.toInteger(), progress.toInteger(), userId };
}

void PendingBookmarks::forgetFile(const Key& key)
{
    const QString path = filePath(key.first, key.second);
    // A file that does not exist, or one removed now, clears the stale mark.
    if (!QFile::exists(path) || QFile::remove(path)) {
        m_stale.remove(key);
        return;
    }
    // The file is emptied so that a later run parses nothing and drops it; in this run the stale
    // mark keeps it unread.
    QFile::resize(path, 0);
    m_stale.insert(key);
}

QString PendingBookmarks::filePath(qint64 userId, qint64 bookId)
{
    return FileSystemPaths::childPath(SdkPaths::bookFolder(userId, bookId), kFileName);
}

// Only names that round-trip through QString::number count: "42" does, while "042", "+42" and
// "abc" are skipped. An empty folder path gives no ids.
QList<qint64> PendingBookmarks::idFolders(const QString& folder)
{
    QList<qint64> ids;
    if (folder.isEmpty())
        return ids;
    for (const QString& name : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const qint64 id = name.toLongLong(&ok, 10);
        if (ok && QString::number(id) == name)
            ids.append(id);
    }
    return ids;
}

} // namespace moxsdk
