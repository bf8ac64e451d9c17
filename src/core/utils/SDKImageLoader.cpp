/*
 * Forwards every image lookup to ResourceImages with the kit's fixed resource folder, so callers
 * name images without a path.
 */
#include "ReaderMoxSDK/core/utils/SDKImageLoader.h"

#include "ReaderMoxSDK/platform/ui/ResourceImages.h"

namespace moxsdk {

namespace {

// The leading colon makes this a path inside the compiled Qt resources, not a path on disk.
const QString kFolder = QStringLiteral(":/ReaderMoxSDK/images");

} // namespace

QPixmap SDKImageLoader::image(const QString& name)
{
    return ResourceImages::named(kFolder, name);
}

QPixmap SDKImageLoader::image(const QString& name, QSize size, qreal devicePixelRatio)
{
    return ResourceImages::named(kFolder, name, size, devicePixelRatio);
}

QStringList SDKImageLoader::names()
{
    return ResourceImages::names(kFolder);
}

} // namespace moxsdk
