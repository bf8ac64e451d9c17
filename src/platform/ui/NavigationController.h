#pragma once

#include "ReaderMoxSDK/platform/ui/ViewController.h"

#include <QPointer>

namespace moxsdk {

class NavigationBar;
class Transition;

// A stack of screens under a navigation bar. The top screen's view fills
// the area below the bar (all of it while the top screen hides the bar or
// runs its content under the bar).
// Screens that leave the stack are deleted once their transition ends.
class NavigationController : public ViewController {
    Q_OBJECT
public:
    explicit NavigationController(ViewController* root = nullptr, QObject* parent = nullptr);

    const QList<ViewController*>& viewControllers() const { return m_stack; }
    ViewController* topViewController() const { return m_stack.isEmpty() ? nullptr : m_stack.last(); }

    // Ignores a screen already on the stack.
    virtual void pushViewController(ViewController* controller, bool animated);
    // Leaves the root; returns the screen that leaves, or none.
    ViewController* popViewController(bool animated);
    void popToRootViewController(bool animated);
    // Ignores an empty list; repeated screens count once.
    virtual void setViewControllers(const QList<ViewController*>& controllers, bool animated);

    NavigationBar* navigationBar();
    bool isNavigationBarHidden() const;

protected:
    void loadView() override;
    QList<ViewController*> childrenReceivingAppearance() const override;
    void didRemoveChild(ViewController* child) override;

private:
    void transitionTo(const QList<ViewController*>& stack, bool animated);
    void finishTransition(QPointer<ViewController> from, QPointer<ViewController> to, bool appearance,
        QList<QPointer<ViewController>> leaving);
    void showTop();
    void updateBar();
    void placeInContent(QWidget* view);
    QRect contentRect() const;

    QList<ViewController*> m_stack;
    NavigationBar* m_bar = nullptr;
    QWidget* m_content = nullptr;
    QPointer<Transition> m_transition;
    QMetaObject::Connection m_topTitleConnection;
    QMetaObject::Connection m_topItemConnection;
    QMetaObject::Connection m_topAppearanceConnection;
};

} // namespace moxsdk
