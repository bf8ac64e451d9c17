#pragma once

#include <QJsonObject>
#include <QString>

namespace moxsdk {

namespace JsonFile {

// The JSON object in a file; empty when the file is missing, unreadable or
// holds something else.
QJsonObject readObject(const QString& path);

} // namespace JsonFile

} // namespace moxsdk
