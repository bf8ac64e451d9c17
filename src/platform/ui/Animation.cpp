/*
 * Runs a timed animation from a ClockTimer firing every kFrameIntervalMs. Each tick measures the
 * time elapsed on the current Clock since construction, eases it by the curve and passes it to
 * step. Once the duration has passed, step gets exactly 1 and the animation completes with true;
 * stop completes it with false. complete schedules deletion, so a pointer to the animation is good
 * only until control returns to the event loop; the context parent deletes it earlier if it goes
 * first.
 */
#include "ReaderMoxSDK/platform/ui/Animation.h"

namespace moxsdk {

namespace {
// EaseOut is 1 - (1 - t)^3, so t = 0.5 gives 0.875. The default is t^2(3 - 2t), so t = 0.5 gives
// 0.5 and t = 0.25 gives 0.15625.
qreal eased(Animation::Curve curve, qreal t)
{
    switch (curve) {
    case Animation::Curve::EaseOut:
        return 1 - (1 - t) * (1 - t) * (1 - t);
    case Animation::Curve::EaseInOut:
        break;
    }
    return t * t * (3 - 2 * t);
}
}

Animation::Animation(QObject* context, int durationMs, Step step, Completion completion, Curve curve)
    : QObject(context)
    , m_start(Clock::current().now())
    , m_duration(std::max(durationMs, 0))
    , m_curve(curve)
    , m_step(std::move(step))
    , m_completion(std::move(completion))
{
}

Animation* Animation::start(QObject* context, int durationMs, Step step, Completion completion, Curve curve)
{
    auto* animation = new Animation(context, durationMs, std::move(step), std::move(completion), curve);
    animation->m_timer.start(kFrameIntervalMs, [animation] { animation->tick(); });
    return animation;
}

void Animation::tick()
{
    const qint64 elapsed = Clock::current().now() - m_start;
    // The zero check also avoids dividing by a zero duration below.
    if (m_duration == 0 || elapsed >= m_duration) {
        if (m_step)
            m_step(1);
        complete(true);
        return;
    }
    if (m_step)
        m_step(eased(m_curve, qreal(elapsed) / m_duration));
}

void Animation::stop()
{
    if (isRunning())
        complete(false);
}

void Animation::complete(bool finished)
{
    m_timer.stop();
    // The timer is stopped and the callbacks taken out before the completion runs, so a completion
    // that calls stop finds the animation not running and nothing completes twice.
    auto completion = std::move(m_completion);
    m_completion = nullptr;
    m_step = nullptr;
    // Deferred, so the object is still valid while the completion runs.
    deleteLater();
    if (completion)
        completion(finished);
}

} // namespace moxsdk
