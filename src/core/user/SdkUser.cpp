/*
 * Stores the device user's login answer in the SDK's root folder and makes this object the current
 * user.
 */
#include "ReaderMoxSDK/core/user/SdkUser.h"

#include "ReaderMoxSDK/core/user/UserManager.h"

#include "ReaderMoxSDK/core/archive/SdkPaths.h"
#include "ReaderMoxSDK/platform/foundation/KeyedArchiver.h"
#include "ReaderMoxSDK/platform/foundation/Log.h"

#include <QDir>

namespace moxsdk {

void SdkUser::writeLocal(const QJsonObject& dictionary) const
{
    QDir().mkpath(SdkPaths::kSdkRootPath());
    // The user becomes current even when archiving fails, so this run uses it while a later run
    // may find no stored user.
    if (!KeyedArchiver::archiveRootObject(dictionary.toVariantMap(), SdkPaths::kSdkUserPath()))
        MOX_PRINT(QStringLiteral("could not store the device user"));
    UserManager::shared().setSdkuser(*this);
}

} // namespace moxsdk
