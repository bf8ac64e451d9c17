#include "ArchiveBook.h"

#include "SdkPaths.h"

#include "foundation/Log.h"
#include "user/UserManager.h"

#include <QDir>

void ArchiveBook::removeBook(qint64 bookId)
{
    QDir folder(SdkPaths::bookFolder(UserManager::shared().currentUserId(), bookId));
    if (folder.path().isEmpty() || !folder.exists())
        return;
    if (!folder.removeRecursively())
        MOX_PRINT(QStringLiteral("could not remove the folder of book ") + QString::number(bookId));
}
