/*
 * Opens a file read-only and parses all of its bytes as one JSON document, keeping only its
 * top-level object.
 */
#include "JsonFile.h"

#include <QFile>
#include <QJsonDocument>

namespace moxsdk {

QJsonObject JsonFile::readObject(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace moxsdk
