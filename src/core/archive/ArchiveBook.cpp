/*
 * Resolves an archive file inside the current user's book folder, writes a model's dictionary
 * there, reads it back and deletes book folders. Writing and reading share filePath, so the file
 * name set by setChapterId or by the model type decides which file both touch.
 */
#include "ReaderMoxSDK/core/archive/ArchiveBook.h"

#include "ReaderMoxSDK/core/archive/SdkPaths.h"

#include "ReaderMoxSDK/platform/foundation/FileSystemPaths.h"
#include "ReaderMoxSDK/platform/foundation/KeyedArchiver.h"
#include "ReaderMoxSDK/platform/foundation/Log.h"
#include "ReaderMoxSDK/core/user/UserManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace moxsdk {

namespace {

QString currentBookFolder(qint64 bookId)
{
    return SdkPaths::bookFolder(UserManager::shared().currentUserId(), bookId);
}

} // namespace

ArchiveBook::ArchiveBook(qint64 bookId, QString bookName)
    : m_bookId(bookId)
    , m_bookName(std::move(bookName))
{
}

QString ArchiveBook::filePath() const
{
    return FileSystemPaths::childPath(currentBookFolder(m_bookId), m_chapterId);
}

void ArchiveBook::writeDictionary(const QVariantMap& dictionary) const
{
    const QString path = filePath();
    // An empty path stops the write before any folder is created.
    if (path.isEmpty()) {
        MOX_PRINT(QStringLiteral("no archive file named for book ") + QString::number(m_bookId));
        return;
    }
    // The folder is made on every write, since a removed book or a new user starts without one.
    if (!QDir().mkpath(currentBookFolder(m_bookId))) {
        MOX_PRINT(QStringLiteral("could not create the folder of book ") + QString::number(m_bookId));
        return;
    }
    if (!KeyedArchiver::archiveRootObject(dictionary, path))
        MOX_PRINT(QStringLiteral("could not write an archive of book ") + QString::number(m_bookId));
}

std::optional<QVariantMap> ArchiveBook::readDictionary() const
{
    const QString path = filePath();
    if (path.isEmpty())
        return std::nullopt;
    const std::optional<QVariant> root = KeyedArchiver::unarchiveObject(path);
    // Anything but a dictionary at the root counts as no archive, as does a missing or unreadable
    // file.
    if (!root || root->metaType() != QMetaType::fromType<QVariantMap>())
        return std::nullopt;
    return root->toMap();
}

void ArchiveBook::removeBook(qint64 bookId)
{
    // Only the user who is current at call time loses the folder; other users' copies of the book
    // stay.
    removeUsersBook(UserManager::shared().currentUserId(), bookId);
}

void ArchiveBook::removeUsersBook(qint64 userId, qint64 bookId)
{
    const QString path = SdkPaths::bookFolder(userId, bookId);
    const QFileInfo found(path);
    if (path.isEmpty() || !found.exists())
        return;
    // A stray file in the folder's place would block every later archive of the book.
    const bool removed = found.isDir() ? QDir(path).removeRecursively() : QFile::remove(path);
    if (!removed)
        MOX_PRINT(QStringLiteral("could not remove the folder of book ") + QString::number(bookId));
}

} // namespace moxsdk
