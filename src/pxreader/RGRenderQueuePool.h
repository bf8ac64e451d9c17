#pragma once

#include "ReaderMoxSDK/platform/foundation/DispatchQueue.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace moxsdk {

// The serial queues page bitmaps are drawn on, handed out in rotation so that
// consecutive draws run in parallel.
class RGRenderQueuePool {
public:
    static constexpr int kMaxQueueCount = 16;

    // Uses the given queues; an empty list gets one serial queue.
    explicit RGRenderQueuePool(std::vector<std::shared_ptr<DispatchQueue>> queues);

    // A pool of `count` new serial queues labelled "pxreader_render".
    static std::shared_ptr<RGRenderQueuePool> withQueueCount(int count);
    // The process-wide pool, made on first use with one queue per processor.
    static std::shared_ptr<RGRenderQueuePool> shared();
    // max(1, min(processors, 16)).
    static int queueCountFor(int processors);

    int queueCount() const;
    // The queue for the next draw. Thread-safe.
    std::shared_ptr<DispatchQueue> next();

private:
    const std::vector<std::shared_ptr<DispatchQueue>> m_queues;
    std::atomic<uint32_t> m_counter { 0 };
};

} // namespace moxsdk
