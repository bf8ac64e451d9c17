/*
 * Answers whether the connection is cellular, from a replaceable reader when one is set, else from
 * Qt's network information.
 */
#include "ReaderMoxSDK/platform/foundation/NetworkReachability.h"

#include <QNetworkInformation>

namespace moxsdk {

namespace {

NetworkReachability::Reader& replacement()
{
    static NetworkReachability::Reader reader;
    return reader;
}

} // namespace

bool NetworkReachability::isCellular()
{
    const Reader& reader = replacement();
    return reader ? reader() : systemIsCellular();
}

void NetworkReachability::setReader(Reader reader)
{
    replacement() = std::move(reader);
}

bool NetworkReachability::systemIsCellular()
{
    // The backend is loaded once, on the first system reading; a failed load stays failed.
    static const bool loaded = QNetworkInformation::loadDefaultBackend();
    const QNetworkInformation* information = loaded ? QNetworkInformation::instance() : nullptr;
    // Unknown or disconnected reachability counts as not cellular, whatever the medium says.
    if (!information || information->reachability() == QNetworkInformation::Reachability::Unknown
        || information->reachability() == QNetworkInformation::Reachability::Disconnected)
        return false;
    return information->transportMedium() == QNetworkInformation::TransportMedium::Cellular;
}

} // namespace moxsdk
