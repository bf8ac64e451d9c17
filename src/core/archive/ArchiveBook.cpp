#include "ArchiveBook.h"

#include "SdkPaths.h"

#include "foundation/FileSystemPaths.h"
#include "foundation/KeyedArchiver.h"
#include "foundation/Log.h"
#include "user/UserManager.h"

#include <QDir>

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
    if (path.isEmpty()) {
        MOX_PRINT(QStringLiteral("no archive file named for book ") + QString::number(m_bookId));
        return;
    }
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
    if (!root || root->metaType() != QMetaType::fromType<QVariantMap>())
        return std::nullopt;
    return root->toMap();
}

void ArchiveBook::removeBook(qint64 bookId)
{
    const QString path = currentBookFolder(bookId);
    QDir folder(path);
    if (path.isEmpty() || !folder.exists())
        return;
    if (!folder.removeRecursively())
        MOX_PRINT(QStringLiteral("could not remove the folder of book ") + QString::number(bookId));
}
