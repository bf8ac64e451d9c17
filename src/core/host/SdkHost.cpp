#include "SdkHost.h"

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
