#include "ReadAdConfig.h"

#include "analytics/AnalyticsClient.h"
#include "network/NetWorkManger.h"
#include "network/SdkCredentials.h"
#include "network/requests/NormalRequest.h"

#include "foundation/UserDefaults.h"

#include <QJsonObject>

const QString ReadAdConfig::kStorageKey = QStringLiteral("ReaderMoxSDK_ReadAdConfigKey");

void ReadAdConfig::update()
{
    NetWorkManger::request(NormalRequest(QStringLiteral("/lisToRead/sdk/{partnerId}/config/{timestamp}")), nullptr,
        false, [](const ResponData& answer) {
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

qint64 ReadAdConfig::period()
{
    const std::optional<QVariantMap> document = read();
    if (!document)
        return 0;
    const QVariant value = document->value(QStringLiteral("period"));
    bool isNumber = false;
    const qint64 period = value.toLongLong(&isNumber);
    return isNumber && value.typeId() != QMetaType::QString ? period : 0;
}

void ReadAdConfig::track(const QString& position)
{
    AnalyticsClient* client = AnalyticsClient::sharedInstance();
    if (!client)
        return;
    client->track(QStringLiteral("ad_show"),
        { { QStringLiteral("ad_position"), position },
            { QStringLiteral("ad_channel"), SdkCredentials::shared().appid().value_or(QString()) } });
}
