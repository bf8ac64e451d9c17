#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

#include "ReaderMoxSDK/platform/ui/Window.h"

namespace moxsdk {

class NavigationController;
class NavigationItem;
class TabBarController;
class TabBarItem;
class Transition;

// A screen: owns a root view made on first access and receives the four
// appearance events when it comes on screen or leaves it. Containers
// (navigation, tab bar, presentation) send those events; a plain parent
// forwards its own events to its children.
//
// Ownership: a child belongs to its parent, a presented controller to the
// controller that presented it, a window's root to the window. A controller
// deleted with plain delete leaves its parent's children (and so a navigation
// stack or a tab bar) and its presenter, as removeFromParent or a dismissal
// would; what it holds goes with it.
class ViewController : public QObject {
    Q_OBJECT
public:
    enum class PresentationStyle {
        FullScreen, // covers the presenter, which disappears
        OverFullScreen, // drawn over the presenter, which stays on screen
    };
    enum class AppearanceState { Disappeared, Appearing, Appeared, Disappearing };

    explicit ViewController(QObject* parent = nullptr);
    ~ViewController() override;

    QWidget* view();
    bool isViewLoaded() const { return !m_view.isNull(); }
    // The controller whose root view holds the given view, searched from the
    // view's parent upwards (a root view itself does not count).
    static ViewController* owning(const QWidget* view);

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    NavigationItem* navigationItem();
    TabBarItem* tabBarItem();
    bool hidesBottomBarWhenPushed() const { return m_hidesBottomBarWhenPushed; }
    void setHidesBottomBarWhenPushed(bool hides) { m_hidesBottomBarWhenPushed = hides; }

    ViewController* parentViewController() const { return m_parentViewController; }
    const QList<ViewController*>& childViewControllers() const { return m_children; }
    // Takes ownership. The caller places the child's view inside its own;
    // the child is on screen while this controller is and its view is shown
    // inside this one's (a hidden page of a stacked widget is not).
    void addChild(ViewController* child);
    // As addChild, at the given place among the children (clamped).
    void insertChild(ViewController* child, qsizetype index);
    // Gives up the parent (the caller owns the controller again); the view
    // leaves the parent's view and disappears if it was on screen.
    void removeFromParent();

    NavigationController* navigationController() const;
    TabBarController* tabBarController() const;
    Window* window() const;

    PresentationStyle modalPresentationStyle() const { return m_presentationStyle; }
    void setModalPresentationStyle(PresentationStyle style) { m_presentationStyle = style; }
    ViewController* presentingViewController() const;
    ViewController* presentedViewController() const;
    // Presents over the whole window from this controller's outermost
    // parent; the presentation takes ownership. Ignored when this controller
    // is not in a window or already presents something.
    void present(ViewController* controller, bool animated, std::function<void()> completion = {});
    // Dismisses what this controller presents or, when it presents nothing,
    // the presented stack it belongs to (with everything presented above).
    void dismiss(bool animated, std::function<void()> completion = {});

    AppearanceState appearanceState() const { return m_appearanceState; }
    bool isAppeared() const { return m_appearanceState == AppearanceState::Appeared; }
    // For containers: start and end of this controller's appearance or
    // disappearance. Repeated calls without a change are ignored.
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();

signals:
    void titleChanged(const QString& title);

protected:
    // Makes the root view; the default is a plain white view.
    virtual void loadView();
    void setView(QWidget* view);
    // The font of the root view, and so of all placed in it, for screens
    // that carry a face of their own; by default the view takes its parent's.
    void setViewFont(const QFont& font);
    virtual void viewDidLoad() { }
    virtual void viewWillAppear(bool animated) { }
    virtual void viewDidAppear(bool animated) { }
    virtual void viewWillDisappear(bool animated) { }
    virtual void viewDidDisappear(bool animated) { }
    // After the root view's size changed, and once before it is first shown:
    // where a screen that places its views by frame lays them out.
    virtual void viewDidLayoutSubviews() { }

    // The children that follow this controller's appearance: for a plain
    // controller those whose views are not hidden inside its view, for a
    // container the visible one.
    virtual QList<ViewController*> childrenReceivingAppearance() const;
    virtual void didAddChild(ViewController* child) { }
    // The child may be in its destructor: compare it, never call it.
    virtual void didRemoveChild(ViewController* child) { }

    // Whether a parent or a presenter that is not itself being destroyed
    // holds this controller: deleted now, it leaves that container.
    bool isHeldByContainer() const { return m_parentViewController || m_presenting; }

private:
    friend class Window;
    class LayoutWatcher;
    void rootViewLaidOut();
    void followParentAppearance();
    void followViewHidden();
    bool isPlacedInParentView() const;
    bool isHiddenInParentView() const;
    void releaseDependents(bool disappear);
    void leaveParent();
    void leavePresenter();
    void presentedWentAway();
    ViewController* outermostParent();
    const ViewController* outermostParent() const;
    void dismissPresented(bool animated, std::function<void()> completion);
    void finishPresentationTransition();
    void finishDismissal(ViewController* presented, bool appeared, std::function<void()> completion);
    void setWindow(Window* window) { m_window = window; }

    QPointer<QWidget> m_view;
    std::optional<QFont> m_viewFont;
    QPointer<QObject> m_viewWatcher;
    bool m_loadingView = false;
    QString m_title;
    NavigationItem* m_navigationItem = nullptr;
    TabBarItem* m_tabBarItem = nullptr;
    bool m_hidesBottomBarWhenPushed = false;
    QPointer<ViewController> m_parentViewController;
    QList<ViewController*> m_children;
    QPointer<ViewController> m_presenting;
    QPointer<ViewController> m_presented;
    QPointer<Transition> m_presentationTransition;
    QPointer<Window> m_window;
    PresentationStyle m_presentationStyle = PresentationStyle::FullScreen;
    AppearanceState m_appearanceState = AppearanceState::Disappeared;
    bool m_transitionAnimated = false;
};

} // namespace moxsdk
