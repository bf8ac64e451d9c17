#pragma once

#include "ReaderMoxSDK/platform/foundation/Bundle.h"

namespace moxsdk {

// The kit's bundle and the deployment settings it carries. Each setting can be
// overridden through the environment (tests and the demo point the kit at the
// local content service this way).
namespace KitSettings {

// The kit's own bundle: version texts, reverse-domain identifier, settings.
const Bundle& kitBundle();

// Scheme and host of the content service, without a trailing slash
// (MOXSDK_SERVICE_URL).
QString serviceBaseAddress();
// The signing constant agreed with the content service (MOXSDK_SIGNING_CONSTANT).
// A secret: never log or show it.
QString signingConstant();
// Address the usage-analytics client posts its events to (MOXSDK_COLLECTOR_URL).
QString collectorAddress();
// The kit's reverse-domain identifier.
QString kitIdentifier();

} // namespace KitSettings

} // namespace moxsdk
