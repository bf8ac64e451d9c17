#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace moxsdk {

// The table that names the kit's screens for the host's lifecycle reports:
// built once, never changed. The facade shows it to the host as pageMap.
namespace PageMap {

// 16 entries with "calssName", "type" and "title", in a fixed order.
const QList<QVariantMap>& entries();
// The first entry one of whose values is the class name.
std::optional<QVariantMap> entry(const QString& className);

} // namespace PageMap

} // namespace moxsdk
