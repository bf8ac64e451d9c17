/*
 * Tests the ReaderTavSDK facade against a local content service: how config reads its options,
 * fills the shared credentials, turns on battery monitoring, registers a device user and seeds the
 * analytics client's common properties. The Facade fixture points the kit at the service through
 * environment variables and clears the stored open time, the stored user file and the in-memory
 * user before each test. Afterwards it deletes the shared analytics client and clears the user, so
 * every test begins like a first launch. Registration answers arrive asynchronously, so tests poll
 * with waitFor and inspect the requests the service recorded.
 */
#include "ReaderMoxSDK/sdk/ReaderTavSDK.h"
#include "ReaderMoxSDK/sdk/UserRegistration.h"

#include "LocalContentService.h"
#include "WaitFor.h"
#include "ReaderMoxSDK/core/analytics/AnalyticsClient.h"
#include "ReaderMoxSDK/core/archive/SdkPaths.h"
#include "ReaderMoxSDK/platform/foundation/Battery.h"
#include "ReaderMoxSDK/platform/foundation/UserDefaults.h"
#include "ReaderMoxSDK/core/network/SdkCredentials.h"
#include "ReaderMoxSDK/core/screens/BaseViewController.h"
#include "ReaderMoxSDK/core/settings/KitSettings.h"
#include "ReaderMoxSDK/core/user/UserManager.h"

#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace moxsdk {

namespace {

// The appid doubles as the registration body's "channel" and "merchant", and appears in the login
// path "/union/mox-demo/user/login" that the delay test targets.
const QString kAppid = QStringLiteral("mox-demo");
const QString kSecret = QStringLiteral("demo-secret");

} // namespace

// A kit pointed at the local content service, with no device user and no
// previous start.
class Facade : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every later step talks to this service, so the test stops at once if it is not running.
        ASSERT_TRUE(m_service.isRunning());
        // Tests count recorded login requests from one and set their own faults, so the service is
        // reset before each test.
        m_service.reset();
        // Both variables are set before any config call so the kit's requests and its analytics
        // events go to the local service; the collector sits under "/collect" on the same base
        // address.
        qputenv("MOXSDK_SERVICE_URL", m_service.baseUrl().toUtf8());
        qputenv("MOXSDK_COLLECTOR_URL", (m_service.baseUrl() + QStringLiteral("/collect")).toUtf8());
        // Without a stored open time the first config looks like a first start, which the
        // analytics test checks through an empty "last_open_time" property.
        UserDefaults::standard().removeObject(QStringLiteral("last_open_time"));
        // The file and the in-memory user are both cleared so config registers anew; with a stored
        // user the home page asks for nothing.
        QFile::remove(SdkPaths::kSdkUserPath());
        UserManager::shared().setSdkuser(std::nullopt);
    }

    void TearDown() override
    {
        // The next test's config must produce its own client, and the tests read sharedInstance
        // only after calling config.
        delete AnalyticsClient::sharedInstance();
        UserManager::shared().setSdkuser(std::nullopt);
    }

    // Keeps only recorded requests whose "path" contains "/user/login/"; each kept object also
    // carries the request "body" as JSON text.
    QList<QJsonObject> loginRequests()
    {
        QList<QJsonObject> found;
        for (const QJsonValue& request : m_service.requests()) {
            if (request.toObject().value(QStringLiteral("path")).toString().contains(QStringLiteral("/user/login/")))
                found.append(request.toObject());
        }
        return found;
    }

    // True once registration has put a user into UserManager; false if waitFor gives up first.
    bool waitForUser() { return waitFor([] { return UserManager::shared().sdkuser().has_value(); }); }

    LocalContentService m_service;
};

// On a fresh facade, enableService turns false only for the texts "0", "false" and an empty text;
// texts such as "01" or " t", a number, a missing key and absent options all leave it true, and
// options() hands back exactly what was passed.
TEST_F(Facade, OptionsSetServiceEntryAndAddressOnlyFromTexts)
{
    struct Case {
        const char* name;
        std::optional<QVariantMap> options;
        bool expectedEnableService;
    };
    const QString key = QStringLiteral("enableService");
    const Case cases[] = {
        { "\"0\"", QVariantMap { { key, QStringLiteral("0") } }, false },
        { "\"false\"", QVariantMap { { key, QStringLiteral("false") } }, false },
        { "empty text", QVariantMap { { key, QString() } }, false },
        { "\"YES\"", QVariantMap { { key, QStringLiteral("YES") } }, true },
        { "\"01\"", QVariantMap { { key, QStringLiteral("01") } }, true },
        { "\" t\"", QVariantMap { { key, QStringLiteral(" t") } }, true },
        { "the number 0 is not text", QVariantMap { { key, 0 } }, true },
        { "missing key", QVariantMap {}, true },
        { "no options", std::nullopt, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReaderTavSDK facade;
        facade.config(kAppid, kSecret, c.options);
        EXPECT_EQ(facade.isEnableService(), c.expectedEnableService);
        EXPECT_EQ(facade.options(), c.options);
    }

    // Two configs on one facade: the number 1 given second does not undo the false set by the text
    // "0".
    ReaderTavSDK facade;
    facade.config(kAppid, kSecret, QVariantMap { { key, QStringLiteral("0") } });
    facade.config(kAppid, kSecret, QVariantMap { { key, 1 } });
    EXPECT_FALSE(facade.isEnableService()) << "a non-text value leaves the earlier setting";

    // The built-in contact address is 45 characters; only the key "servcie", as written, replaces
    // it, while "service" leaves it as it was.
    const QString builtIn = facade.contactService();
    EXPECT_EQ(builtIn.size(), 45);
    facade.config(kAppid, kSecret, QVariantMap { { QStringLiteral("service"), QStringLiteral("https://127.0.0.1/x") } });
    EXPECT_EQ(facade.contactService(), builtIn) << "only the key \"servcie\" counts";
    facade.config(kAppid, kSecret, QVariantMap { { QStringLiteral("servcie"), QStringLiteral("https://127.0.0.1/chat") } });
    EXPECT_EQ(facade.contactService(), QStringLiteral("https://127.0.0.1/chat"));
}

// Monitoring is switched off first so the final check shows that config itself turned it on;
// config on the shared kit also makes it the SdkHost and copies appid and secret into
// SdkCredentials.
TEST_F(Facade, ConfigFillsCredentialsAndSwitchesOnBatteryMonitoring)
{
    Battery::shared().setMonitoringEnabled(false);
    ReaderTavSDK::shared().config(kAppid, kSecret, QVariantMap { { QStringLiteral("enableService"), QStringLiteral("0") } });
    ASSERT_EQ(SdkHost::shared(), &ReaderTavSDK::shared()) << "the screens read the host's settings through SdkHost";
    EXPECT_FALSE(SdkHost::shared()->isEnableService());
    EXPECT_EQ(SdkCredentials::shared().appid(), kAppid);
    EXPECT_EQ(SdkCredentials::shared().secret(), kSecret);
    EXPECT_EQ(ReaderTavSDK::shared().appid(), kAppid);
    EXPECT_TRUE(Battery::shared().isMonitoringEnabled());
}

// After "sdk_version" (4) is taken out, the body has 18 keys, all text, with the same key set as
// registrationDocument(kAppid): "channel" and "merchant" equal the appid, "platform" "3", "app"
// "6", "subApp" "0", a 32-character "deviceFlag", and nine keys left empty. The stored id must be
// at least 100001 and must also be read back from storage.
TEST_F(Facade, RegistrationSendsTheEighteenKeysAndStoresTheUser)
{
    ReaderTavSDK facade;
    facade.config(kAppid, kSecret, std::nullopt);
    ASSERT_TRUE(waitForUser());
    const qint64 userId = UserManager::shared().sdkuser()->userId;
    EXPECT_GE(userId, 100001);
    EXPECT_EQ(UserManager::readStoredUser().value_or(SdkUser()).userId, userId) << "\"sdkuser\" holds the answer";

    const QList<QJsonObject> logins = loginRequests();
    ASSERT_EQ(logins.size(), 1);
    // The recorded body is JSON text, so it is parsed back into an object before its keys are
    // compared.
    QJsonObject body = QJsonDocument::fromJson(logins.first().value(QStringLiteral("body")).toString().toUtf8()).object();
    // The client adds "sdk_version" to every request.
    EXPECT_EQ(body.take(QStringLiteral("sdk_version")).toInt(), 4);
    EXPECT_EQ(body.size(), 18);
    EXPECT_EQ(body.keys(), UserRegistration::registrationDocument(kAppid).keys());
    for (auto it = body.constBegin(); it != body.constEnd(); ++it)
        EXPECT_TRUE(it.value().isString()) << qPrintable(it.key());
    EXPECT_EQ(body.value(QStringLiteral("channel")).toString(), kAppid);
    EXPECT_EQ(body.value(QStringLiteral("merchant")).toString(), kAppid);
    EXPECT_EQ(body.value(QStringLiteral("platform")).toString(), QStringLiteral("3"));
    EXPECT_EQ(body.value(QStringLiteral("app")).toString(), QStringLiteral("6"));
    EXPECT_EQ(body.value(QStringLiteral("subApp")).toString(), QStringLiteral("0"));
    EXPECT_EQ(body.value(QStringLiteral("deviceFlag")).toString().size(), 32);
    for (const char* emptyKey : { "ip", "clientPort", "mac", "hardwareFeature", "longitude", "latitude", "district",
             "imsi", "imei" })
        EXPECT_EQ(body.value(QLatin1String(emptyKey)).toString(), QString()) << emptyKey;
}

// storeAnswerData returns true and replaces the user only when the data is an object whose
// "userId" is a positive number; null and nested values beside it are accepted. Every other case
// leaves user 42 both in memory and in storage.
TEST_F(Facade, OnlyAnAnswerWithAUserIdReplacesTheDeviceUser)
{
    SdkUser stored;
    stored.userId = 42;
    stored.writeLocal(stored.toJson());

    struct Case {
        const char* name;
        std::optional<QJsonValue> data;
        qint64 expectedUserId; // 42: the stored user stays
    };
    const auto object = [](const char* json) { return QJsonValue(QJsonDocument::fromJson(json).object()); };
    const Case cases[] = {
        { "no data", std::nullopt, 42 },
        { "data is a list", QJsonValue(QJsonArray { 1 }), 42 },
        { "data is text", QJsonValue(QStringLiteral("error")), 42 },
        { "empty dictionary", object("{}"), 42 },
        { "foreign dictionary", object(R"({"reason": "busy"})"), 42 },
        { "userId 0", object(R"({"userId": 0})"), 42 },
        { "negative userId", object(R"({"userId": -3})"), 42 },
        { "userId not a number", object(R"({"userId": "x"})"), 42 },
        { "a user", object(R"({"userId": 7, "nickname": "书友"})"), 7 },
        { "a user with null and nested values", object(R"({"userId": 8, "email": null, "info": {"a": [1, 2.5]}})"), 8 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected return is derived from the table: true exactly when the expected id differs
        // from 42, e.g. false for "userId 0" and true for 7.
        EXPECT_EQ(UserRegistration::storeAnswerData(c.data), c.expectedUserId != 42);
        EXPECT_EQ(UserManager::shared().currentUserId(), c.expectedUserId);
        EXPECT_EQ(UserManager::readStoredUser().value_or(SdkUser()).userId, c.expectedUserId);
        // User 42 is written back after each case so a case that replaced it does not leak into
        // the next.
        stored.writeLocal(stored.toJson());
    }
}

// With the login answer held 300 ms, config starts one registration; the home page built at
// start-up and the explicit registerUser both come while it is pending. The test expects a single
// login request and a callback reporting the user stored.
TEST_F(Facade, AFreshStartRegistersOnceAndAskWhileOnItsWayJoins)
{
    // The answer is held back, so every ask below comes while it is on its way.
    m_service.setFault({ { QStringLiteral("path"), QStringLiteral("/union/mox-demo/user/login") },
        { QStringLiteral("delayMs"), 300 } });
    ReaderTavSDK& kit = ReaderTavSDK::shared();
    kit.config(kAppid, kSecret, std::nullopt);
    // A host placing the store-front page at start-up, before the answer.
    std::unique_ptr<BaseViewController> home(kit.getHomePageVc());
    ASSERT_TRUE(home);
    std::optional<bool> joinedStored;
    UserRegistration::registerUser(kAppid, [&](const ResponData&, bool stored) { joinedStored = stored; });

    ASSERT_TRUE(waitFor([&] { return joinedStored.has_value(); }));
    EXPECT_TRUE(*joinedStored) << "the joined ask learns the shared answer";
    EXPECT_TRUE(UserManager::shared().sdkuser());
    EXPECT_EQ(loginRequests().size(), 1);

    // With the user stored the page asks for nothing; a later configuration
    // registers again.
    home.reset(kit.getHomePageVc());
    // A second config sends a second login even though a user is now stored, and a registerUser
    // issued while it runs joins it rather than sending a third.
    kit.config(kAppid, kSecret, std::nullopt);
    ASSERT_TRUE(waitFor([&] { return loginRequests().size() == 2; }));
    std::optional<bool> afterwards;
    UserRegistration::registerUser(kAppid, [&](const ResponData&, bool stored) { afterwards = stored; });
    ASSERT_TRUE(waitFor([&] { return afterwards.has_value(); }));
    EXPECT_EQ(loginRequests().size(), 2) << "joined the second configuration's registration";
}

// Any path containing "/union" gets code 500, so registration fails: the callback reports false
// after one login request, and user 42 stays in memory and in storage.
TEST_F(Facade, FailedRegistrationKeepsTheStoredUser)
{
    SdkUser user;
    user.userId = 42;
    user.writeLocal(user.toJson());
    m_service.setFault({ { QStringLiteral("path"), QStringLiteral("/union") }, { QStringLiteral("code"), 500 },
        { QStringLiteral("msg"), QStringLiteral("服务繁忙") } });

    // No config is called here, so the credentials are set directly before registering.
    SdkCredentials::shared().setAppid(kAppid);
    SdkCredentials::shared().setSecret(kSecret);
    std::optional<bool> stored;
    UserRegistration::registerUser(kAppid, [&](const ResponData&, bool result) { stored = result; });
    ASSERT_TRUE(waitFor([&] { return stored.has_value(); }));
    EXPECT_FALSE(*stored);
    EXPECT_EQ(loginRequests().size(), 1);
    EXPECT_EQ(UserManager::shared().currentUserId(), 42);
    EXPECT_EQ(UserManager::readStoredUser().value_or(SdkUser()).userId, 42);
}

// First start: nine common properties with "platform" "iOS", "channel" and "cps_opid" "AppStore",
// "uid" and loginId "0", and an empty "last_open_time". Config stores the current time in
// milliseconds under "last_open_time", checked to within 60000 ms.
TEST_F(Facade, AnalyticsCommonPropertiesOnFirstAndSecondStart)
{
    ReaderTavSDK facade;
    facade.config(kAppid, kSecret, std::nullopt);
    AnalyticsClient* first = AnalyticsClient::sharedInstance();
    ASSERT_TRUE(first);
    const QVariantMap firstProperties = first->superProperties();
    EXPECT_EQ(firstProperties.size(), 9);
    EXPECT_EQ(firstProperties.value(QStringLiteral("platform")), QStringLiteral("iOS"));
    EXPECT_EQ(firstProperties.value(QStringLiteral("channel")), QStringLiteral("AppStore"));
    EXPECT_EQ(firstProperties.value(QStringLiteral("cps_source")), QStringLiteral("0"));
    EXPECT_EQ(firstProperties.value(QStringLiteral("cps_opid")), QStringLiteral("AppStore"));
    EXPECT_EQ(firstProperties.value(QStringLiteral("uid")), QStringLiteral("0"));
    EXPECT_EQ(firstProperties.value(QStringLiteral("Nickname")), QString());
    EXPECT_EQ(firstProperties.value(QStringLiteral("client_type")), QString());
    EXPECT_EQ(firstProperties.value(QStringLiteral("last_open_time")), QString());
    EXPECT_EQ(firstProperties.value(QStringLiteral("mobile")), QString());
    EXPECT_EQ(first->loginId(), QStringLiteral("0"));

    const std::optional<QString> storedOpenTime = UserDefaults::standard().string(QStringLiteral("last_open_time"));
    ASSERT_TRUE(storedOpenTime);
    EXPECT_NEAR(storedOpenTime->toLongLong(), QDateTime::currentMSecsSinceEpoch(), 60000);
    ASSERT_TRUE(waitForUser());
    const SdkUser user = *UserManager::shared().sdkuser();

    // On the second config the "last_open_time" property is the value stored by the first start,
    // and "uid", "Nickname" and loginId follow the user that registration stored.
    facade.config(kAppid, kSecret, std::nullopt);
    AnalyticsClient* second = AnalyticsClient::sharedInstance();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->superProperties().value(QStringLiteral("last_open_time")), *storedOpenTime);
    EXPECT_EQ(second->superProperties().value(QStringLiteral("uid")), QString::number(user.userId));
    EXPECT_EQ(second->superProperties().value(QStringLiteral("Nickname")), user.nickname);
    EXPECT_EQ(second->loginId(), QString::number(user.userId));
}

// The $AppStart event is sent on config; flushing inside every poll sends whatever has been queued
// since the last try, until the collector has recorded the event.
TEST_F(Facade, AppStartReachesTheCollectorWithTheCommonProperties)
{
    ReaderTavSDK facade;
    facade.config(kAppid, kSecret, std::nullopt);
    AnalyticsClient::sharedInstance()->flush();
    QJsonObject appStart;
    ASSERT_TRUE(waitFor([&] {
        AnalyticsClient::sharedInstance()->flush();
        for (const QJsonValue& event : m_service.collected()) {
            if (event.toObject().value(QStringLiteral("event")) == QStringLiteral("$AppStart"))
                appStart = event.toObject();
        }
        return !appStart.isEmpty();
    }));
    EXPECT_EQ(appStart.value(QStringLiteral("properties")).toObject().value(QStringLiteral("platform")).toString(),
        QStringLiteral("iOS"));
}

// The version is "4.0.0" and the build is "202104260930"; ReaderMoxSDKVersionNumber equals that
// build as a double. The info dictionary lacks the signing constant and the collector address, yet
// the kit bundle supplies a collector text.
TEST_F(Facade, VersionsAndHandlers)
{
    ReaderTavSDK facade;
    EXPECT_EQ(facade.version(), QStringLiteral("4.0.0"));
    EXPECT_EQ(facade.buildVersion(), QStringLiteral("202104260930"));
    ASSERT_TRUE(facade.infoDictionary());
    EXPECT_EQ(facade.infoDictionary()->value(QStringLiteral("CFBundleIdentifier")), QStringLiteral("com.readermox.sdk"));
    EXPECT_FALSE(facade.infoDictionary()->contains(QStringLiteral("MoxSigningConstant")));
    EXPECT_FALSE(facade.infoDictionary()->contains(QStringLiteral("MoxCollectorURL")));

    // The built-in collector: plain HTTP, "/sa", a project and a 10-character token.
    const QUrl collector(KitSettings::kitBundle().text(QStringLiteral("MoxCollectorURL")).value_or(QString()));
    EXPECT_EQ(collector.scheme(), QStringLiteral("http"));
    EXPECT_EQ(collector.path(), QStringLiteral("/sa"));
    const QUrlQuery query(collector);
    EXPECT_FALSE(query.queryItemValue(QStringLiteral("project")).isEmpty());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z0-9]{10}$"))
                    .match(query.queryItemValue(QStringLiteral("token")))
                    .hasMatch());
    EXPECT_EQ(ReaderMoxSDKVersionNumber, 202104260930.0);

    QVariantMap received;
    // configRead stores the cycle (30) and its handler; the quit handler is called directly with
    // time 1000 to show that its report reaches the caller's closure.
    facade.configRead(30, [&](const QVariantMap& report) { received = report; });
    facade.configReadQuit([&](const QVariantMap& report) { received = report; });
    EXPECT_EQ(facade.readCycle(), 30);
    ASSERT_TRUE(facade.readCycleHandler());
    ASSERT_TRUE(facade.readQuitHandler());
    facade.readQuitHandler()({ { QStringLiteral("time"), 1000 } });
    EXPECT_EQ(received.value(QStringLiteral("time")), 1000);

    // Once the caller drops its last shared_ptr, readerAdDelegate returns empty, so the facade
    // does not keep the delegate alive.
    auto delegate = std::make_shared<ReaderAdDelegate>();
    facade.setReaderAdDelegate(delegate);
    EXPECT_EQ(facade.readerAdDelegate(), delegate);
    delegate.reset();
    EXPECT_FALSE(facade.readerAdDelegate()) << "held weakly";
}

} // namespace moxsdk
