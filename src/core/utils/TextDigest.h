#pragma once

#include <QString>

namespace moxsdk {

// MD5 of the text's UTF-8 bytes as 32 upper-case hexadecimal digits. The
// request signature and the device identity are written in this form.
QString md5(const QString& text);

} // namespace moxsdk
