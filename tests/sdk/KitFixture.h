#pragma once

#include "ReaderMoxSDK/sdk/ReaderTavSDK.h"

#include "LocalContentService.h"
#include "UiTestFixture.h"
#include "WaitFor.h"

#include "ReaderMoxSDK/core/ads/ReadAdConfig.h"
#include "ReaderMoxSDK/platform/foundation/UserDefaults.h"
#include "ReaderMoxSDK/core/network/SdkCredentials.h"
#include "ReaderMoxSDK/core/screens/BaseNavController.h"
#include "ReaderMoxSDK/core/screens/TabBarController.h"

#include <QJsonArray>
#include <QJsonObject>

namespace moxsdk {

// The kit over a host screen in the phone window, its client pointed at the
// local content service with the sample partner's credentials.
class KitFixture : public UiTestFixture {
protected:
    void SetUp() override
    {
        UiTestFixture::SetUp();
        ASSERT_TRUE(service.isRunning());
        service.reset();
        qputenv("MOXSDK_SERVICE_URL", service.baseUrl().toUtf8());
        SdkCredentials::shared().setAppid(QStringLiteral("mox-demo"));
        SdkCredentials::shared().setSecret(QStringLiteral("demo-secret"));
        UserDefaults::standard().removeObject(ReadAdConfig::kStorageKey);
        host = showHostScreen();
        kit().setPresentingViewController(nullptr);
    }

    void TearDown() override
    {
        kit().setReaderLifecycleDelegate(nullptr);
        kit().setReaderAdDelegate(nullptr);
        UiTestFixture::TearDown();
        drainMainQueue();
    }

    static ReaderTavSDK& kit() { return ReaderTavSDK::shared(); }

    kit::TabBarController* tabBar() const { return ReaderTavSDK::shared().tabBarController(); }
    NavigationController* outer() const { return tabBar() ? tabBar()->navigationController() : nullptr; }
    // The screen at the top of a tab's own stack.
    ViewController* tabRoot(int index) const
    {
        auto* navigation = qobject_cast<NavigationController*>(tabBar()->viewControllers().value(index));
        return navigation ? navigation->viewControllers().value(0) : nullptr;
    }

    // The requests the service received whose path holds the text.
    int requestCount(const QString& pathPart)
    {
        int count = 0;
        for (const QJsonValue& request : service.requests()) {
            if (request.toObject().value(QStringLiteral("path")).toString().contains(pathPart))
                ++count;
        }
        return count;
    }
    int configRequests() { return requestCount(QStringLiteral("/config/")); }

    LocalContentService service;
    ViewController* host = nullptr;
};

} // namespace moxsdk
