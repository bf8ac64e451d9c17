/*
 * Wraps a TransportResponse, pulling the status, the whole JSON object and its "data" member out
 * of the decoded value at construction; result and the accessors read from it. Without a transport
 * response every accessor gives none and result() gives serviceFailure.
 */
#include "ReaderMoxSDK/core/network/ResponData.h"

namespace moxsdk {

ResponData::ResponData(TransportResponse respon)
    : m_transportRespon(std::move(respon))
{
    parseData(m_transportRespon->value);
}

void ResponData::parseData(const std::optional<QJsonValue>& responseData)
{
    // A missing or non-object value leaves status, json and data empty.
    if (!responseData || !responseData->isObject())
        return;
    const QJsonObject object = responseData->toObject();
    status = ResponDataStatus::fromJson(object);
    json = object;
    const auto member = object.constFind(QLatin1String("data"));
    if (member != object.constEnd())
        data = *member;
}

ResponResult ResponData::result() const
{
    // Transport failure is checked first, so a failed or cancelled transfer counts as a network
    // failure even when a body parsed.
    if (m_transportRespon && m_transportRespon->failure)
        return ResponResult::networkFailure;
    // Code 0 alone is success; any other code, or no status, is a service failure.
    if (status && status->code == 0)
        return ResponResult::success;
    return ResponResult::serviceFailure;
}

std::optional<QString> ResponData::URLString() const
{
    return m_transportRespon ? std::optional(m_transportRespon->url) : std::nullopt;
}

std::optional<QString> ResponData::httpMethod() const
{
    return m_transportRespon ? std::optional(m_transportRespon->method) : std::nullopt;
}

std::optional<double> ResponData::timeSpent() const
{
    return m_transportRespon ? std::optional(m_transportRespon->timeSpent) : std::nullopt;
}

std::optional<int> ResponData::httpCode() const
{
    return m_transportRespon ? m_transportRespon->httpCode : std::nullopt;
}

std::optional<TransportFailure> ResponData::error() const
{
    return m_transportRespon ? m_transportRespon->failure : std::nullopt;
}

} // namespace moxsdk
