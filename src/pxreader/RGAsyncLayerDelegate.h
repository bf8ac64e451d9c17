#pragma once

#include "RGAsyncLayerDisplayTask.h"

#include <memory>

// What a display layer asks of its owner: a new task for every draw.
class RGAsyncLayerDelegate {
public:
    virtual ~RGAsyncLayerDelegate() = default;
    virtual std::shared_ptr<RGAsyncLayerDisplayTask> newAsyncDisplayTask() = 0;
};
