/*
 * Tracks, per view, the frame animation now moving it, so that a new animation or
 * stopFrameAnimation can stop the old one. The registry is keyed by widget address and holds
 * QPointers to both the view and the animation, so an entry whose view was deleted or whose
 * animation finished and was deleted shows up as null. animateFrame interpolates each edge of the
 * geometry from where the view is when it starts to the target.
 */
#include "ReaderMoxSDK/platform/ui/Animator.h"

#include <QHash>
#include <QPointer>

namespace moxsdk {

namespace {
struct FrameAnimation {
    // Both are guarded: the view may be deleted while moving, and a finished animation deletes
    // itself.
    QPointer<QWidget> view;
    QPointer<Animation> animation;
};

// Main thread only, like every view.
QHash<const QWidget*, FrameAnimation>& frameAnimations()
{
    static QHash<const QWidget*, FrameAnimation> animations;
    return animations;
}

int interpolate(int from, int to, qreal progress)
{
    // Example: from 10 to 20 at progress 0.25 gives 12.5, rounded to 13.
    return qRound(from + (to - from) * progress);
}
}

Animation* Animator::animateFrame(QObject* context, QWidget* view, const QRect& target, int durationMs,
    Animation::Completion completion)
{
    // Stopping first completes the old animation with false, and the start frame is read
    // afterwards, where that animation left the view.
    stopFrameAnimation(view);
    const QRect from = view->geometry();
    // Without the guard a step would write into a deleted view; with it, the animation runs on and
    // completes while nothing moves.
    QPointer<QWidget> guard(view);
    auto* animation = Animation::start(
        context, durationMs,
        [guard, from, target](qreal progress) {
            if (guard)
                guard->setGeometry(interpolate(from.x(), target.x(), progress),
                    interpolate(from.y(), target.y(), progress),
                    interpolate(from.width(), target.width(), progress),
                    interpolate(from.height(), target.height(), progress));
        },
        std::move(completion));
    // Replaces any entry left for this address.
    frameAnimations().insert(view, FrameAnimation { view, animation });
    return animation;
}

void Animator::stopFrameAnimation(QWidget* view)
{
    auto& animations = frameAnimations();
    // Drop entries of finished animations and of views that are gone, whose
    // address a new view may have taken.
    animations.removeIf([](const auto& entry) {
        const FrameAnimation& frame = entry.value();
        return !frame.view || !frame.animation || !frame.animation->isRunning();
    });
    // take removes the view's entry, and the animation is stopped only if it still exists.
    if (QPointer<Animation> running = animations.take(view).animation)
        running->stop();
}

} // namespace moxsdk
