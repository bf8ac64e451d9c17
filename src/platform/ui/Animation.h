#pragma once

#include "ReaderMoxSDK/platform/ui/ClockTimer.h"

#include <QObject>

#include <functional>

namespace moxsdk {

// A short animation on the current clock: `step` receives the eased progress
// (0 to 1) on every frame, the completion runs once with whether the
// animation ran to its end. The context owns the animation: when it goes,
// the animation stops without completing.
class Animation final : public QObject {
    Q_OBJECT
public:
    using Step = std::function<void(qreal progress)>;
    using Completion = std::function<void(bool finished)>;

    // Ease in and out, the platform's default; ease out for things that are
    // thrown and settle (slides, scroll offsets).
    enum class Curve { EaseInOut, EaseOut };

    static constexpr int kFrameIntervalMs = 16;

    static Animation* start(QObject* context, int durationMs, Step step, Completion completion = {},
        Curve curve = Curve::EaseInOut);

    // Leaves the animated value where it is and completes with false.
    void stop();
    bool isRunning() const { return m_timer.isActive(); }

private:
    Animation(QObject* context, int durationMs, Step step, Completion completion, Curve curve);
    void tick();
    void complete(bool finished);

    qint64 m_start = 0;
    int m_duration = 0;
    Curve m_curve;
    Step m_step;
    Completion m_completion;
    ClockTimer m_timer;
};

} // namespace moxsdk
