#include "SDKImageLoader.h"

#include "ui/ResourceImages.h"

QPixmap SDKImageLoader::image(const QString& name)
{
    return ResourceImages::named(QStringLiteral(":/ReaderMoxSDK/images"), name);
}
