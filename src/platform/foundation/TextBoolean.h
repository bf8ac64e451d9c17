#pragma once

#include <QString>

namespace moxsdk {

// The platform's text-to-Boolean rule: after leading white space, an optional
// sign and any leading zeros, the text is true when the next character is
// "Y", "y", "T", "t" or a digit 1-9; anything after it is ignored.
// So "1", "true", "YES", "01" and " t" are true; "0", "false", "" and "no"
// are false.
bool textBoolValue(const QString& text);

} // namespace moxsdk
