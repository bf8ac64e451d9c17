/*
 * Resolves the kit's data and cache folders, creating each one on every call. Joins relative paths
 * under a root only when every segment stays inside it.
 */
#include "ReaderMoxSDK/platform/foundation/FileSystemPaths.h"

#include <QDir>
#include <QStandardPaths>

namespace moxsdk {

namespace {

QString homeOverride()
{
    return qEnvironmentVariable("MOXSDK_HOME");
}

QString ensured(const QString& path)
{
    // Creates the folder and any missing parents; the path is returned whether or not that
    // succeeded.
    QDir().mkpath(path);
    return path;
}

// A folder of the kit's data area: under MOXSDK_HOME when set, else in the
// XDG data folder.
QString dataFolder(const QString& name)
{
    const QString home = homeOverride();
    const QString root = home.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) : home;
    return ensured(root + QLatin1Char('/') + name);
}

} // namespace

QString FileSystemPaths::documents()
{
    return dataFolder(QStringLiteral("Documents"));
}

QString FileSystemPaths::library()
{
    return dataFolder(QStringLiteral("Library"));
}

QString FileSystemPaths::caches()
{
    const QString home = homeOverride();
    if (!home.isEmpty())
        return ensured(home + QStringLiteral("/Caches"));
    // Without MOXSDK_HOME, the XDG cache location itself is used, with no Caches subfolder.
    return ensured(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
}

QString FileSystemPaths::childPath(const QString& root, const QString& relative)
{
    // Example: "a/../b", "a//b" and "a/" are refused, since each holds a ".." or an empty segment.
    if (root.isEmpty() || relative.isEmpty() || relative.startsWith(QLatin1Char('/')))
        return {};
    const QStringList segments = relative.split(QLatin1Char('/'));
    for (const QString& segment : segments) {
        if (segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String("..")
            || segment.contains(QLatin1Char('\\')) || segment.contains(QChar(0)))
            return {};
    }
    QString base = root;
    // Trailing slashes are dropped, so "/data/" with "a/b" gives "/data/a/b"; a root of just "/"
    // is kept as it is.
    while (base.size() > 1 && base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QLatin1Char('/') + relative;
}

} // namespace moxsdk
