#include "Animation.h"

namespace {
// The platform's default ease-in-ease-out curve.
qreal easeInOut(qreal t)
{
    return t * t * (3 - 2 * t);
}
}

Animation::Animation(QObject* context, int durationMs, Step step, Completion completion)
    : QObject(context)
    , m_start(Clock::current().now())
    , m_duration(std::max(durationMs, 0))
    , m_step(std::move(step))
    , m_completion(std::move(completion))
{
}

Animation* Animation::start(QObject* context, int durationMs, Step step, Completion completion)
{
    auto* animation = new Animation(context, durationMs, std::move(step), std::move(completion));
    animation->m_timer.start(kFrameIntervalMs, [animation] { animation->tick(); });
    return animation;
}

void Animation::tick()
{
    const qint64 elapsed = Clock::current().now() - m_start;
    if (m_duration == 0 || elapsed >= m_duration) {
        if (m_step)
            m_step(1);
        complete(true);
        return;
    }
    if (m_step)
        m_step(easeInOut(qreal(elapsed) / m_duration));
}

void Animation::stop()
{
    if (isRunning())
        complete(false);
}

void Animation::complete(bool finished)
{
    m_timer.stop();
    auto completion = std::move(m_completion);
    m_completion = nullptr;
    m_step = nullptr;
    deleteLater();
    if (completion)
        completion(finished);
}
