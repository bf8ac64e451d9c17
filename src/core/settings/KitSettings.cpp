/*
 * Reads the kit's deployment settings from the Info.json bundle compiled into the resources. Each
 * call looks up the setting afresh on a bundle that is built only once.
 */
#include "ReaderMoxSDK/core/settings/KitSettings.h"

namespace moxsdk {

const Bundle& KitSettings::kitBundle()
{
    // A function-local static, so the info file is parsed on the first call only, and every later
    // call shares it.
    static const Bundle bundle = Bundle::fromInfoFile(QStringLiteral(":/ReaderMoxSDK/Info.json"));
    return bundle;
}

QString KitSettings::serviceBaseAddress()
{
    QString address = kitBundle().setting(QStringLiteral("MoxServiceBaseURL"), "MOXSDK_SERVICE_URL");
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}

QString KitSettings::signingConstant()
{
    return kitBundle().setting(QStringLiteral("MoxSigningConstant"), "MOXSDK_SIGNING_CONSTANT");
}

QString KitSettings::collectorAddress()
{
    return kitBundle().setting(QStringLiteral("MoxCollectorURL"), "MOXSDK_COLLECTOR_URL");
}

QString KitSettings::kitIdentifier()
{
    return kitBundle().bundleIdentifier();
}

} // namespace moxsdk
