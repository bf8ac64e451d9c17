#include "SdkCredentials.h"

SdkCredentials& SdkCredentials::shared()
{
    static SdkCredentials credentials;
    return credentials;
}
