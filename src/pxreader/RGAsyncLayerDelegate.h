#pragma once

#include "ReaderMoxSDK/pxreader/RGAsyncLayerDisplayTask.h"

#include <memory>

namespace moxsdk {

// What a display layer asks of its owner: a new task for every draw.
class RGAsyncLayerDelegate {
public:
    virtual ~RGAsyncLayerDelegate() = default;
    virtual std::shared_ptr<RGAsyncLayerDisplayTask> newAsyncDisplayTask() = 0;
};

} // namespace moxsdk
