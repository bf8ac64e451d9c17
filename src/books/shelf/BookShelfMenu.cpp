/*
 * Builds the shelf's "more" menu entries and carries out the customer-service entry. Entries come
 * in the order of BookShelfMenu::Index, so a popup index can be used directly. The service option,
 * the help analytics event and the web page screen are read from SdkHost, AnalyticsClient and
 * ClassRegistry only when called.
 */
#include "ReaderMoxSDK/books/shelf/BookShelfMenu.h"

#include "ReaderMoxSDK/core/analytics/AnalyticsClient.h"
#include "ReaderMoxSDK/core/host/SdkHost.h"
#include "ReaderMoxSDK/core/network/SdkCredentials.h"
#include "ReaderMoxSDK/core/screens/BaseViewController.h"
#include "ReaderMoxSDK/core/user/UserManager.h"

#include "ReaderMoxSDK/platform/ui/ClassRegistry.h"
#include "ReaderMoxSDK/platform/ui/Clock.h"

namespace moxsdk {

namespace BookShelfMenu {

QList<Entry> entries(bool isVertical, bool isEnableService)
{
    // The first three entries are always present, so History, Manage and Layout keep indices 0 to
    // 2. The layout title names the mode the shelf is not in.
    QList<Entry> list {
        { QStringLiteral("浏览历史"), QStringLiteral("mox_bs_history") },
        { QStringLiteral("批量管理"), QStringLiteral("mox_bs_del") },
        { isVertical ? QStringLiteral("列表模式") : QStringLiteral("书封模式"), QStringLiteral("mox_bs_horizon") },
    };
    if (isEnableService)
        list.append({ QStringLiteral("联系客服"), QStringLiteral("mox_bs_kefu") });
    return list;
}

bool isServiceEnabled()
{
    const SdkHost* host = SdkHost::shared();
    // With no host yet, the service entry is offered.
    return !host || host->isEnableService();
}

void sendHelpEvent()
{
    AnalyticsClient* client = AnalyticsClient::sharedInstance();
    if (!client)
        return;
    // A missing appid is sent as an empty string. The time is the clock's local date and time, to
    // the second.
    client->track(QStringLiteral("Help"),
        { { QStringLiteral("userid"), UserManager::shared().currentUserId() },
            { QStringLiteral("helpChannel"), SdkCredentials::shared().appid().value_or(QString()) },
            { QStringLiteral("helpTime"),
                Clock::current().currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) } });
}

BaseViewController* customerServiceScreen()
{
    const SdkHost* host = SdkHost::shared();
    // The screen is made from its registered class name, so it is null when nothing is registered
    // under it. The address is set only when a host exists.
    auto* screen = ClassRegistry::create<BaseViewController>(QStringLiteral("WebViewController"));
    if (screen && host)
        screen->setProperty("reqUrl", host->contactService());
    return screen;
}

} // namespace BookShelfMenu

} // namespace moxsdk
