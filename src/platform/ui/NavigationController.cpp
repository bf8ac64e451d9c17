/*
 * Keeps a stack of screens under a navigation bar; every push, pop or replacement goes through
 * transitionTo, which updates the stack and children, starts appearance callbacks, places the new
 * top's view and either slides a view or finishes at once. finishTransition then ends the
 * appearance callbacks, removes and deletes screens no longer on the stack, and refreshes the bar
 * and the shown view. A running slide is finished before any new change, and a child removed from
 * outside settles the stack in didRemoveChild. Until the view is loaded only the stack and
 * children change.
 */
#include "ReaderMoxSDK/platform/ui/NavigationController.h"

#include "ReaderMoxSDK/platform/ui/ContainerView.h"
#include "ReaderMoxSDK/platform/ui/NavigationBar.h"
#include "ReaderMoxSDK/platform/ui/NavigationItem.h"
#include "ReaderMoxSDK/platform/ui/TabBarController.h"
#include "ReaderMoxSDK/platform/ui/Transition.h"

namespace moxsdk {

NavigationController::NavigationController(ViewController* root, QObject* parent)
    : ViewController(parent)
{
    // The view is not loaded yet, so this only sets the stack and adds the root as a child.
    if (root)
        transitionTo({ root }, false);
}

void NavigationController::loadView()
{
    // Any resize of the container places the bar and the top view again.
    auto* view = new ContainerView([this] { showTop(); });
    m_content = new QWidget(view);
    // Made after the content widget, so it starts above it.
    m_bar = new NavigationBar(view);
    connect(m_bar, &NavigationBar::backRequested, this, [this] { popViewController(true); });
    setView(view);
    // The bar is set only now because updateBar and showTop do nothing before the view is loaded.
    updateBar();
    showTop();
}

NavigationBar* NavigationController::navigationBar()
{
    // Loads the view if needed, since the bar exists only after loadView.
    view();
    return m_bar;
}

bool NavigationController::isNavigationBarHidden() const
{
    ViewController* top = topViewController();
    // With no top screen the bar counts as shown.
    return top && top->navigationItem()->isBarHidden();
}

QList<ViewController*> NavigationController::childrenReceivingAppearance() const
{
    // Only the top screen gets appearance callbacks from this container.
    if (ViewController* top = topViewController())
        return { top };
    return {};
}

void NavigationController::didRemoveChild(ViewController* child)
{
    // Whether the child was on the stack decides below if a running slide must be ended now.
    const bool wasOnStack = m_stack.removeOne(child);
    if (m_transition) {
        // A slide still running ends the change: a screen it takes off leaves
        // then; one taken from the stack under it ends it now.
        if (!wasOnStack)
            return;
        m_transition->finishNow();
    }
    // A slide of the child's own view went with it unfinished: the screens it
    // took off leave, and the top comes on screen, here.
    const QList<ViewController*> children = childViewControllers();
    for (ViewController* stale : children) {
        if (!m_stack.contains(stale)) {
            stale->removeFromParent();
            // Deleted later, so the removal that led here completes before the object goes.
            stale->deleteLater();
        }
    }
    updateBar();
    showTop();
    ViewController* top = topViewController();
    const AppearanceState state = appearanceState();
    // The new top appears only if the container is appearing or shown; the end call comes at once
    // only when it is fully shown.
    if (top && (state == AppearanceState::Appearing || state == AppearanceState::Appeared)) {
        top->beginAppearanceTransition(true, false);
        if (state == AppearanceState::Appeared)
            top->endAppearanceTransition();
    }
}

void NavigationController::pushViewController(ViewController* controller, bool animated)
{
    // Null and screens already on the stack are ignored, so the stack holds no duplicates.
    if (!controller || m_stack.contains(controller))
        return;
    transitionTo(m_stack + QList<ViewController*> { controller }, animated);
}

ViewController* NavigationController::popViewController(bool animated)
{
    // The root is never popped; with one screen or none this returns null.
    if (m_stack.size() < 2)
        return nullptr;
    ViewController* leaving = m_stack.last();
    transitionTo(m_stack.mid(0, m_stack.size() - 1), animated);
    // The returned screen is removed and scheduled for deletion when the change finishes, unless
    // it is back on the stack by then.
    return leaving;
}

void NavigationController::popToRootViewController(bool animated)
{
    if (m_stack.size() > 1)
        transitionTo({ m_stack.first() }, animated);
}

void NavigationController::setViewControllers(const QList<ViewController*>& controllers, bool animated)
{
    QList<ViewController*> stack;
    for (ViewController* controller : controllers) {
        // Nulls and repeats are dropped, keeping each screen's first place; an empty result
        // changes nothing.
        if (controller && !stack.contains(controller))
            stack.append(controller);
    }
    if (!stack.isEmpty())
        transitionTo(stack, animated);
}

QRect NavigationController::contentRect() const
{
    if (!isViewLoaded())
        return {};
    const QRect all = m_content->parentWidget()->rect();
    ViewController* top = topViewController();
    // The content fills the whole container when the bar is hidden or the top item asks to lie
    // under the bar.
    if (isNavigationBarHidden() || (top && top->navigationItem()->isContentUnderBar()))
        return all;
    return all.adjusted(0, m_bar->sizeHint().height(), 0, 0);
}

void NavigationController::transitionTo(const QList<ViewController*>& stack, bool animated)
{
    // A slide still running is completed first, so the stack and views start from a settled state.
    if (m_transition)
        m_transition->finishNow();
    ViewController* from = topViewController();
    ViewController* to = stack.last();
    // A new top that was already on the stack is uncovered; any other slides in.
    const bool isPop = from && m_stack.contains(to);
    // Weak pointers, as a leaving screen may be destroyed before the change finishes.
    QList<QPointer<ViewController>> leaving;
    for (ViewController* controller : std::as_const(m_stack)) {
        if (!stack.contains(controller))
            leaving.append(controller);
    }
    m_stack = stack;
    for (ViewController* controller : stack)
        addChild(controller);
    if (TabBarController* tabBar = tabBarController())
        tabBar->updateTabBarVisibility();
    // The same top on both sides needs no appearance calls or slide; only the leaving screens are
    // cleared.
    if (from == to) {
        finishTransition(from, to, false, leaving);
        return;
    }
    // Appearance callbacks are sent only while this container is on screen.
    const bool appearance = isAppeared();
    if (appearance) {
        if (from)
            from->beginAppearanceTransition(false, animated);
        to->beginAppearanceTransition(true, animated);
    }
    // Without a view nothing moves, so the change finishes at once.
    if (!isViewLoaded()) {
        finishTransition(from, to, appearance, leaving);
        return;
    }
    updateBar();
    // Taken after updateBar, since the new top decides whether the bar is hidden and how tall the
    // content area is.
    const QRect frame = contentRect();
    m_content->setGeometry(frame);
    QWidget* toView = to->view();
    placeInContent(toView);
    // Guarded pointers, as either screen may be destroyed before the slide ends.
    auto done = [this, from = QPointer<ViewController>(from), to = QPointer<ViewController>(to), appearance, leaving] {
        finishTransition(from, to, appearance, leaving);
    };
    // A pop slides the old top away over the uncovered screen; a push slides the new top in;
    // raising keeps the moving view in front.
    QWidget* moving = isPop && from ? from->view() : toView;
    moving->raise();
    // One frame width to the right, just off the content area.
    const QPoint offscreen(frame.width(), 0);
    // With no animation or no previous top the change finishes right away.
    if (!animated || !from)
        done();
    else if (isPop)
        m_transition = Transition::slide(moving, QPoint(0, 0), offscreen, std::move(done));
    else
        m_transition = Transition::slide(moving, offscreen, QPoint(0, 0), std::move(done));
}

void NavigationController::finishTransition(QPointer<ViewController> from, QPointer<ViewController> to,
    bool appearance, QList<QPointer<ViewController>> leaving)
{
    if (appearance) {
        // Ends the callbacks begun in transitionTo; a screen already destroyed is skipped.
        if (from)
            from->endAppearanceTransition();
        if (to)
            to->endAppearanceTransition();
    }
    for (const QPointer<ViewController>& controller : leaving) {
        // A screen pushed back during the slide is kept.
        if (controller && !m_stack.contains(controller.data())) {
            controller->removeFromParent();
            controller->deleteLater();
        }
    }
    updateBar();
    showTop();
}

void NavigationController::showTop()
{
    // Nothing to place until the view is loaded.
    if (!isViewLoaded())
        return;
    const QRect all = m_content->parentWidget()->rect();
    m_bar->setGeometry(0, 0, all.width(), m_bar->sizeHint().height());
    m_bar->setVisible(!isNavigationBarHidden());
    // Raised so the bar stays above content views placed or slid under it.
    m_bar->raise();
    const QRect frame = contentRect();
    m_content->setGeometry(frame);
    ViewController* top = topViewController();
    for (ViewController* controller : std::as_const(m_stack)) {
        // Only views already loaded are hidden; covered screens are never made to load their views
        // here.
        if (controller != top && controller->isViewLoaded())
            controller->view()->hide();
    }
    if (top)
        placeInContent(top->view());
}

void NavigationController::placeInContent(QWidget* view)
{
    // Reparented only when needed, leaving a view already in the content area as it is.
    if (view->parentWidget() != m_content)
        view->setParent(m_content);
    // The view fills the content area from its top-left corner.
    view->setGeometry(QRect(QPoint(0, 0), m_content->size()));
    view->show();
}

void NavigationController::updateBar()
{
    if (!isViewLoaded())
        return;
    ViewController* top = topViewController();
    // Connections always follow the current top; the previous top's signals are dropped.
    disconnect(m_topTitleConnection);
    disconnect(m_topItemConnection);
    disconnect(m_topAppearanceConnection);
    if (top) {
        // A title change on the top screen goes through updateBar to reach the bar's title.
        m_topTitleConnection = connect(top, &ViewController::titleChanged, this, &NavigationController::updateBar);
        // Item changes may hide the bar or move the content, so showTop lays everything out again.
        m_topItemConnection = connect(top->navigationItem(), &NavigationItem::changed, this, &NavigationController::showTop);
        m_topAppearanceConnection = connect(top->navigationItem(), &NavigationItem::appearanceChanged, this, &NavigationController::showTop);
    }
    // The back button is possible only with more than one screen on the stack.
    m_bar->setItem(top ? top->navigationItem() : nullptr, top ? top->title() : QString(), m_stack.size() > 1);
}

} // namespace moxsdk
