/*
 * Gives descriptors the kit settings' service address as their default host, and a helper turning
 * JSON text into a body variant, invalid when the text does not parse.
 */
#include "ReaderMoxSDK/core/network/RequestProtocol.h"

#include "ReaderMoxSDK/core/settings/KitSettings.h"

#include <QJsonDocument>

namespace moxsdk {

QString RequestProtocol::host() const
{
    return KitSettings::serviceBaseAddress();
}

QVariant RequestProtocol::bodyFromJsonText(const QString& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (document.isNull())
        return {};
    return document.toVariant();
}

} // namespace moxsdk
