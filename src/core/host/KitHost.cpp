#include "ReaderMoxSDK/core/host/KitHost.h"

namespace moxsdk {

KitHost& KitHost::shared()
{
    // Never destroyed: made after the facade (a static as well), it would
    // otherwise go first, before the facade clears its entries on the way
    // out; screens torn down after both still read it safely.
    static KitHost* const host = new KitHost;
    return *host;
}

} // namespace moxsdk
