#pragma once

#include "ClientFixture.h"
#include "LocalContentService.h"

#include <memory>

namespace moxsdk {

// The kit's client pointed at a suite's local content service under the
// service's sample partner, with the client's indicator and toasts recorded.
// A fixture mixes this in, starts the service for its suite and connects the
// kit around each test.
class KitOnLocalService {
protected:
    static void startService()
    {
        // The service and the kit both take the signing constant from the kit's settings.
        qunsetenv("MOXSDK_SIGNING_CONSTANT");
        s_service = std::make_unique<LocalContentService>();
    }
    static void stopService() { s_service.reset(); }

    void connectKit()
    {
        ASSERT_TRUE(s_service->isRunning());
        s_service->reset();
        qputenv("MOXSDK_SERVICE_URL", s_service->baseUrl().toUtf8());
        SdkCredentials::shared().setAppid(QStringLiteral("mox-demo"));
        SdkCredentials::shared().setSecret(QStringLiteral("demo-secret"));
        Bundle::main().setInfoDictionary({});
        feedback = std::make_shared<RecordingFeedback>();
        RequestFeedback::install(feedback);
    }
    void disconnectKit()
    {
        NetWorkManger::setTransferTimeout(0);
        RequestFeedback::install(nullptr);
        SdkCredentials::shared().setAppid(std::nullopt);
        SdkCredentials::shared().setSecret(std::nullopt);
        qunsetenv("MOXSDK_SERVICE_URL");
    }

    static LocalContentService& service() { return *s_service; }

    std::shared_ptr<RecordingFeedback> feedback;

private:
    static inline std::unique_ptr<LocalContentService> s_service;
};

} // namespace moxsdk
