/*
 * Derives the device identity from a stored identifier. User defaults are tried first, then the
 * keychain entry, and a new upper-case UUID is made only when both are missing or empty. The new
 * UUID is written to both stores. The public calls return only its MD5 form.
 */
#include "ReaderMoxSDK/sdk/DeviceFlag.h"

#include "ReaderMoxSDK/platform/foundation/Keychain.h"
#include "ReaderMoxSDK/platform/foundation/UserDefaults.h"
#include "ReaderMoxSDK/core/settings/KitSettings.h"
#include "ReaderMoxSDK/core/utils/TextDigest.h"

#include <QUuid>

namespace moxsdk {

namespace {

const QString kDeviceFlagKey = QStringLiteral("device_flag");

QString storedIdentifier(UserDefaults& defaults, Keychain& keychain, const QString& kitIdentifier)
{
    // A value that is present but empty falls through to the next source.
    const std::optional<QString> fromDefaults = defaults.string(kDeviceFlagKey);
    if (fromDefaults && !fromDefaults->isEmpty())
        return *fromDefaults;
    // The kit identifier is passed as both keychain arguments.
    const std::optional<QString> fromKeychain = keychain.password(kitIdentifier, kitIdentifier);
    if (fromKeychain && !fromKeychain->isEmpty())
        return *fromKeychain;

    // Written to both stores, so a later call finds it even if one store has lost it.
    const QString identifier = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    defaults.setString(kDeviceFlagKey, identifier);
    keychain.setPassword(kitIdentifier, kitIdentifier, identifier);
    return identifier;
}

} // namespace

QString deviceFlag()
{
    // Uses the process-wide stores; the other overload takes any pair.
    return deviceFlag(UserDefaults::standard(), Keychain::defaultKeychain(), KitSettings::kitIdentifier());
}

QString deviceFlag(UserDefaults& defaults, Keychain& keychain, const QString& kitIdentifier)
{
    return md5(storedIdentifier(defaults, keychain, kitIdentifier));
}

} // namespace moxsdk
