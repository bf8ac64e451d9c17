#include "ReaderMoxSDK/platform/ui/ViewController.h"

#include "ReaderMoxSDK/platform/ui/NavigationController.h"
#include "ReaderMoxSDK/platform/ui/NavigationItem.h"
#include "ReaderMoxSDK/platform/ui/TabBarController.h"
#include "ReaderMoxSDK/platform/ui/TabBarItem.h"
#include "ReaderMoxSDK/platform/ui/Transition.h"
#include "ReaderMoxSDK/platform/ui/Window.h"

#include "ReaderMoxSDK/platform/foundation/Log.h"

#include <QEvent>

namespace moxsdk {

namespace {
constexpr const char* kOwnerProperty = "moxOwningViewController";
}

// Watches the root view for the layout hook and for its placement in a
// parent's view. A separate object, so that subclasses filtering events of
// their own never swallow or double it.
class ViewController::LayoutWatcher final : public QObject {
public:
    LayoutWatcher(ViewController* controller, QWidget* view)
        : QObject(view)
        , m_controller(controller)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A hidden view gets its pending resize when shown, so a show
        // without a resize before it is the first layout, at the initial size.
        const bool layout = event->type() == QEvent::Resize || (event->type() == QEvent::Show && !m_laidOut);
        if (layout && watched == parent() && m_controller) {
            m_laidOut = true;
            m_controller->rootViewLaidOut();
        }
        // Placed in a parent's view, directly or inside a view placed later.
        const bool placed = event->type() == QEvent::ParentChange || event->type() == QEvent::Show;
        if (placed && watched == parent() && m_controller)
            m_controller->followParentAppearance();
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

ViewController::~ViewController()
{
    delete m_view.data();
}

QWidget* ViewController::view()
{
    if (!m_view && !m_loadingView) {
        m_loadingView = true;
        loadView();
        if (!m_view)
            setView(new QWidget);
        m_loadingView = false;
        m_view->installEventFilter(new LayoutWatcher(this, m_view));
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
    if (!child || child == this || child->m_parentViewController == this)
        return;
    if (child->m_parentViewController)
        child->removeFromParent();
    child->setParent(this);
    child->m_parentViewController = this;
    m_children.append(child);
    didAddChild(child);
    child->followParentAppearance();
}

// A child placed in its parent's view while the parent is on screen (a host
// adding a kit screen to its shown layout) comes on screen then, as it would
// have with the parent's own appearance. Containers, which start their
// children's appearance before placing their views, are not affected.
void ViewController::followParentAppearance()
{
    ViewController* parent = m_parentViewController;
    if (!parent || !m_view || !parent->isViewLoaded() || m_appearanceState != AppearanceState::Disappeared)
        return;
    const AppearanceState parentState = parent->m_appearanceState;
    if (parentState != AppearanceState::Appearing && parentState != AppearanceState::Appeared)
        return;
    if (!parent->m_view->isAncestorOf(m_view) || !parent->childrenReceivingAppearance().contains(this))
        return;
    beginAppearanceTransition(true, false);
    if (parentState == AppearanceState::Appeared)
        endAppearanceTransition();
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
