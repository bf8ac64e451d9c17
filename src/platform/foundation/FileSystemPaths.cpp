#include "FileSystemPaths.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString homeOverride()
{
    return qEnvironmentVariable("MOXSDK_HOME");
}

QString ensured(const QString& path)
{
    QDir().mkpath(path);
    return path;
}

} // namespace

QString FileSystemPaths::documents()
{
    const QString home = homeOverride();
    if (!home.isEmpty())
        return ensured(home + QStringLiteral("/Documents"));
    return ensured(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/Documents"));
}

QString FileSystemPaths::caches()
{
    const QString home = homeOverride();
    if (!home.isEmpty())
        return ensured(home + QStringLiteral("/Caches"));
    return ensured(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
}

QString FileSystemPaths::childPath(const QString& root, const QString& relative)
{
    if (root.isEmpty() || relative.isEmpty() || relative.startsWith(QLatin1Char('/')))
        return {};
    const QStringList segments = relative.split(QLatin1Char('/'));
    for (const QString& segment : segments) {
        if (segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String("..")
            || segment.contains(QLatin1Char('\\')) || segment.contains(QChar(0)))
            return {};
    }
    QString base = root;
    while (base.size() > 1 && base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QLatin1Char('/') + relative;
}
