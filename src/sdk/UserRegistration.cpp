/*
 * Builds a registration document from the device's values and an appid, sends it as compact JSON
 * with RequestUserLogin, and stores a usable answer as the device user through SdkUser. Asks made
 * while an identical registration is still on its way do not send again. Instead they add their
 * callback to that registration, which sits in a function-local static slot. When the answer
 * comes, the slot is cleared if it still holds that registration, the data is stored once, and
 * every waiting callback gets the same answer and stored flag.
 */
#include "ReaderMoxSDK/sdk/UserRegistration.h"

#include "ReaderMoxSDK/sdk/DeviceFlag.h"

#include "ReaderMoxSDK/platform/foundation/Bundle.h"
#include "ReaderMoxSDK/core/network/NetWorkManger.h"
#include "ReaderMoxSDK/core/network/SdkCredentials.h"
#include "ReaderMoxSDK/core/network/requests/RequestUserLogin.h"
#include "ReaderMoxSDK/core/user/SdkUser.h"

#include <QJsonDocument>
#include <QList>
#include <QSysInfo>

namespace moxsdk {

namespace {

// One registration on its way: what it was sent with, and every ask waiting
// for its answer. Main thread only.
struct Registration {
    // The compact JSON text that was sent; a new ask joins only if its own text is equal character
    // for character.
    QString body;
    // The credentials as they were when this registration was sent, compared with the current ones
    // so that changed credentials start a registration of their own.
    std::optional<QString> appid;
    std::optional<QString> secret;
    // Callbacks of every ask that sent or joined this registration, called in the order they were
    // added; asks without a callback add nothing, so the list may be empty.
    QList<std::function<void(const ResponData& answer, bool stored)>> waiting;
};

// The latest registration still on its way, which later asks join.
std::shared_ptr<Registration>& registrationOnItsWay()
{
    // Null when nothing is on its way; it is set when a registration is sent and reset by that
    // registration's answer.
    static std::shared_ptr<Registration> registration;
    return registration;
}

} // namespace

QJsonObject UserRegistration::registrationDocument(const QString& appid)
{
    // One empty string serves every field the document always sends blank, and is the appVersion
    // when the bundle has no short version text.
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
    // An absent "data", or one that is a number, string or array, is refused before any parsing.
    if (!data || !data->isObject())
        return false;
    const QJsonObject dictionary = data->toObject();
    const SdkUser user = SdkUser::fromJson(dictionary);
    // A missing or non-positive userId marks the answer unusable, so nothing is written.
    if (user.userId <= 0)
        return false;
    // The raw dictionary is written along with the parsed user, so fields SdkUser does not model
    // are kept too.
    user.writeLocal(dictionary);
    return true;
}

void UserRegistration::registerUser(
    const QString& appid, std::function<void(const ResponData& answer, bool stored)> finished)
{
    // The body is built first because it is both what is sent and the key that decides whether
    // this ask joins one on its way.
    const QString body = QString::fromUtf8(QJsonDocument(registrationDocument(appid)).toJson(QJsonDocument::Compact));
    const SdkCredentials& credentials = SdkCredentials::shared();
    std::shared_ptr<Registration>& onItsWay = registrationOnItsWay();
    // The same registration already on its way answers this ask too; other
    // credentials need a registration of their own.
    const bool joins = onItsWay && onItsWay->body == body && onItsWay->appid == credentials.appid()
        && onItsWay->secret == credentials.secret();
    // Replacing the slot drops only the slot's reference; the earlier registration lives on in its
    // own answer closure and still answers its waiting asks.
    if (!joins)
        onItsWay = std::make_shared<Registration>(Registration { body, credentials.appid(), credentials.secret(), {} });
    if (finished)
        onItsWay->waiting.append(std::move(finished));
    if (joins)
        return;
    // Without credentials the answer comes before request() returns.
    NetWorkManger::request(RequestUserLogin(body), nullptr, false, [registration = onItsWay](const ResponData& answer) {
        // A newer registration with other credentials may have taken the slot; resetting it
        // unconditionally would drop that one, and its later asks would send a duplicate.
        if (registrationOnItsWay() == registration)
            registrationOnItsWay().reset();
        // The slot is cleared before the callbacks run, so a callback that registers again sends
        // anew instead of joining this finished registration and changing the list being walked.
        const bool stored = storeAnswerData(answer.data);
        for (const auto& waiting : registration->waiting)
            waiting(answer, stored);
    });
}

} // namespace moxsdk
