/*
 * Runs a page turn from gesture to settled pages. A pan or edge tap calls beginTurn, which asks
 * the data source for the incoming pages and hands snapshots of leaf front, leaf back and the page
 * beneath to the overlay. The drag moves the overlay's edge, and finishTurn animates it to one
 * side, then installs or discards the incoming pages. setViewControllers plays the same curl for
 * programmatic turns after installing the new pages. m_turn holds all state of the turn under way;
 * taps and drags refuse to start while it is active, and setViewControllers settles it first.
 */
#include "ReaderMoxSDK/platform/ui/PageCurlController.h"

#include "ReaderMoxSDK/platform/ui/PageCurlOverlay.h"
#include "ReaderMoxSDK/platform/ui/PanGestureRecognizer.h"
#include "ReaderMoxSDK/platform/ui/ScreenMetrics.h"
#include "ReaderMoxSDK/platform/ui/TapGestureRecognizer.h"

#include <QEvent>

#include <algorithm>
#include <utility>

namespace moxsdk {

PageCurlController::PageCurlController(QObject* parent)
    : ViewController(parent)
{
}

PageCurlController::~PageCurlController() = default;

void PageCurlController::loadView()
{
    auto* root = new QWidget;
    // The filter passes the root's resizes to layoutViews, which keeps every page and the overlay
    // at the root's size.
    root->installEventFilter(this);
    m_overlay = new PageCurlOverlay(root);
    // Installed first, the tap sees events after the pan; it keeps them.
    m_tap = new TapGestureRecognizer(root);
    connect(m_tap, &TapGestureRecognizer::recognized, this, &PageCurlController::handleTap);
    m_pan = new PanGestureRecognizer(root, [this](PanGestureRecognizer& pan) { handlePan(pan); });
    // With no page shown, a drag never begins.
    m_pan->setShouldBegin([this](PanGestureRecognizer&) { return shownController() != nullptr; });
    setView(root);
}

QList<QObject*> PageCurlController::gestureRecognizers() const
{
    return { m_tap, m_pan };
}

void PageCurlController::handleTap(QPoint position)
{
    if (m_turn.active)
        return;
    const qreal width = view()->width();
    // With width 400, a tap right of 320 turns forward and one left of 80 turns back. The velocity
    // is twice the flick threshold in the turn's direction (-600 or 600), so finishTurn counts the
    // turn as completed wherever the edge is.
    if (position.x() > width * (1 - kTapZone)) {
        if (beginTurn(NavigationDirection::forward))
            finishTurn(-2 * kFlickVelocity);
    } else if (position.x() < width * kTapZone) {
        if (beginTurn(NavigationDirection::reverse))
            finishTurn(2 * kFlickVelocity);
    }
}

bool PageCurlController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view() && event->type() == QEvent::Resize)
        layoutViews();
    // Returns false so the root still handles its own resize.
    return false;
}

void PageCurlController::layoutViews()
{
    const QRect bounds = view()->rect();
    for (ViewController* controller : std::as_const(m_viewControllers))
        controller->view()->setGeometry(bounds);
    m_overlay->setGeometry(bounds);
}

ViewController* PageCurlController::shownController() const
{
    return m_viewControllers.isEmpty() ? nullptr : m_viewControllers.last();
}

QPixmap PageCurlController::image(ViewController* controller)
{
    // A null controller, such as the absent back of a single-sided leaf, gives a null pixmap.
    if (!controller)
        return {};
    QWidget* page = controller->view();
    // A page not yet under the root is moved there hidden, so it can be sized to the root and
    // rendered without appearing.
    if (page->parentWidget() != view()) {
        page->setParent(view());
        page->hide();
    }
    page->setGeometry(view()->rect());
    // Drawn at the phone's scale at least, so the curl stays sharp there.
    const qreal scale = qMax(view()->devicePixelRatioF(), ScreenMetrics::current().scale);
    QPixmap pixmap(page->size() * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::white);
    page->render(&pixmap);
    return pixmap;
}

void PageCurlController::install(const QList<ViewController*>& viewControllers)
{
    // The new list is stored before old pages go. If removing one reaches didRemoveChild, that
    // page is no longer listed and the new list is left alone.
    const QList<ViewController*> previous = m_viewControllers;
    m_viewControllers = viewControllers;
    for (ViewController* controller : previous) {
        if (!viewControllers.contains(controller))
            discard({ controller });
    }
    for (ViewController* controller : viewControllers) {
        addChild(controller);
        QWidget* page = controller->view();
        page->setParent(view());
        page->setGeometry(view()->rect());
        // Only the last entry, the page on screen, is visible; a back side stays hidden and is
        // seen only as a snapshot.
        page->setVisible(controller == shownController());
    }
    if (ViewController* shown = shownController())
        shown->view()->raise();
    // The overlay stays above every page, so a curl already playing covers the newly shown page.
    m_overlay->raise();
}

void PageCurlController::discard(const QList<ViewController*>& viewControllers)
{
    for (ViewController* controller : viewControllers) {
        // Incoming pages are only parented here, not children, so they skip removal and are just
        // hidden and deleted later.
        if (controller->parentViewController() == this)
            controller->removeFromParent();
        controller->view()->hide();
        controller->deleteLater();
    }
}

void PageCurlController::discardIncoming(const QList<QPointer<ViewController>>& viewControllers)
{
    for (const QPointer<ViewController>& controller : viewControllers) {
        // Pages a host already deleted are null and skipped.
        if (controller)
            discard({ controller.data() });
    }
}

// A page a host deleted is forgotten; the back of a leaf goes with its front,
// and turns wait for the next page set.
void PageCurlController::didRemoveChild(ViewController* child)
{
    // This is read before removal, which changes which entry is last.
    const bool wasShown = shownController() == child;
    if (!m_viewControllers.removeOne(child) || !wasShown)
        return;
    // With [back, front] and front deleted, back is discarded and the list left empty, so no page
    // shows and pans no longer begin.
    discard(std::exchange(m_viewControllers, {}));
}

void PageCurlController::setViewControllers(const QList<ViewController*>& viewControllers,
    NavigationDirection direction, bool animated, std::function<void(bool finished)> completion)
{
    // An empty list or null first page changes nothing and never calls completion.
    if (viewControllers.isEmpty() || !viewControllers.first())
        return;
    view();
    finishTurnNow();
    ViewController* front = viewControllers.first();
    ViewController* back = viewControllers.size() > 1 ? viewControllers[1] : nullptr;
    // The back side is stored first and the page to show last, since shownController reads the
    // last entry.
    QList<ViewController*> ordered;
    if (back)
        ordered.append(back);
    ordered.append(front);

    ViewController* shown = shownController();
    // Without animation, with nothing shown, or with the same page again, the pages are installed
    // at once and completion runs synchronously with true.
    if (!animated || !shown || shown == front) {
        install(ordered);
        if (completion)
            completion(true);
        return;
    }
    // Going forward, the old page is the leaf and starts flat (edge at width). Going back, the new
    // page is the leaf and starts fully turned (edge at minus width).
    const bool forward = direction == NavigationDirection::forward;
    m_turn = Turn();
    m_turn.active = true;
    m_turn.direction = direction;
    m_turn.startEdge = forward ? view()->width() : -view()->width();
    // Taken before the page that leaves is dropped.
    showTurn(forward ? shown : front, back, forward ? front : shown);
    // The new page is current at once; the curl plays over it.
    install(ordered);
    // At width 400 forward, the edge runs from 400 to -400, so the fold at (edge + width) / 2
    // sweeps from the right side to the spine.
    animateTurn(forward ? -view()->width() : view()->width(), [this, completion] {
        endTurn();
        if (completion)
            completion(true);
        emit interactionEnded();
    });
}

void PageCurlController::showTurn(ViewController* leafFront, ViewController* leafBack, ViewController* beneath)
{
    m_turn.leafFront = leafFront;
    m_turn.leafBack = leafBack;
    m_turn.beneath = beneath;
    // Each source is kept weakly beside its snapshot so pageContentChanged can retake it while it
    // exists.
    m_turn.pages.leafFront = image(leafFront);
    m_turn.pages.leafBack = image(leafBack);
    m_turn.pages.beneath = image(beneath);
    m_overlay->setGeometry(view()->rect());
    m_overlay->setPages(m_turn.pages);
    m_overlay->setEdge(m_turn.startEdge);
    m_overlay->show();
    m_overlay->raise();
}

void PageCurlController::pageContentChanged()
{
    if (!m_turn.active)
        return;
    // A page dropped since (a programmatic turn's old page) keeps its image.
    if (m_turn.leafFront)
        m_turn.pages.leafFront = image(m_turn.leafFront);
    if (m_turn.leafBack)
        m_turn.pages.leafBack = image(m_turn.leafBack);
    if (m_turn.beneath)
        m_turn.pages.beneath = image(m_turn.beneath);
    m_overlay->setPages(m_turn.pages);
}

void PageCurlController::endTurn()
{
    // Clears the weak pointers, the incoming list and the animation pointer, so later calls see no
    // turn.
    m_turn = Turn();
    m_overlay->clear();
}

void PageCurlController::finishTurnNow()
{
    if (!m_turn.active)
        return;
    if (m_turn.animation) {
        // The animation's completion settles the turn.
        m_turn.animation->stop();
        return;
    }
    // A drag turn with no animation yet: its incoming pages are dropped and the rest of the drag
    // is ignored until release.
    discardIncoming(m_turn.incoming);
    endTurn();
    m_ignoringDrag = true;
}

void PageCurlController::animateTurn(qreal targetEdge, std::function<void()> done)
{
    // The animation starts from the current edge, so a release mid-drag continues from the finger.
    // At progress 0.5 from 120 to -400, the edge is -140.
    const qreal from = m_overlay->edge();
    m_turn.animation = Animation::start(
        this, kTurnDurationMs, [this, from, targetEdge](qreal progress) { m_overlay->setEdge(from + (targetEdge - from) * progress); },
        [done = std::move(done)](bool) { done(); });
}

void PageCurlController::handlePan(PanGestureRecognizer& pan)
{
    switch (pan.state()) {
    case PanGestureRecognizer::State::began:
        // A leftward start (negative x) turns forward; anything else, zero included, turns back.
        // The drag is ignored if a turn is running or no page lies that way.
        m_ignoringDrag = m_turn.active
            || !beginTurn(pan.translation().x() < 0 ? NavigationDirection::forward : NavigationDirection::reverse);
        break;
    case PanGestureRecognizer::State::changed:
        if (!m_ignoringDrag && m_turn.dragging) {
            const qreal w = view()->width();
            // The edge moves twice the finger's distance so the fold follows the finger. At width
            // 400 forward, a drag of -100 gives edge 200 and fold 300.
            m_overlay->setEdge(qBound(-w, m_turn.startEdge + 2 * pan.translation().x(), w));
        }
        break;
    case PanGestureRecognizer::State::ended:
    case PanGestureRecognizer::State::cancelled:
        if (!m_ignoringDrag && m_turn.dragging)
            finishTurn(pan.velocity().x());
        // This is reset on release so the next drag is judged afresh.
        m_ignoringDrag = false;
        break;
    default:
        break;
    }
}

bool PageCurlController::beginTurn(NavigationDirection direction)
{
    ViewController* shown = shownController();
    PageCurlControllerDataSource* dataSource = m_dataSource.get();
    if (!shown || !dataSource)
        return false;
    const bool forward = direction == NavigationDirection::forward;
    auto ask = [&](ViewController* from) {
        ViewController* answer = forward ? dataSource->viewControllerAfter(this, from) : dataSource->viewControllerBefore(this, from);
        // Parenting each answer here is how the controller takes it, before it becomes a child.
        if (answer)
            answer->setParent(this);
        return answer;
    };
    ViewController* first = ask(shown);
    if (!first)
        return false;
    QList<ViewController*> incoming { first };
    // Double-sided, the first answer is the leaf's back and the second the page that comes to
    // show. Without the second, the turn is refused and the first dropped.
    if (m_doubleSided) {
        ViewController* second = ask(first);
        if (!second) {
            discard(incoming);
            return false;
        }
        incoming.append(second);
    }
    m_turn = Turn();
    m_turn.incoming = QList<QPointer<ViewController>>(incoming.begin(), incoming.end());
    m_turn.active = true;
    m_turn.dragging = true;
    m_turn.direction = direction;
    m_turn.startEdge = forward ? view()->width() : -view()->width();
    // Forward, the shown page is the leaf over the last incoming page; back, the last incoming
    // page is the leaf over the shown one. Single-sided, the leaf has no back image.
    showTurn(forward ? shown : incoming.last(), m_doubleSided ? first : nullptr, forward ? incoming.last() : shown);
    return true;
}

void PageCurlController::finishTurn(qreal velocity)
{
    const bool forward = m_turn.direction == NavigationDirection::forward;
    const qreal edge = m_overlay->edge();
    // Without a flick, the turn completes once the edge has crossed zero, putting the fold past
    // mid-width, in the turn's direction.
    bool completed = forward ? edge < 0 : edge > 0;
    // A fast release decides instead: leftward completes a forward turn and undoes a back one,
    // rightward the opposite. For example, forward at edge 100 with velocity -500 completes; with
    // velocity 0 it would not.
    if (velocity < -kFlickVelocity)
        completed = forward;
    else if (velocity > kFlickVelocity)
        completed = !forward;
    m_turn.dragging = false;
    const qreal w = view()->width();
    // A completed forward turn or an undone back turn ends fully over (-width); the other two
    // cases end flat (+width).
    const qreal target = forward == completed ? -w : w;
    animateTurn(target, [this, completed] {
        // Taken before install replaces the list, for the delegate.
        const QList<ViewController*> previous = m_viewControllers;
        const QList<QPointer<ViewController>> incoming = std::exchange(m_turn.incoming, {});
        // A page deleted on the way leaves the turn undone.
        const bool whole = std::none_of(incoming.begin(), incoming.end(), [](const auto& page) { return page.isNull(); });
        const bool turned = completed && whole;
        if (turned)
            install(QList<ViewController*>(incoming.begin(), incoming.end()));
        else
            discardIncoming(incoming);
        endTurn();
        // The delegate hears of taps and drags alike, always with finished true.
        if (auto* delegate = m_delegate.get())
            delegate->didFinishAnimating(this, true, previous, turned);
        emit interactionEnded();
    });
}

} // namespace moxsdk
