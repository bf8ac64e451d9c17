#include "UserRegistration.h"

#include "DeviceFlag.h"

#include "foundation/Bundle.h"
#include "network/NetWorkManger.h"
#include "network/requests/RequestUserLogin.h"
#include "user/SdkUser.h"

#include <QJsonDocument>
#include <QSysInfo>

QJsonObject UserRegistration::registrationDocument(const QString& appid)
{
    const QString empty;
    return {
        { QStringLiteral("deviceFlag"), deviceFlag() },
        { QStringLiteral("platform"), QStringLiteral("3") },
        { QStringLiteral("ip"), empty },
        { QStringLiteral("deviceName"), QSysInfo::productType() },
        { QStringLiteral("osVersion"), QSysInfo::productVersion() },
        { QStringLiteral("appVersion"), Bundle::main().text(QStringLiteral("CFBundleShortVersionString")).value_or(empty) },
        { QStringLiteral("channel"), appid },
        { QStringLiteral("merchant"), appid },
        { QStringLiteral("clientPort"), empty },
        { QStringLiteral("mac"), empty },
        { QStringLiteral("hardwareFeature"), empty },
        { QStringLiteral("longitude"), empty },
        { QStringLiteral("latitude"), empty },
        { QStringLiteral("district"), empty },
        { QStringLiteral("imsi"), empty },
        { QStringLiteral("imei"), empty },
        { QStringLiteral("app"), QStringLiteral("6") },
        { QStringLiteral("subApp"), QStringLiteral("0") },
    };
}

bool UserRegistration::storeAnswerData(const std::optional<QJsonValue>& data)
{
    if (!data || !data->isObject())
        return false;
    const QJsonObject dictionary = data->toObject();
    const SdkUser user = SdkUser::fromJson(dictionary);
    if (user.userId <= 0)
        return false;
    user.writeLocal(dictionary);
    return true;
}

void UserRegistration::registerUser(const QString& appid, std::function<void(bool stored)> finished)
{
    const QString body = QString::fromUtf8(QJsonDocument(registrationDocument(appid)).toJson(QJsonDocument::Compact));
    NetWorkManger::request(RequestUserLogin(body), nullptr, false, [finished](const ResponData& answer) {
        const bool stored = storeAnswerData(answer.data);
        if (finished)
            finished(stored);
    });
}
