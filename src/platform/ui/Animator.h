#pragma once

#include "ReaderMoxSDK/platform/ui/Animation.h"

#include <QRect>
#include <QWidget>

namespace moxsdk {

// View animations: a view's frame moves to a target over a duration. A new
// frame animation of the same view takes over from the running one, which
// completes with false. The context owns the animation (see Animation); a
// view that goes mid-way stops moving but the animation still completes.
class Animator {
public:
    static Animation* animateFrame(QObject* context, QWidget* view, const QRect& target, int durationMs,
        Animation::Completion completion = {});
    static void stopFrameAnimation(QWidget* view);
};

} // namespace moxsdk
