/*
 * Keeps the one registered host in a function-local static; setShared(nullptr) clears it.
 */
#include "ReaderMoxSDK/core/host/SdkHost.h"

namespace moxsdk {

namespace {

SdkHost*& sharedHost()
{
    static SdkHost* host = nullptr;
    return host;
}

} // namespace

SdkHost* SdkHost::shared()
{
    return sharedHost();
}

void SdkHost::setShared(SdkHost* host)
{
    sharedHost() = host;
}

} // namespace moxsdk
