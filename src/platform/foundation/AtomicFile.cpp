/*
 * Writes a whole file through QSaveFile: a failed open, permission change or short write cancels
 * it, so only commit can replace the target.
 */
#include "ReaderMoxSDK/platform/foundation/AtomicFile.h"

#include <QSaveFile>

namespace moxsdk {

bool AtomicFile::write(const QString& path, const QByteArray& bytes, std::optional<QFileDevice::Permissions> permissions)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if ((permissions && !file.setPermissions(*permissions)) || file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace moxsdk
