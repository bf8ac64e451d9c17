/*
 * Keeps one ReaderStage per process in a function-local static: shared() builds it on its first
 * call, and release() destroys it, after which the next shared() builds a fresh one.
 */
#include "ReaderStage.h"

#include "ReaderMoxSDK/core/network/SdkCredentials.h"
#include "ReaderMoxSDK/core/screens/BaseNavController.h"
#include "ReaderMoxSDK/platform/ui/PlatformUI.h"

#include <memory>

namespace moxsdk {

namespace {

std::unique_ptr<ReaderStage>& stage()
{
    static std::unique_ptr<ReaderStage> shared;
    return shared;
}

} // namespace

ReaderStage::ReaderStage()
{
    qputenv("MOXSDK_SERVICE_URL", service.baseUrl().toUtf8());
    SdkCredentials::shared().setAppid(QStringLiteral("mox-demo"));
    SdkCredentials::shared().setSecret(QStringLiteral("demo-secret"));
    PlatformUI::setAnimationsEnabled(false);
    // The navigation controller is built before the window takes it as root, and the window is
    // shown last.
    navigation = new BaseNavController(new ViewController);
    window.setRootViewController(navigation);
    window.show();
}

ReaderStage& ReaderStage::shared()
{
    if (!stage())
        stage().reset(new ReaderStage);
    return *stage();
}

void ReaderStage::release()
{
    stage().reset();
}

} // namespace moxsdk
