#pragma once

#include <QString>

namespace moxsdk {

class Keychain;
class UserDefaults;

// The device identity sent at registration: the MD5 form (32 upper-case
// hexadecimal digits) of an identifier kept in user defaults ("device_flag")
// and in the keychain, made once as a new UUID. The raw identifier never
// leaves the device. A stored identifier that is empty or not text counts as
// missing, so such devices do not all share one identity.
QString deviceFlag();
QString deviceFlag(UserDefaults& defaults, Keychain& keychain, const QString& kitIdentifier);

} // namespace moxsdk
