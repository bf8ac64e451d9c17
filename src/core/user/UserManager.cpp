/*
 * Keeps one process-wide user that is loaded from the archived file when shared() first builds the
 * manager. readStoredUser() turns that archive into an SdkUser, or into nothing when it can't.
 */
#include "ReaderMoxSDK/core/user/UserManager.h"

#include "ReaderMoxSDK/core/archive/SdkPaths.h"
#include "ReaderMoxSDK/platform/foundation/KeyedArchiver.h"

namespace moxsdk {

UserManager::UserManager()
    : m_sdkuser(readStoredUser())
{
}

UserManager& UserManager::shared()
{
    // A function-local static is built on the first call only, so the stored file is read then and
    // not again; after that the user changes only through setSdkuser.
    static UserManager manager;
    return manager;
}

std::optional<SdkUser> UserManager::readStoredUser()
{
    const std::optional<QVariant> stored = KeyedArchiver::unarchiveObject(SdkPaths::kSdkUserPath());
    // Only a non-empty map is decoded. A missing file, any other archived type or an empty map all
    // give no user rather than an SdkUser built from nothing.
    if (!stored || stored->metaType() != QMetaType::fromType<QVariantMap>() || stored->toMap().isEmpty())
        return std::nullopt;
    return SdkUser::fromJson(QJsonObject::fromVariantMap(stored->toMap()));
}

} // namespace moxsdk
