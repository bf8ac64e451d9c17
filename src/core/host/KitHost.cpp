#include "KitHost.h"

KitHost& KitHost::shared()
{
    static KitHost host;
    return host;
}
