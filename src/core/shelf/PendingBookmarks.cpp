#include "ReaderMoxSDK/core/shelf/PendingBookmarks.h"

#include "ReaderMoxSDK/core/archive/SdkPaths.h"
#include "ReaderMoxSDK/core/user/RegisteredUser.h"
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

const QString kFileName = QStringLiteral("bookmark");

} // namespace

PendingBookmarks& PendingBookmarks::shared()
{
    static PendingBookmarks bookmarks;
    return bookmarks;
}

void PendingBookmarks::post(const AddBookShelf::Bookmark& bookmark, QWidget* loadingView)
{
    // Kept and sent only for a registered user: one kept under user 0 would
    // go to a shelf nobody reads.
    const QPointer<QWidget> view(loadingView);
    RegisteredUser::userId(nullptr, loadingView, [bookmark, view](std::optional<qint64> userId) {
        if (userId)
            PendingBookmarks::shared().post(*userId, bookmark, view);
    });
}

void PendingBookmarks::post(qint64 userId, const AddBookShelf::Bookmark& bookmark, QWidget* loadingView)
{
    AddBookShelf::Bookmark place = bookmark;
    place.userId = userId;
    const QJsonObject stored {
        { QStringLiteral("bookId"), place.bookId },
        { QStringLiteral("chapterId"), place.chapterId },
        { QStringLiteral("progress"), place.progress },
    };
    const QString path = filePath(userId, place.bookId);
    // Sent even when it could not be kept: only a restart would lose it then.
    if (path.isEmpty() || !QDir().mkpath(SdkPaths::bookFolder(userId, place.bookId))
        || !AtomicFile::write(path, QJsonDocument(stored).toJson(QJsonDocument::Compact)))
        MOX_PRINT(QStringLiteral("could not keep the bookmark of book ") + QString::number(place.bookId));
    send(userId, place, loadingView);
}

void PendingBookmarks::resendAll()
{
    for (qint64 userId : idFolders(SdkPaths::kSdkRootPath())) {
        for (qint64 bookId : idFolders(FileSystemPaths::childPath(SdkPaths::kSdkRootPath(), QString::number(userId)))) {
            const std::optional<AddBookShelf::Bookmark> bookmark = kept(userId, bookId);
            if (bookmark && m_onTheirWay.value({ userId, bookId }) != *bookmark)
                send(userId, *bookmark, nullptr);
        }
    }
}

QSet<qint64> PendingBookmarks::pendingBooks(qint64 userId) const
{
    QSet<qint64> books;
    for (qint64 bookId : idFolders(FileSystemPaths::childPath(SdkPaths::kSdkRootPath(), QString::number(userId)))) {
        if (QFile::exists(filePath(userId, bookId)))
            books.insert(bookId);
    }
    return books;
}

void PendingBookmarks::send(qint64 userId, const AddBookShelf::Bookmark& bookmark, QWidget* loadingView)
{
    m_onTheirWay.insert({ userId, bookmark.bookId }, bookmark);
    AddBookShelf::post(bookmark, loadingView,
        [userId, bookmark](bool taken) { PendingBookmarks::shared().answered(userId, bookmark, taken); });
}

void PendingBookmarks::answered(qint64 userId, const AddBookShelf::Bookmark& bookmark, bool taken)
{
    const Key key { userId, bookmark.bookId };
    // A newer bookmark of the book may have been sent meanwhile: it stays
    // on its way, and on disk.
    if (m_onTheirWay.value(key) == bookmark)
        m_onTheirWay.remove(key);
    if (taken && kept(userId, bookmark.bookId) == bookmark)
        QFile::remove(filePath(userId, bookmark.bookId));
}

QString PendingBookmarks::filePath(qint64 userId, qint64 bookId)
{
    return FileSystemPaths::childPath(SdkPaths::bookFolder(userId, bookId), kFileName);
}

std::optional<AddBookShelf::Bookmark> PendingBookmarks::kept(qint64 userId, qint64 bookId)
{
    QFile file(filePath(userId, bookId));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonObject stored = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonValue chapterId = stored.value(QStringLiteral("chapterId"));
    const QJsonValue progress = stored.value(QStringLiteral("progress"));
    if (stored.value(QStringLiteral("bookId")).toInteger(-1) != bookId || !chapterId.isDouble() || !progress.isDouble())
        return std::nullopt;
    return AddBookShelf::Bookmark { bookId, chapterId.toInteger(), progress.toInteger(), userId };
}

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
