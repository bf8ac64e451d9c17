#pragma once

#include "ReaderMoxSDK/core/network/ResponDataStatus.h"
#include "ReaderMoxSDK/core/network/ResponResult.h"
#include "ReaderMoxSDK/core/network/TransportResponse.h"

#include <QJsonObject>
#include <QJsonValue>

namespace moxsdk {

// The envelope every request callback receives.
class ResponData {
public:
    // The blank envelope of a request that was never made.
    ResponData() = default;
    explicit ResponData(TransportResponse respon);
    static ResponData defaultResponse() { return ResponData(); }

    // "code" and "msg" of the answer object.
    std::optional<ResponDataStatus> status;
    // The answer object's "data" member, JSON kept as received.
    std::optional<QJsonValue> data;
    // The whole answer object.
    std::optional<QJsonObject> json;

    ResponResult result() const;

    std::optional<QString> URLString() const;
    std::optional<QString> httpMethod() const;
    std::optional<double> timeSpent() const;
    std::optional<int> httpCode() const;
    std::optional<TransportFailure> error() const;

private:
    void parseData(const std::optional<QJsonValue>& responseData);

    std::optional<TransportResponse> m_transportRespon;
};

} // namespace moxsdk
