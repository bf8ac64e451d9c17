#pragma once

#include "LocalContentService.h"

#include "ReaderMoxSDK/core/screens/BaseNavController.h"
#include "ReaderMoxSDK/platform/ui/Window.h"

namespace moxsdk {

// The local content service, the kit pointed at it, and a phone window with
// the kit's navigation stack, made on first use and kept for the run.
class ReaderStage {
public:
    static ReaderStage& shared();
    // Stops the service; call before the application object goes.
    static void release();

    LocalContentService service;
    Window window;
    BaseNavController* navigation = nullptr;

private:
    ReaderStage();
};

} // namespace moxsdk
