/*
 * Holds the one process-wide credentials object, created on first use.
 */
#include "ReaderMoxSDK/core/network/SdkCredentials.h"

namespace moxsdk {

SdkCredentials& SdkCredentials::shared()
{
    static SdkCredentials credentials;
    return credentials;
}

} // namespace moxsdk
