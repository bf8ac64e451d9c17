/*
 * Builds every kit path from kSdkRootPath, computed again on each call rather than cached.
 */
#include "ReaderMoxSDK/core/archive/SdkPaths.h"

#include "ReaderMoxSDK/platform/foundation/FileSystemPaths.h"

namespace moxsdk {

QString SdkPaths::kSdkRootPath()
{
    return FileSystemPaths::childPath(FileSystemPaths::documents(), QStringLiteral("MoxSdk"));
}

QString SdkPaths::kSdkUserPath()
{
    return FileSystemPaths::childPath(kSdkRootPath(), QStringLiteral("sdkuser"));
}

QString SdkPaths::kSearchHistoriesPath()
{
    return FileSystemPaths::childPath(kSdkRootPath(), QStringLiteral("SDKSearchhistories.plist"));
}

QString SdkPaths::kCategory()
{
    return FileSystemPaths::childPath(kSdkRootPath(), QStringLiteral("category"));
}

QString SdkPaths::bookFolder(qint64 userId, qint64 bookId)
{
    // The user and book ids are joined with a slash into one child part: user 7 and book 42 give
    // "<root>/7/42".
    return FileSystemPaths::childPath(kSdkRootPath(), QString::number(userId) + QLatin1Char('/') + QString::number(bookId));
}

} // namespace moxsdk
