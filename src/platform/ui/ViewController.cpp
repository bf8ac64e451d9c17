#include "ReaderMoxSDK/platform/ui/ViewController.h"

#include "ReaderMoxSDK/platform/ui/NavigationController.h"
#include "ReaderMoxSDK/platform/ui/NavigationItem.h"
#include "ReaderMoxSDK/platform/ui/TabBarController.h"
#include "ReaderMoxSDK/platform/ui/TabBarItem.h"
#include "ReaderMoxSDK/platform/ui/Transition.h"
#include "ReaderMoxSDK/platform/ui/Window.h"

#include "ReaderMoxSDK/platform/foundation/Log.h"

#include <QEvent>

#include <algorithm>

namespace moxsdk {

namespace {
constexpr const char* kOwnerProperty = "moxOwningViewController";
}

// Watches the root view for the layout hook and for what puts it on screen
// inside a parent's view or takes it off: placement, showing and hiding (its
// own or an ancestor's, such as a stacked widget turning its page). A separate
// object, so that subclasses filtering events of their own never swallow or
// double it.
class ViewController::LayoutWatcher final : public QObject {
public:
    LayoutWatcher(ViewController* controller, QWidget* view)
        : QObject(view)
        , m_controller(controller)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != parent() || !m_controller)
            return false;
        // A hidden view gets its pending resize when shown, so a show
        // without a resize before it is the first layout, at the initial size.
        const bool layout = event->type() == QEvent::Resize || (event->type() == QEvent::Show && !m_laidOut);
        if (layout) {
            m_laidOut = true;
            m_controller->rootViewLaidOut();
        }
        const QEvent::Type type = event->type();
        if (m_controller && (type == QEvent::ParentChange || type == QEvent::Show))
            m_controller->followParentAppearance();
        else if (m_controller && type == QEvent::Hide)
            m_controller->followViewHidden();
        return false;
    }

private:
    QPointer<ViewController> m_controller;
    bool m_laidOut = false;
};

ViewController::ViewController(QObject* parent)
    : QObject(parent)
{
}

// Only this class's own state is used here: the derived parts have gone, so
// no hook of this controller runs. What it holds is whole and is told.
ViewController::~ViewController()
{
    delete m_viewWatcher.data();
    const bool wasOnScreen = m_appearanceState != AppearanceState::Disappeared;
    m_appearanceState = AppearanceState::Disappeared;
    // Deleted with its own container (a window or a screen that goes), it
    // leaves nothing behind and reports nothing.
    releaseDependents(wasOnScreen && isHeldByContainer());
    // A slide of the view goes with it, unfinished and without its completion:
    // the containers below settle what it would have.
    delete m_view.data();
    leaveParent();
    leavePresenter();
}

// Children and the presented stack are QObject children: they go with this
// controller, disappearing first when it goes from a live container.
void ViewController::releaseDependents(bool disappear)
{
    QList<ViewController*> dependents = m_children;
    if (m_presented)
        dependents.append(m_presented);
    if (disappear) {
        for (ViewController* dependent : std::as_const(dependents))
            dependent->beginAppearanceTransition(false, false);
        for (ViewController* dependent : std::as_const(dependents))
            dependent->endAppearanceTransition();
    }
    for (ViewController* child : std::as_const(m_children))
        child->m_parentViewController = nullptr;
    m_children.clear();
    if (m_presented) {
        m_presented->m_presenting = nullptr;
        m_presented = nullptr;
    }
}

void ViewController::leaveParent()
{
    ViewController* parent = m_parentViewController;
    if (!parent)
        return;
    m_parentViewController = nullptr;
    parent->m_children.removeOne(this);
    parent->didRemoveChild(this);
}

void ViewController::leavePresenter()
{
    ViewController* presenter = m_presenting;
    if (!presenter)
        return;
    m_presenting = nullptr;
    presenter->m_presented = nullptr;
    presenter->presentedWentAway();
}

// What this controller presented went without a dismissal: it is uncovered,
// and on screen again when its window is.
void ViewController::presentedWentAway()
{
    if (isViewLoaded())
        m_view->show();
    Window* host = window();
    if (!host || !host->isVisible())
        return;
    beginAppearanceTransition(true, false);
    endAppearanceTransition();
}

QWidget* ViewController::view()
{
    if (!m_view && !m_loadingView) {
        m_loadingView = true;
        loadView();
        if (!m_view)
            setView(new QWidget);
        m_loadingView = false;
        auto* watcher = new LayoutWatcher(this, m_view);
        m_viewWatcher = watcher;
        m_view->installEventFilter(watcher);
        viewDidLoad();
    }
    return m_view;
}

void ViewController::rootViewLaidOut()
{
    viewDidLayoutSubviews();
}

void ViewController::loadView()
{
    auto* view = new QWidget;
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, Qt::white);
    view->setPalette(palette);
    setView(view);
}

void ViewController::setView(QWidget* view)
{
    if (m_view == view)
        return;
    delete m_view.data();
    m_view = view;
    if (!view)
        return;
    view->setProperty(kOwnerProperty, QVariant::fromValue(QPointer<QObject>(this)));
    if (m_viewFont)
        view->setFont(*m_viewFont);
}

void ViewController::setViewFont(const QFont& font)
{
    m_viewFont = font;
    if (m_view)
        m_view->setFont(font);
}

ViewController* ViewController::owning(const QWidget* view)
{
    for (QWidget* ancestor = view ? view->parentWidget() : nullptr; ancestor; ancestor = ancestor->parentWidget()) {
        const QVariant owner = ancestor->property(kOwnerProperty);
        if (owner.isValid())
            return qobject_cast<ViewController*>(owner.value<QPointer<QObject>>().data());
    }
    return nullptr;
}

void ViewController::setTitle(const QString& title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit titleChanged(title);
}

NavigationItem* ViewController::navigationItem()
{
    if (!m_navigationItem)
        m_navigationItem = new NavigationItem(this);
    return m_navigationItem;
}

TabBarItem* ViewController::tabBarItem()
{
    if (!m_tabBarItem)
        m_tabBarItem = new TabBarItem(this);
    return m_tabBarItem;
}

void ViewController::addChild(ViewController* child)
{
    insertChild(child, m_children.size());
}

void ViewController::insertChild(ViewController* child, qsizetype index)
{
    if (!child || child == this || child->m_parentViewController == this)
        return;
    if (child->m_parentViewController)
        child->removeFromParent();
    child->setParent(this);
    child->m_parentViewController = this;
    m_children.insert(std::clamp<qsizetype>(index, 0, m_children.size()), child);
    didAddChild(child);
    child->followParentAppearance();
}

// A child is on screen while its parent is, the parent lets it follow, and
// its view is shown inside the parent's: a host placing a kit screen in its
// shown layout, or turning a stacked widget's page to it, brings it on screen
// then. Containers, which start their children's appearance before placing
// their views, are not affected.
void ViewController::followParentAppearance()
{
    ViewController* parent = m_parentViewController;
    if (!parent || m_appearanceState != AppearanceState::Disappeared || !isPlacedInParentView() || isHiddenInParentView())
        return;
    const AppearanceState parentState = parent->m_appearanceState;
    if (parentState != AppearanceState::Appearing && parentState != AppearanceState::Appeared)
        return;
    if (!parent->childrenReceivingAppearance().contains(this))
        return;
    beginAppearanceTransition(true, false);
    if (parentState == AppearanceState::Appeared)
        endAppearanceTransition();
}

// The view hidden inside the parent's (a stacked widget's page turned away,
// the view taken out) takes the child off screen. Containers hide only the
// views of children they already took off.
void ViewController::followViewHidden()
{
    if (m_appearanceState != AppearanceState::Appeared && m_appearanceState != AppearanceState::Appearing)
        return;
    if (!isHiddenInParentView())
        return;
    beginAppearanceTransition(false, false);
    endAppearanceTransition();
}

bool ViewController::isPlacedInParentView() const
{
    const ViewController* parent = m_parentViewController;
    return parent && m_view && parent->m_view && parent->m_view->isAncestorOf(m_view);
}

// Placed inside the parent's view with itself or a view in between hidden.
bool ViewController::isHiddenInParentView() const
{
    return isPlacedInParentView() && !m_view->isVisibleTo(m_parentViewController->m_view);
}

QList<ViewController*> ViewController::childrenReceivingAppearance() const
{
    QList<ViewController*> shown;
    for (ViewController* child : m_children) {
        if (!child->isHiddenInParentView())
            shown.append(child);
    }
    return shown;
}

void ViewController::removeFromParent()
{
    ViewController* parent = m_parentViewController;
    if (!parent)
        return;
    if (m_appearanceState != AppearanceState::Disappeared) {
        beginAppearanceTransition(false, false);
        endAppearanceTransition();
    }
    if (m_view && parent->isViewLoaded() && parent->view()->isAncestorOf(m_view)) {
        m_view->hide();
        m_view->setParent(nullptr);
    }
    parent->m_children.removeOne(this);
    m_parentViewController = nullptr;
    setParent(nullptr);
    parent->didRemoveChild(this);
}

NavigationController* ViewController::navigationController() const
{
    for (ViewController* ancestor = m_parentViewController; ancestor; ancestor = ancestor->m_parentViewController) {
        if (auto* navigation = qobject_cast<NavigationController*>(ancestor))
            return navigation;
    }
    return nullptr;
}

TabBarController* ViewController::tabBarController() const
{
    for (ViewController* ancestor = m_parentViewController; ancestor; ancestor = ancestor->m_parentViewController) {
        if (auto* tabBar = qobject_cast<TabBarController*>(ancestor))
            return tabBar;
    }
    return nullptr;
}

ViewController* ViewController::outermostParent()
{
    ViewController* controller = this;
    while (controller->m_parentViewController)
        controller = controller->m_parentViewController;
    return controller;
}

const ViewController* ViewController::outermostParent() const
{
    return const_cast<ViewController*>(this)->outermostParent();
}

Window* ViewController::window() const
{
    const ViewController* root = outermostParent();
    if (root->m_window)
        return root->m_window;
    return root->m_presenting ? root->m_presenting->window() : nullptr;
}

ViewController* ViewController::presentingViewController() const
{
    return outermostParent()->m_presenting;
}

ViewController* ViewController::presentedViewController() const
{
    return outermostParent()->m_presented;
}

void ViewController::present(ViewController* controller, bool animated, std::function<void()> completion)
{
    ViewController* presenter = outermostParent();
    if (!controller || controller == presenter || controller->m_presenting)
        return;
    presenter->finishPresentationTransition();
    Window* host = window();
    if (!host) {
        MOX_PRINT(QStringLiteral("present: %1 is not in a window").arg(printable(this)));
        return;
    }
    if (presenter->m_presented) {
        MOX_PRINT(QStringLiteral("present: %1 already presents a screen").arg(printable(presenter)));
        return;
    }
    if (controller->m_parentViewController)
        controller->removeFromParent();
    controller->setParent(presenter);
    controller->m_presenting = presenter;
    presenter->m_presented = controller;
    host->addPresentedView(controller->view());

    const bool visible = presenter->m_appearanceState != AppearanceState::Disappeared;
    const bool covers = controller->m_presentationStyle == PresentationStyle::FullScreen;
    if (visible) {
        if (covers)
            presenter->beginAppearanceTransition(false, animated);
        controller->beginAppearanceTransition(true, animated);
    }
    const QRect frame = controller->view()->geometry();
    const QPoint below(frame.x(), frame.y() + frame.height());
    auto done = [presenter = QPointer<ViewController>(presenter), controller = QPointer<ViewController>(controller),
                    visible, covers, completion = std::move(completion)]() {
        if (presenter && covers) {
            if (visible)
                presenter->endAppearanceTransition();
            if (presenter->isViewLoaded())
                presenter->view()->hide();
        }
        if (visible && controller)
            controller->endAppearanceTransition();
        if (completion)
            completion();
    };
    if (animated)
        presenter->m_presentationTransition = Transition::slide(controller->view(), below, frame.topLeft(), std::move(done));
    else
        done();
}

void ViewController::dismiss(bool animated, std::function<void()> completion)
{
    ViewController* root = outermostParent();
    ViewController* presenter = root->m_presented ? root : root->m_presenting.data();
    if (presenter)
        presenter->dismissPresented(animated, std::move(completion));
}

void ViewController::dismissPresented(bool animated, std::function<void()> completion)
{
    finishPresentationTransition();
    ViewController* presented = m_presented;
    if (!presented)
        return;
    if (presented->m_presented)
        presented->dismissPresented(false, {});
    const bool appeared = presented->m_appearanceState != AppearanceState::Disappeared;
    const bool covers = presented->m_presentationStyle == PresentationStyle::FullScreen;
    if (covers && isViewLoaded())
        view()->show();
    if (appeared) {
        presented->beginAppearanceTransition(false, animated);
        if (covers)
            beginAppearanceTransition(true, animated);
    }
    QWidget* presentedView = presented->view();
    const QRect frame = presentedView->geometry();
    auto done = [self = QPointer<ViewController>(this), presented = QPointer<ViewController>(presented), appeared,
                    completion = std::move(completion)]() mutable {
        if (self && presented)
            self->finishDismissal(presented, appeared, std::move(completion));
    };
    if (animated) {
        m_presentationTransition = Transition::slide(presentedView, frame.topLeft(),
            QPoint(frame.x(), frame.y() + frame.height()), std::move(done));
    } else {
        done();
    }
}

// A new presentation or dismissal first completes the one still sliding.
void ViewController::finishPresentationTransition()
{
    if (m_presentationTransition)
        m_presentationTransition->finishNow();
}

void ViewController::finishDismissal(ViewController* presented, bool appeared, std::function<void()> completion)
{
    const bool covers = presented->m_presentationStyle == PresentationStyle::FullScreen;
    if (Window* host = window())
        host->removePresentedView(presented->view());
    m_presented = nullptr;
    presented->m_presenting = nullptr;
    if (appeared) {
        presented->endAppearanceTransition();
        if (covers)
            endAppearanceTransition();
    }
    presented->deleteLater();
    if (completion)
        completion();
}

void ViewController::beginAppearanceTransition(bool appearing, bool animated)
{
    if (appearing) {
        if (m_appearanceState == AppearanceState::Appeared || m_appearanceState == AppearanceState::Appearing)
            return;
        view();
        m_appearanceState = AppearanceState::Appearing;
        m_transitionAnimated = animated;
        viewWillAppear(animated);
    } else {
        if (m_appearanceState == AppearanceState::Disappeared || m_appearanceState == AppearanceState::Disappearing)
            return;
        m_appearanceState = AppearanceState::Disappearing;
        m_transitionAnimated = animated;
        viewWillDisappear(animated);
    }
    for (ViewController* child : childrenReceivingAppearance())
        child->beginAppearanceTransition(appearing, animated);
}

void ViewController::endAppearanceTransition()
{
    if (m_appearanceState == AppearanceState::Appearing) {
        m_appearanceState = AppearanceState::Appeared;
        viewDidAppear(m_transitionAnimated);
    } else if (m_appearanceState == AppearanceState::Disappearing) {
        m_appearanceState = AppearanceState::Disappeared;
        viewDidDisappear(m_transitionAnimated);
    } else {
        return;
    }
    for (ViewController* child : childrenReceivingAppearance())
        child->endAppearanceTransition();
}

} // namespace moxsdk
