/*
 * Slides a widget between two points over the platform's transition duration. At the end it puts
 * the widget exactly on the end point and runs the completion once. A Transition is a child of the
 * view and deletes itself when it completes. With no view or a zero duration, the move and the
 * completion happen at once and null is returned.
 */
#include "ReaderMoxSDK/platform/ui/Transition.h"

#include "ReaderMoxSDK/platform/ui/PlatformUI.h"

namespace moxsdk {

Transition* Transition::slide(QWidget* view, QPoint from, QPoint to, std::function<void()> completion)
{
    const int duration = PlatformUI::transitionDuration();
    if (!view || duration <= 0) {
        if (view)
            view->move(to);
        if (completion)
            completion();
        return nullptr;
    }
    auto* transition = new Transition(view, to, std::move(completion));
    view->move(from);
    // The step checks that the view still exists before moving it.
    QPointer<QWidget> guard(view);
    transition->m_animation = Animation::start(
        transition, duration,
        [guard, from, to](qreal progress) {
            if (guard)
                guard->move(from + (to - from) * progress);
        },
        [transition](bool) { transition->complete(); }, Animation::Curve::EaseOut);
    return transition;
}

Transition::Transition(QWidget* view, QPoint to, std::function<void()> completion)
    : QObject(view)
    , m_view(view)
    , m_to(to)
    , m_completion(std::move(completion))
{
}

void Transition::finishNow()
{
    // Stopping completes the transition.
    if (m_animation)
        m_animation->stop();
}

void Transition::complete()
{
    if (m_view)
        m_view->move(m_to);
    // Taking the completion out first makes it run at most once.
    auto completion = std::move(m_completion);
    m_completion = nullptr;
    // Deletion is deferred because complete runs from inside the animation's own finish callback.
    deleteLater();
    if (completion)
        completion();
}

} // namespace moxsdk
