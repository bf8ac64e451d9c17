#include "UserManager.h"

#include "archive/SdkPaths.h"
#include "foundation/KeyedArchiver.h"

UserManager::UserManager()
    : m_sdkuser(readStoredUser())
{
}

UserManager& UserManager::shared()
{
    static UserManager manager;
    return manager;
}

std::optional<SdkUser> UserManager::readStoredUser()
{
    const std::optional<QVariant> stored = KeyedArchiver::unarchiveObject(SdkPaths::kSdkUserPath());
    if (!stored || stored->metaType() != QMetaType::fromType<QVariantMap>() || stored->toMap().isEmpty())
        return std::nullopt;
    return SdkUser::fromJson(QJsonObject::fromVariantMap(stored->toMap()));
}
