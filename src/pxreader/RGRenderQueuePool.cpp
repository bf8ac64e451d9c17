/*
 * Keeps a fixed list of serial dispatch queues and deals them out in rotation through an atomic
 * counter, so draws submitted back to back land on different queues. The list is never empty,
 * because an empty list given to the constructor is replaced by one serial queue. The shared pool
 * is sized from the processor count, clamped to between 1 and 16.
 */
#include "ReaderMoxSDK/pxreader/RGRenderQueuePool.h"

#include <QThread>

#include <algorithm>
#include <cstdlib>

namespace moxsdk {

namespace {

std::vector<std::shared_ptr<DispatchQueue>> orOneSerialQueue(std::vector<std::shared_ptr<DispatchQueue>> queues)
{
    if (queues.empty())
        queues.push_back(DispatchQueue::serial(QStringLiteral("pxreader_render")));
    return queues;
}

} // namespace

RGRenderQueuePool::RGRenderQueuePool(std::vector<std::shared_ptr<DispatchQueue>> queues)
    : m_queues(orOneSerialQueue(std::move(queues)))
{
}

std::shared_ptr<RGRenderQueuePool> RGRenderQueuePool::withQueueCount(int count)
{
    std::vector<std::shared_ptr<DispatchQueue>> queues;
    for (int i = 0; i < queueCountFor(count); ++i)
        queues.push_back(DispatchQueue::serial(QStringLiteral("pxreader_render")));
    return std::make_shared<RGRenderQueuePool>(std::move(queues));
}

std::shared_ptr<RGRenderQueuePool> RGRenderQueuePool::shared()
{
    static const auto pool = withQueueCount(queueCountFor(QThread::idealThreadCount()));
    return pool;
}

int RGRenderQueuePool::queueCountFor(int processors)
{
    return std::max(1, std::min(processors, kMaxQueueCount));
}

int RGRenderQueuePool::queueCount() const
{
    return int(m_queues.size());
}

std::shared_ptr<DispatchQueue> RGRenderQueuePool::next()
{
    // Wraps around at the 32-bit limit; the magnitude is taken in 64 bits so
    // the lowest 32-bit value still gives a valid index.
    const auto c = static_cast<int32_t>(m_counter.fetch_add(1, std::memory_order_relaxed) + 1);
    // With 4 queues, the first call gives c = 1 and index 1, then 2, 3 and 0, so queue 0 is handed
    // out fourth.
    return m_queues[std::size_t(std::llabs(int64_t(c)) % int64_t(m_queues.size()))];
}

} // namespace moxsdk
