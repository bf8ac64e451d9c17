#include "Transition.h"

#include "PlatformUI.h"

#include <QPropertyAnimation>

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
    transition->m_animation = new QPropertyAnimation(view, "pos", transition);
    transition->m_animation->setDuration(duration);
    transition->m_animation->setStartValue(from);
    transition->m_animation->setEndValue(to);
    transition->m_animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(transition->m_animation, &QPropertyAnimation::finished, transition, &Transition::complete);
    transition->m_animation->start();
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
    m_animation->stop();
    complete();
}

void Transition::complete()
{
    if (m_view)
        m_view->move(m_to);
    auto completion = std::move(m_completion);
    m_completion = nullptr;
    deleteLater();
    if (completion)
        completion();
}
