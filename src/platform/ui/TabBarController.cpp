/*
 * Shows one child controller at a time in a content area above a TabBar, and uses the children as
 * tabs in child order. didAddChild and didRemoveChild rebuild the bar's items and keep a child
 * selected while any exist. select is the one path that changes the selection. It wraps the swap
 * in appearance transitions while this controller is on screen, lays out again, and updates the
 * bar and the signal. layoutContent reparents the selected view into the content area, hides the
 * other children's views and sizes the bar by its visibility.
 */
#include "ReaderMoxSDK/platform/ui/TabBarController.h"

#include "ReaderMoxSDK/platform/ui/ContainerView.h"
#include "ReaderMoxSDK/platform/ui/NavigationController.h"
#include "ReaderMoxSDK/platform/ui/TabBar.h"

namespace moxsdk {

TabBarController::TabBarController(QObject* parent)
    : ViewController(parent)
{
}

void TabBarController::loadView()
{
    auto* view = new ContainerView([this] { layoutContent(); });
    m_content = new QWidget(view);
    m_tabBar = new TabBar(view);
    connect(m_tabBar, &TabBar::tapped, this, &TabBarController::handleTap);
    setView(view);
    // Children added before the view loaded got no tabs, because refreshTabs returns while the bar
    // is null. This call fills them in.
    refreshTabs();
}

TabBar* TabBarController::tabBar()
{
    // Asking for the view first makes the view, and with it the bar, exist before the bar is
    // returned.
    view();
    return m_tabBar;
}

void TabBarController::setViewControllers(const QList<ViewController*>& controllers)
{
    // A copy, because removing children changes the child list while it is walked.
    const QList<ViewController*> former = childViewControllers();
    for (ViewController* controller : former) {
        // Only controllers left out of the new list are detached, and their deletion waits for the
        // event loop.
        if (!controllers.contains(controller)) {
            controller->removeFromParent();
            controller->deleteLater();
        }
    }
    for (ViewController* controller : controllers)
        addChild(controller);
}

void TabBarController::setSelectedIndex(int index)
{
    if (index < 0 || index >= childViewControllers().size())
        return;
    select(childViewControllers().at(index));
}

void TabBarController::handleTap(int index)
{
    ViewController* controller = childViewControllers().value(index);
    // The shouldSelect hook vets taps only. setSelectedIndex goes straight to select.
    if (!controller || (m_shouldSelect && !m_shouldSelect(controller)))
        return;
    select(controller);
}

void TabBarController::select(ViewController* controller)
{
    if (m_selected == controller)
        return;
    QPointer<ViewController> former = m_selected;
    // Appearance callbacks are sent only while this controller is on screen. Both transitions
    // begin before the swap and end after layoutContent, so each child sees its view already shown
    // or hidden.
    const bool appearance = isAppeared();
    if (appearance) {
        if (former)
            former->beginAppearanceTransition(false, false);
        controller->beginAppearanceTransition(true, false);
    }
    m_selected = controller;
    layoutContent();
    if (appearance) {
        if (former)
            former->endAppearanceTransition();
        controller->endAppearanceTransition();
    }
    // The bar is null until the view loads.
    if (m_tabBar)
        m_tabBar->setSelectedIndex(selectedIndex());
    emit selectedIndexChanged(selectedIndex());
}

QList<ViewController*> TabBarController::childrenReceivingAppearance() const
{
    // Only the selected tab receives appearance callbacks from this controller.
    if (m_selected)
        return { m_selected.data() };
    return {};
}

void TabBarController::didAddChild(ViewController* child)
{
    refreshTabs();
    // The first child added while none is selected becomes selected. Later additions leave the
    // selection alone.
    if (!m_selected)
        select(child);
}

void TabBarController::didRemoveChild(ViewController* child)
{
    // Clearing first lets the next step fall back to the first remaining tab. For example,
    // removing the selected second of three tabs selects the first.
    if (m_selected == child)
        m_selected = nullptr;
    refreshTabs();
    if (!m_selected && !childViewControllers().isEmpty())
        select(childViewControllers().first());
}

void TabBarController::replaceRemovedTab(ViewController* removed, ViewController* fresh, int index)
{
    // With no tab selected, adding the fresh one selects it.
    if (m_selected == removed)
        m_selected = nullptr;
    insertChild(fresh, index);
}

void TabBarController::setTabBarHidden(bool hidden)
{
    if (m_tabBarHidden == hidden)
        return;
    m_tabBarHidden = hidden;
    layoutContent();
}

bool TabBarController::isTabBarVisible() const
{
    if (m_tabBarHidden)
        return false;
    // Any screen in the selected stack that hides the bottom bar hides it, not just the top
    // screen.
    if (auto* navigation = qobject_cast<NavigationController*>(m_selected.data())) {
        for (ViewController* controller : navigation->viewControllers()) {
            if (controller->hidesBottomBarWhenPushed())
                return false;
        }
    }
    return true;
}

void TabBarController::updateTabBarVisibility()
{
    layoutContent();
}

void TabBarController::refreshTabs()
{
    if (!m_tabBar)
        return;
    QList<TabBarItem*> items;
    QStringList titles;
    for (ViewController* controller : childViewControllers()) {
        // A navigation tab shows its root screen's item, as set by the tab's creator.
        auto* navigation = qobject_cast<NavigationController*>(controller);
        // A navigation controller with an empty stack supplies its own item and title.
        ViewController* source = navigation && !navigation->viewControllers().isEmpty()
            ? navigation->viewControllers().first()
            : controller;
        items.append(source->tabBarItem());
        titles.append(source->title());
    }
    m_tabBar->setItems(items, titles);
    // Going through -1 forces TabBar to refresh the new buttons even when the selected index has
    // not changed.
    m_tabBar->setSelectedIndex(-1);
    m_tabBar->setSelectedIndex(selectedIndex());
    layoutContent();
}

void TabBarController::layoutContent()
{
    // The content area and the bar exist only once the view is loaded.
    if (!isViewLoaded())
        return;
    const QRect all = m_content->parentWidget()->rect();
    const bool barVisible = isTabBarVisible();
    // The bar sits at the bottom at its hint height even when hidden. With an 800-pixel view and
    // an 83-pixel bar, the bar is at 717 and the content is 717 high when the bar is visible, or
    // 800 when it is hidden.
    const int barHeight = m_tabBar->sizeHint().height();
    m_tabBar->setGeometry(0, all.height() - barHeight, all.width(), barHeight);
    m_tabBar->setVisible(barVisible);
    m_tabBar->raise();
    m_content->setGeometry(barVisible ? all.adjusted(0, 0, 0, -barHeight) : all);
    for (ViewController* controller : childViewControllers()) {
        if (controller != m_selected && controller->isViewLoaded())
            controller->view()->hide();
    }
    if (m_selected) {
        QWidget* view = m_selected->view();
        // A tab's view is moved into the content area the first time it is selected.
        if (view->parentWidget() != m_content)
            view->setParent(m_content);
        view->setGeometry(QRect(QPoint(0, 0), m_content->size()));
        view->show();
    }
}

} // namespace moxsdk
