/*
 * Strips namespaces from a meta-object's class name, so "moxsdk::ui::ReaderCell" gives
 * "ReaderCell".
 */
#include "ReaderMoxSDK/platform/foundation/ClassNameProtocol.h"

namespace moxsdk {

QString ClassNameProtocol::className(const QMetaObject& meta)
{
    const QString name = QString::fromLatin1(meta.className());
    const qsizetype separator = name.lastIndexOf(QStringLiteral("::"));
    return separator < 0 ? name : name.mid(separator + 2);
}

} // namespace moxsdk
