/*
 * Keeps a fixed-size black window that owns one root view controller, whose view fills it, and
 * stacks presented views above that view. layers() walks the presentedViewController links from
 * the root, and the top screen, resizing and appearance all use that chain. setLayersAppeared
 * sends a begin and then an end appearance transition only to the layers that are not hidden under
 * a later full-screen presentation. ViewController, a friend, adds and removes presented views
 * through addPresentedView and removePresentedView.
 */
#include "ReaderMoxSDK/platform/ui/Window.h"

#include "ReaderMoxSDK/platform/ui/ScreenMetrics.h"
#include "ReaderMoxSDK/platform/ui/Snapshot.h"
#include "ReaderMoxSDK/platform/ui/ViewController.h"

namespace moxsdk {

Window::Window(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(ScreenMetrics::current().size);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
}

Window::~Window()
{
    // QPointer is null if the root is already gone, and deleting null does nothing.
    delete m_root.data();
}

void Window::setRootViewController(ViewController* controller)
{
    // Setting the current root again returns here, before the delete below could destroy the
    // controller being set.
    if (m_root == controller)
        return;
    if (m_root) {
        // Disappearance goes to the old chain while its controllers still exist, and only if the
        // window is on screen.
        if (isVisible())
            setLayersAppeared(false);
        delete m_root.data();
    }
    m_root = controller;
    // A null controller just clears the root.
    if (!controller)
        return;
    controller->setParent(this);
    controller->setWindow(this);
    QWidget* view = controller->view();
    view->setParent(this);
    view->setGeometry(rect());
    // Lowering keeps the root view beneath any presented views already raised.
    view->lower();
    view->show();
    if (isVisible())
        setLayersAppeared(true);
}

QList<ViewController*> Window::layers() const
{
    QList<ViewController*> chain;
    for (ViewController* layer = m_root; layer; layer = layer->presentedViewController())
        chain.append(layer);
    return chain;
}

ViewController* Window::rootViewController() const
{
    return m_root;
}

ViewController* Window::topViewController() const
{
    const QList<ViewController*> chain = layers();
    return chain.isEmpty() ? nullptr : chain.last();
}

void Window::setLayersAppeared(bool appeared)
{
    const QList<ViewController*> chain = layers();
    // Only layers not covered by a later full-screen presentation are on screen.
    QList<ViewController*> visible;
    // Walks from the top down and prepends, so the visible list stays bottom-up. It stops after
    // the first full-screen layer that is not the root, because that layer hides everything
    // beneath it. Example: root, A (full screen), B (another style) gives A and B.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        visible.prepend(*it);
        if ((*it)->modalPresentationStyle() == ViewController::PresentationStyle::FullScreen && *it != m_root)
            break;
    }
    // Every begin call is made before any end call.
    for (ViewController* layer : visible)
        layer->beginAppearanceTransition(appeared, false);
    for (ViewController* layer : visible)
        layer->endAppearanceTransition();
}

void Window::showEvent(QShowEvent*)
{
    setLayersAppeared(true);
}

void Window::hideEvent(QHideEvent*)
{
    setLayersAppeared(false);
}

void Window::resizeEvent(QResizeEvent*)
{
    for (ViewController* layer : layers()) {
        // Only loaded views are resized.
        if (layer->isViewLoaded())
            layer->view()->setGeometry(rect());
    }
}

void Window::addPresentedView(QWidget* view)
{
    view->setParent(this);
    view->setGeometry(rect());
    view->show();
    // Raising puts the new view above the root and above earlier presentations.
    view->raise();
}

void Window::removePresentedView(QWidget* view)
{
    // Only views that this window parented are detached.
    if (view && view->parentWidget() == this) {
        view->hide();
        view->setParent(nullptr);
    }
}

bool Window::savePng(const QString& path)
{
    return Snapshot::savePng(this, path);
}

} // namespace moxsdk
