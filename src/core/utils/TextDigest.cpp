/*
 * Hashes the text's UTF-8 bytes with MD5 and upper-cases the hex, so equal texts always give the
 * same 32 digits.
 */
#include "ReaderMoxSDK/core/utils/TextDigest.h"

#include <QCryptographicHash>

namespace moxsdk {

QString md5(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

} // namespace moxsdk
