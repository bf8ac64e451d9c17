#pragma once

#include "ReaderMoxSDK/platform/ui/Animation.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace moxsdk {

// A short slide of one view that runs its completion exactly once: at the
// end of the animation, when finished early, or at once when animations are
// switched off.
class Transition : public QObject {
    Q_OBJECT
public:
    // Returns the running transition, or none when it already completed.
    static Transition* slide(QWidget* view, QPoint from, QPoint to, std::function<void()> completion);

    void finishNow();

private:
    Transition(QWidget* view, QPoint to, std::function<void()> completion);
    void complete();

    QPointer<QWidget> m_view;
    QPoint m_to;
    std::function<void()> m_completion;
    QPointer<Animation> m_animation;
};

} // namespace moxsdk
