#include "BookShelfMenu.h"

#include "analytics/AnalyticsClient.h"
#include "host/SdkHost.h"
#include "network/SdkCredentials.h"
#include "screens/BaseViewController.h"
#include "user/UserManager.h"

#include "ui/ClassRegistry.h"
#include "ui/Clock.h"

namespace BookShelfMenu {

QList<Entry> entries(bool isVertical, bool isEnableService)
{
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
    return !host || host->isEnableService();
}

void sendHelpEvent()
{
    AnalyticsClient* client = AnalyticsClient::sharedInstance();
    if (!client)
        return;
    client->track(QStringLiteral("Help"),
        { { QStringLiteral("userid"), UserManager::shared().currentUserId() },
            { QStringLiteral("helpChannel"), SdkCredentials::shared().appid().value_or(QString()) },
            { QStringLiteral("helpTime"),
                Clock::current().currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) } });
}

BaseViewController* customerServiceScreen()
{
    const SdkHost* host = SdkHost::shared();
    auto* screen = ClassRegistry::create<BaseViewController>(QStringLiteral("WebViewController"));
    if (screen && host)
        screen->setProperty("reqUrl", host->contactService());
    return screen;
}

} // namespace BookShelfMenu
