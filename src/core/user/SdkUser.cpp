#include "SdkUser.h"

#include "UserManager.h"

#include "archive/SdkPaths.h"
#include "foundation/KeyedArchiver.h"
#include "foundation/Log.h"

#include <QDir>

void SdkUser::writeLocal(const QJsonObject& dictionary) const
{
    QDir().mkpath(SdkPaths::kSdkRootPath());
    if (!KeyedArchiver::archiveRootObject(dictionary.toVariantMap(), SdkPaths::kSdkUserPath()))
        MOX_PRINT(QStringLiteral("could not store the device user"));
    UserManager::shared().setSdkuser(*this);
}
