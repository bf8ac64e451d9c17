/*
 * Keeps the reader's advertisement settings in the standard user defaults. update() fetches the
 * service configuration and stores its "read" object. The integer accessors read numbers back from
 * that stored map with strict whole-number checks, while the interval seconds and the period date
 * live under keys of their own beside it. track() reports an advertisement display through the
 * shared analytics client.
 */
#include "ReaderMoxSDK/core/ads/ReadAdConfig.h"

#include "ReaderMoxSDK/core/analytics/AnalyticsClient.h"
#include "ReaderMoxSDK/core/network/NetWorkManger.h"
#include "ReaderMoxSDK/core/network/SdkCredentials.h"
#include "ReaderMoxSDK/core/network/requests/NormalRequest.h"

#include "ReaderMoxSDK/platform/foundation/UserDefaults.h"

#include <QJsonObject>

#include <cmath>
#include <limits>

namespace moxsdk {

const QString ReadAdConfig::kStorageKey = QStringLiteral("ReaderMoxSDK_ReadAdConfigKey");
const QString ReadAdConfig::kReadIntervalSecondKey = QStringLiteral("ReaderMoxSDK_ReadIntervalDelaySecondIKey");
const QString ReadAdConfig::kPeriodPreviousDateKey = QStringLiteral("ReaderMoxSDK_ReadPeriodPreviousDateKey");

void ReadAdConfig::update()
{
    NetWorkManger::request(NormalRequest(QStringLiteral("/lisToRead/sdk/{partnerId}/config/{timestamp}")), nullptr,
        false, [](const ResponData& answer) {
            // No path through this callback removes the stored document; it is only ever replaced.
            if (answer.result() != ResponResult::success || !answer.data || !answer.data->isObject())
                return;
            const QJsonValue read = answer.data->toObject().value(QLatin1String("read"));
            if (read.isObject())
                UserDefaults::standard().setDictionary(kStorageKey, read.toObject().toVariantMap());
        });
}

std::optional<QVariantMap> ReadAdConfig::read()
{
    return UserDefaults::standard().dictionary(kStorageKey);
}

std::optional<qint64> ReadAdConfig::integer(const QString& key)
{
    const std::optional<QVariantMap> document = read();
    if (!document)
        return std::nullopt;
    const QVariant value = document->value(key);
    // Bool counts as an integer (true gives 1, false 0); strings are not parsed and give none.
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return value.toLongLong();
    case QMetaType::Float:
    case QMetaType::Double: {
        // A whole number within 64 bits counts; a fraction is no integer and
        // is never rounded, a number beyond the range never wraps.
        const double number = value.toDouble();
        // 2^63 is exact as a double; anything at or above it would overflow the conversion, while
        // -2^63 itself fits. For example, 30.0 gives 30, while 30.5, infinity and NaN give none.
        constexpr double limit = 9223372036854775808.0; // 2^63
        if (!std::isfinite(number) || std::trunc(number) != number || number >= limit || number < -limit)
            return std::nullopt;
        return qint64(number);
    }
    default:
        return std::nullopt;
    }
}

qint64 ReadAdConfig::period()
{
    return integer(QStringLiteral("period")).value_or(0);
}

qint64 ReadAdConfig::initialDelay()
{
    return integer(QStringLiteral("initialDelay")).value_or(0);
}

qint64 ReadAdConfig::readIntervalNum()
{
    const std::optional<qint64> stored = integer(QStringLiteral("readIntervalNum"));
    if (!stored)
        return 2;
    // A stored 3 gives 2; the minimum is returned unchanged because subtracting 1 from it would
    // overflow.
    return *stored == std::numeric_limits<qint64>::min() ? *stored : *stored - 1;
}

qint64 ReadAdConfig::readIntervalSecond()
{
    // Under its own key, outside the "read" document, so update() never resets it.
    return UserDefaults::standard().integer(kReadIntervalSecondKey).value_or(0);
}

void ReadAdConfig::setReadIntervalSecond(qint64 seconds)
{
    UserDefaults::standard().setInteger(kReadIntervalSecondKey, seconds);
}

std::optional<QDateTime> ReadAdConfig::periodPreviousDate()
{
    const std::optional<qint64> msecs = UserDefaults::standard().integer(kPeriodPreviousDateKey);
    // Stored as milliseconds since the epoch and read back as local time.
    return msecs ? std::optional<QDateTime>(QDateTime::fromMSecsSinceEpoch(*msecs)) : std::nullopt;
}

void ReadAdConfig::updatePeriodPreviousDate(const std::optional<QDateTime>& date)
{
    // None removes the key, so periodPreviousDate() then reports none.
    if (date)
        UserDefaults::standard().setInteger(kPeriodPreviousDateKey, date->toMSecsSinceEpoch());
    else
        UserDefaults::standard().removeObject(kPeriodPreviousDateKey);
}

void ReadAdConfig::track(const QString& position)
{
    AnalyticsClient* client = AnalyticsClient::sharedInstance();
    if (!client)
        return;
    // The channel is the SDK app id, or an empty string when none is set.
    client->track(QStringLiteral("ad_show"),
        { { QStringLiteral("ad_position"), position },
            { QStringLiteral("ad_channel"), SdkCredentials::shared().appid().value_or(QString()) } });
}

} // namespace moxsdk
