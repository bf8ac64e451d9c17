/*
 * Implements the facade the host drives. The shared instance installs itself into the kit once:
 * host registration, screens, router, request feedback and the registration hook. config stores
 * the credentials, then starts analytics, registers the user and resends pending bookmarks. The
 * open calls record the presenting screen before routing. Reading handlers are wrapped in
 * HostReadHandler objects whose callables the screens fetch, and they are released at aboutToQuit.
 */
#include "ReaderMoxSDK/sdk/ReaderTavSDK.h"

#include "ReaderMoxSDK/books/BooksScreens.h"
#include "ReaderMoxSDK/reader/ReaderScreens.h"
#include "ReaderMoxSDK/storefront/StorefrontScreens.h"
#include "ReaderMoxSDK/sdk/UserRegistration.h"
#include "ReaderMoxSDK/core/web/WebViewController.h"

#include "ReaderMoxSDK/core/analytics/AnalyticsClient.h"
#include "ReaderMoxSDK/platform/foundation/Battery.h"
#include "ReaderMoxSDK/platform/foundation/TextBoolean.h"
#include "ReaderMoxSDK/platform/foundation/UserDefaults.h"
#include "ReaderMoxSDK/platform/ui/ApplicationStateNotifier.h"
#include "ReaderMoxSDK/platform/ui/ClassRegistry.h"
#include "ReaderMoxSDK/platform/ui/Clock.h"
#include "ReaderMoxSDK/core/host/KitHost.h"
#include "ReaderMoxSDK/core/host/PageMap.h"
#include "ReaderMoxSDK/core/network/RequestFeedback.h"
#include "ReaderMoxSDK/core/network/SdkCredentials.h"
#include "ReaderMoxSDK/core/network/ToastRequestFeedback.h"
#include "ReaderMoxSDK/core/network/requests/BookCityType.h"
#include "ReaderMoxSDK/core/route/QHRoute.h"
#include "ReaderMoxSDK/core/route/RouteTargetBookDetail.h"
#include "ReaderMoxSDK/core/route/RouteTargetTab.h"
#include "ReaderMoxSDK/core/screens/PendingScreen.h"
#include "ReaderMoxSDK/core/screens/TabBarController.h"
#include "ReaderMoxSDK/core/settings/KitSettings.h"
#include "ReaderMoxSDK/core/shelf/PendingBookmarks.h"
#include "ReaderMoxSDK/core/user/RegisteredUser.h"
#include "ReaderMoxSDK/core/user/UserManager.h"

#include <QCoreApplication>

namespace moxsdk {

const double ReaderMoxSDKVersionNumber = 202104260930.0;
const char ReaderMoxSDKVersionString[] = "4.0.0";

namespace {

const QString kLastOpenTimeKey = QStringLiteral("last_open_time");

std::optional<QString> textOption(const std::optional<QVariantMap>& options, const QString& key)
{
    // Gives a value only when options exist and the key holds a string. A number or bool under the
    // key counts as absent.
    if (!options)
        return std::nullopt;
    const auto it = options->constFind(key);
    if (it == options->constEnd() || it->typeId() != QMetaType::QString)
        return std::nullopt;
    return it->toString();
}

} // namespace

ReaderTavSDK& ReaderTavSDK::shared()
{
    static ReaderTavSDK facade;
    // The second function-local static runs installInKit once, after the facade exists. A facade
    // built any other way installs nothing.
    [[maybe_unused]] static const bool installed = (facade.installInKit(), true);
    return facade;
}

void ReaderTavSDK::installInKit()
{
    // From here on, the kit's screens read host settings through this facade.
    SdkHost::setShared(this);
    // The reader's reading spans follow the application's state.
    ApplicationStateNotifier::install();
    // Connected after the notifier: the open readers have sent their quit
    // reports on its will-terminate notification when the handlers go.
    if (QCoreApplication* application = QCoreApplication::instance())
        QObject::connect(application, &QCoreApplication::aboutToQuit, application, [this] { closeHostHandlers(); });
    // All four ad slots point at the facade, which forwards to the host's ad delegate. The
    // destructor clears each slot only if it still points here.
    KitHost& host = KitHost::shared();
    host.placeholderDelegate = this;
    host.readerAdDelegate = this;
    host.bookEndAdDelegate = this;
    host.bookCellAdDelegate = this;
    registerStorefrontScreens();
    registerReaderScreens();
    registerBooksScreens();
    // Registered by name so it can be built later through ClassRegistry, as getHomePageVc builds
    // its page.
    ClassRegistry::registerClass<WebViewController>(QStringLiteral("WebViewController"));
    QHRoute::initUrlRouteHandler();
    RequestFeedback::install(std::make_shared<ToastRequestFeedback>());
    // The kit's writes of the user's data register the device user first
    // when none is stored.
    RegisteredUser::setRegistration([this](RegisteredUser::Registered registered) {
        // The appid is read when registration runs, so it is empty before config. The kit's
        // callback is skipped when empty, and the bool the registration passes is dropped.
        UserRegistration::registerUser(m_appid.value_or(QString()),
            [registered = std::move(registered)](const ResponData& answer, bool) {
                if (registered)
                    registered(answer);
            });
    });
}

ReaderTavSDK::~ReaderTavSDK()
{
    // Only the registered instance clears the shared host and the registration hook, so destroying
    // any other facade leaves the shared one working.
    if (SdkHost::shared() == this) {
        SdkHost::setShared(nullptr);
        RegisteredUser::setRegistration({});
    }
    // Each slot is cleared only when it still points at this facade.
    KitHost& host = KitHost::shared();
    if (host.placeholderDelegate == this)
        host.placeholderDelegate = nullptr;
    if (host.readerAdDelegate == this)
        host.readerAdDelegate = nullptr;
    if (host.bookEndAdDelegate == this)
        host.bookEndAdDelegate = nullptr;
    if (host.bookCellAdDelegate == this)
        host.bookCellAdDelegate = nullptr;
}

const QList<QVariantMap>& ReaderTavSDK::pageMap()
{
    return PageMap::entries();
}

void ReaderTavSDK::openTavSdkFromViewController(ViewController* viewController)
{
    // Registration is started, not awaited, before the stack is shown.
    registerUserIfNone();
    // Recorded before routing, so the route can present from the host's screen.
    setPresentingViewController(viewController);
    // Index 0 is the shelf tab.
    RouteTargetTab().open(0);
}

void ReaderTavSDK::openTavSdkFromViewController(ViewController* viewController, qint64 bookId)
{
    registerUserIfNone();
    setPresentingViewController(viewController);
    RouteTargetBookDetail(bookId).open();
}

void ReaderTavSDK::openTavSdkFromViewController(ViewController* viewController, const QString& target)
{
    registerUserIfNone();
    setPresentingViewController(viewController);
    QHRoute::open(target);
}

BaseViewController* ReaderTavSDK::getHomePageVc()
{
    registerUserIfNone();
    PendingScreen::registerStandIns();
    // The page may come back null; it is then returned as is, without the property.
    BaseViewController* page = ClassRegistry::create<BaseViewController>(QStringLiteral("BookCityContentViewController"));
    // The store-front page declares bookCityType as a property.
    if (page)
        page->setProperty("bookCityType", static_cast<int>(BookCityType::bkHome));
    return page;
}

kit::TabBarController* ReaderTavSDK::tabBarController() const
{
    return KitHost::shared().tabBarController;
}

ViewController* ReaderTavSDK::presentingViewController() const
{
    return KitHost::shared().presentingViewController;
}

void ReaderTavSDK::setPresentingViewController(ViewController* viewController)
{
    // Stored in the kit's host, where the header says it is held weakly.
    KitHost::shared().presentingViewController = viewController;
}

void ReaderTavSDK::config(const QString& appid, const QString& secret, const std::optional<QVariantMap>& options)
{
    // Kept both in the facade and in the shared credentials that requests use.
    m_appid = appid;
    m_secret = secret;
    m_options = options;
    SdkCredentials::shared().setAppid(appid);
    SdkCredentials::shared().setSecret(secret);
    // Parsed by textBoolValue only when it is a string; otherwise the default true, or an earlier
    // value, stays.
    if (const auto enableService = textOption(options, QStringLiteral("enableService")))
        m_isEnableService = textBoolValue(*enableService);
    // The contact address is replaced only by a string option.
    if (const auto service = textOption(options, QStringLiteral("servcie")))
        m_contactService = *service;
    // Analytics starts before registration, so on a first start, with no user stored yet, uid is
    // 0.
    startUsageAnalytics();
    registerUser();
    // Bookmarks a reader could not deliver before (the service failed, or the
    // process ended first) go now, each for the device user it was made for.
    PendingBookmarks::shared().resendAll();
    Battery::shared().setMonitoringEnabled(true);
}

void ReaderTavSDK::startUsageAnalytics()
{
    AnalyticsConfiguration configuration;
    configuration.collectorAddress = QUrl(KitSettings::collectorAddress());
    configuration.autoTrackEvents = AnalyticsConfiguration::AppStart | AnalyticsConfiguration::AppEnd
        | AnalyticsConfiguration::AppClick | AnalyticsConfiguration::AppViewScreen;
    // The client may be null, and then nothing is registered with it.
    AnalyticsClient* client = AnalyticsClient::start(configuration);

    UserDefaults& defaults = UserDefaults::standard();
    // Read before it is overwritten below, so the property carries the previous start's time, or
    // an empty string on the first start.
    const QVariant lastOpenTime = defaults.object(kLastOpenTimeKey).value_or(QVariant(QString()));
    const std::optional<SdkUser>& user = UserManager::shared().sdkuser();
    // Example: user 42 gives "42", and no stored user gives "0".
    const QString uid = QString::number(user ? user->userId : 0);
    if (client) {
        client->registerSuperProperties({
            { QStringLiteral("platform"), QStringLiteral("iOS") },
            { QStringLiteral("channel"), QStringLiteral("AppStore") },
            { QStringLiteral("cps_source"), QStringLiteral("0") },
            { QStringLiteral("cps_opid"), QStringLiteral("AppStore") },
            { QStringLiteral("uid"), uid },
            { QStringLiteral("Nickname"), user ? user->nickname : QString() },
            { QStringLiteral("client_type"), QString() },
            { QStringLiteral("last_open_time"), lastOpenTime },
            { QStringLiteral("mobile"), QString() },
        });
        client->login(uid);
    }
    // Saved as text milliseconds since the epoch, and read back at the next start.
    defaults.setString(kLastOpenTimeKey, QString::number(Clock::current().currentMSecsSinceEpoch()));
}

void ReaderTavSDK::registerUser()
{
    // Registers with an empty appid when config has not run.
    UserRegistration::registerUser(m_appid.value_or(QString()));
}

void ReaderTavSDK::registerUserIfNone()
{
    // A start whose registration failed stores no user, so the next open tries again.
    if (!UserManager::shared().sdkuser())
        registerUser();
}

std::optional<QString> ReaderTavSDK::version() const
{
    return KitSettings::kitBundle().text(QStringLiteral("CFBundleShortVersionString"));
}

std::optional<QString> ReaderTavSDK::buildVersion() const
{
    return KitSettings::kitBundle().text(QStringLiteral("CFBundleVersion"));
}

std::optional<QVariantMap> ReaderTavSDK::infoDictionary() const
{
    std::optional<QVariantMap> info = KitSettings::kitBundle().infoDictionary();
    // The signing constant and the collector's token stay inside the kit.
    if (info) {
        // Only the copy returned is trimmed; the bundle's own dictionary is left as it is.
        info->remove(QStringLiteral("MoxSigningConstant"));
        info->remove(QStringLiteral("MoxCollectorURL"));
    }
    return info;
}

void ReaderTavSDK::configRead(qint64 cycle, ReadHandler handler)
{
    configRead(cycle, nullptr, std::move(handler));
}

void ReaderTavSDK::configRead(qint64 cycle, const QObject* context, ReadHandler handler)
{
    // The cycle is stored even when the handler is refused. make returns null for an empty handler
    // or a context on another thread, and that clears the previous handler.
    m_readCycle = cycle;
    m_readCycleHandler = HostReadHandler::make(context, std::move(handler));
}

void ReaderTavSDK::configReadQuit(ReadHandler handler)
{
    configReadQuit(nullptr, std::move(handler));
}

void ReaderTavSDK::configReadQuit(const QObject* context, ReadHandler handler)
{
    // As with configRead, a refused or empty handler clears the earlier one.
    m_readQuitHandler = HostReadHandler::make(context, std::move(handler));
}

SdkHost::ReadHandler ReaderTavSDK::readCycleHandler() const
{
    // Fetched at each use, so a handler dropped by a context move or by closing yields an empty
    // function.
    return m_readCycleHandler ? m_readCycleHandler->callable() : ReadHandler();
}

SdkHost::ReadHandler ReaderTavSDK::readQuitHandler() const
{
    return m_readQuitHandler ? m_readQuitHandler->callable() : ReadHandler();
}

SdkHost::ReadHandler ReaderTavSDK::teardownQuitHandler() const
{
    // Used during teardown: a bound handler runs on its context's next event-loop turn, and only
    // if it is still set then.
    return m_readQuitHandler ? m_readQuitHandler->queuedCallable() : ReadHandler();
}

void ReaderTavSDK::closeHostHandlers()
{
    // Destroying the wrappers expires the weak references held by bound callables already handed
    // out, so those stop calling the host.
    m_readCycleHandler.reset();
    m_readQuitHandler.reset();
}

} // namespace moxsdk
