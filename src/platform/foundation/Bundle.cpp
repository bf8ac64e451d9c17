/*
 * Holds an optional information dictionary, loaded from a JSON file or set by the host, and
 * answers text lookups and settings that the environment can override.
 */
#include "ReaderMoxSDK/platform/foundation/Bundle.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace moxsdk {

Bundle Bundle::fromInfoFile(const QString& path)
{
    Bundle bundle;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return bundle;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    // A file that is not a JSON object, such as an array, leaves the dictionary absent.
    if (document.isObject())
        bundle.m_info = document.object().toVariantMap();
    return bundle;
}

Bundle& Bundle::main()
{
    static Bundle bundle;
    return bundle;
}

std::optional<QString> Bundle::text(const QString& key) const
{
    if (!m_info)
        return std::nullopt;
    const auto it = m_info->constFind(key);
    if (it == m_info->constEnd() || it->typeId() != QMetaType::QString)
        return std::nullopt;
    return it->toString();
}

QString Bundle::setting(const QString& key, const char* environmentVariable) const
{
    // An empty variable counts as unset, so the bundle's value is used.
    const QString fromEnvironment = qEnvironmentVariable(environmentVariable);
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return text(key).value_or(QString());
}

} // namespace moxsdk
