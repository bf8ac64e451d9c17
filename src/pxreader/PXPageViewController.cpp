/*
 * Hosts one page-turning container, chosen by transition style: a page-curl controller, a circular
 * scroll view, a cover view or a gradually revealing view. It is data source and delegate for all
 * of them: it passes their neighbour requests to its own data source and reports each new current
 * page to its own delegate. Turns asked for while a container moves are queued and replayed on
 * interactionEnded. Neighbours fetched for a double-sided curl are cached until the turn ends. A
 * page with no next page is remembered until the next touch on the pages.
 */
#include "ReaderMoxSDK/pxreader/PXPageViewController.h"

#include "ReaderMoxSDK/pxreader/PXCircleScrollView.h"
#include "ReaderMoxSDK/pxreader/PXContentViewController.h"
#include "ReaderMoxSDK/pxreader/PXCoverPageView.h"
#include "ReaderMoxSDK/pxreader/PXGraduallyShowView.h"
#include "ReaderMoxSDK/pxreader/RGAsyncLayer.h"

#include "ReaderMoxSDK/platform/ui/PageCurlController.h"
#include "ReaderMoxSDK/platform/ui/ScreenMetrics.h"
#include "ReaderMoxSDK/platform/ui/ScrollModel.h"
#include "ReaderMoxSDK/platform/ui/TapGestureRecognizer.h"

#include <QApplication>
#include <QEvent>

namespace moxsdk {

namespace {
// A container leaves at once; what it shows goes with it unless the caller
// shows a page of it again right away.
void discardContainer(QWidget* container)
{
    // Hidden and unparented so it leaves the screen now; deleteLater frees it only once control
    // returns to the event loop, after the current call has unwound.
    container->hide();
    container->setParent(nullptr);
    container->deleteLater();
}

// A page view fetched but never shown.
void releaseUnshown(QPointer<QWidget>& view)
{
    // A page without a parent was never placed in a container; one with a parent belongs to it and
    // is left alone. The pointer is cleared either way.
    if (view && !view->parentWidget())
        view->deleteLater();
    view = nullptr;
}
}

PXPageViewController::PXPageViewController(TransitionStyle transitionStyle, QObject* parent)
    : ViewController(parent)
    , m_transitionStyle(transitionStyle)
{
}

PXPageViewController::~PXPageViewController()
{
    // Frees pages fetched but never shown: a queued turn's page and the curl caches.
    dropPendingTurn();
    releaseCaches();
}

void PXPageViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    // Every touch that begins on the pages starts a new gesture.
    qApp->installEventFilter(this);
    // The first container is built once the view exists; later style changes rebuild it.
    transitionStyleDidChange();
}

void PXPageViewController::loadView()
{
    ViewController::loadView();
    // Sized like the screen until its parent lays it out, as on the phone.
    view()->resize(ScreenMetrics::current().size);
}

bool PXPageViewController::eventFilter(QObject* watched, QEvent* event)
{
    // Root resizes resize the containers; the filter never consumes an event.
    if (event->type() == QEvent::Resize && isViewLoaded() && watched == view()) {
        followViewSize();
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() && isViewLoaded()) {
        auto* widget = static_cast<QWidget*>(watched);
        // A press on the root view or anything inside it lets the data source be asked again for a
        // next page it had none for.
        if (widget == view() || view()->isAncestorOf(widget))
            m_noPageAfter = nullptr;
    }
    return false;
}

void PXPageViewController::followViewSize()
{
    const QRect bounds = view()->rect();
    if (m_pageViewController)
        m_pageViewController->view()->setGeometry(bounds);
    if (m_scrollView) {
        m_scrollView->setGeometry(bounds);
        m_scrollView->resetScrollView();
    }
    if (m_coverView)
        m_coverView->setGeometry(bounds);
    if (m_graduallyView)
        m_graduallyView->setGeometry(bounds);
}

void PXPageViewController::setTransitionStyle(TransitionStyle style)
{
    m_transitionStyle = style;
    // Before the view loads, the style is only stored; viewDidLoad builds its container.
    if (isViewLoaded())
        transitionStyleDidChange();
}

void PXPageViewController::setDoubleSided(bool doubleSided)
{
    m_isDoubleSided = doubleSided;
    // Kept for a curl controller created later.
    if (m_pageViewController)
        m_pageViewController->setDoubleSided(doubleSided);
}

double PXPageViewController::speed() const
{
    // Without an auto-reading view the speed reads 0 and setting it does nothing.
    return m_graduallyView ? m_graduallyView->speed() : 0;
}

void PXPageViewController::setSpeed(double speed)
{
    if (m_graduallyView)
        m_graduallyView->setSpeed(speed);
}

QList<QWidget*> PXPageViewController::shownViews()
{
    switch (m_transitionStyle) {
    // Asking in curl style builds the curl controller if there is none; its pages are its current
    // controllers' content views.
    case TransitionStyle::pageCurl: {
        QList<QWidget*> views;
        for (ViewController* controller : pageViewController()->viewControllers()) {
            if (auto* content = qobject_cast<PXContentViewController*>(controller))
                views.append(content->contentView());
        }
        return views;
    }
    case TransitionStyle::horizontalScroll:
    case TransitionStyle::verticalScroll:
    case TransitionStyle::horizontalPageScroll:
    case TransitionStyle::verticalPageScroll:
        return m_scrollView ? m_scrollView->shownViews() : QList<QWidget*>();
    case TransitionStyle::horizontalCover:
    case TransitionStyle::verticalCover:
    case TransitionStyle::noneAnimation:
        return m_coverView ? m_coverView->shownViews() : QList<QWidget*>();
    case TransitionStyle::autoGradually:
        return m_graduallyView ? m_graduallyView->shownViews() : QList<QWidget*>();
    }
    return {};
}

void PXPageViewController::transitionStyleDidChange()
{
    // The old container goes first, together with any queued turn and the remembered destinations,
    // since these refer to its pages.
    removeUnusable();
    dropPendingTurn();
    m_animatingTo = nullptr;
    m_noPageAfter = nullptr;
    QWidget* root = view();
    const QRect bounds = root->rect();
    switch (m_transitionStyle) {
    case TransitionStyle::pageCurl: {
        PageCurlController* curl = pageViewController();
        addChild(curl);
        curl->view()->setParent(root);
        curl->view()->show();
        curl->setDataSource(this);
        curl->setDelegate(this);
        curl->setDoubleSided(m_isDoubleSided);
        break;
    }
    case TransitionStyle::horizontalScroll:
    case TransitionStyle::verticalScroll:
    case TransitionStyle::horizontalPageScroll:
    case TransitionStyle::verticalPageScroll: {
        m_scrollView = new PXCircleScrollView(bounds, root);
        const bool horizontal = m_transitionStyle == TransitionStyle::horizontalScroll
            || m_transitionStyle == TransitionStyle::horizontalPageScroll;
        m_scrollView->setScrollDirection(horizontal ? ScrollDirection::horizontal : ScrollDirection::vertical);
        // Paging only for the two page-scroll styles; the axis is horizontal for the two
        // horizontal scroll styles.
        m_scrollView->setPagingEnabled(m_transitionStyle == TransitionStyle::horizontalPageScroll
            || m_transitionStyle == TransitionStyle::verticalPageScroll);
        // Sideways a page left half-way is unreadable: free scrolling ends on a page.
        m_scrollView->scrollView()->setRestsOnPages(m_transitionStyle == TransitionStyle::horizontalScroll);
        m_scrollView->setDataSource(this);
        m_scrollView->setDelegate(this);
        connect(m_scrollView, &PXCircleScrollView::interactionEnded, this, &PXPageViewController::runPendingTurn);
        m_scrollView->show();
        break;
    }
    case TransitionStyle::horizontalCover:
    case TransitionStyle::verticalCover:
    case TransitionStyle::noneAnimation: {
        m_coverView = new PXCoverPageView(bounds, root);
        m_coverView->setScrollDirection(m_transitionStyle == TransitionStyle::verticalCover ? ScrollDirection::vertical
                                                                                             : ScrollDirection::horizontal);
        // noneAnimation is a horizontal cover without dragging; setView also forces its turns to
        // be unanimated.
        m_coverView->setDragForbid(m_transitionStyle == TransitionStyle::noneAnimation);
        m_coverView->setDataSource(this);
        m_coverView->setDelegate(this);
        connect(m_coverView, &PXCoverPageView::interactionEnded, this, &PXPageViewController::runPendingTurn);
        m_coverView->show();
        break;
    }
    case TransitionStyle::autoGradually:
        // Always vertical. No interactionEnded is connected: containerIsInteracting ignores this
        // view, so its turns are never queued.
        m_graduallyView = new PXGraduallyShowView(bounds, root);
        m_graduallyView->setScrollDirection(ScrollDirection::vertical);
        m_graduallyView->setDataSource(this);
        m_graduallyView->setDelegate(this);
        m_graduallyView->show();
        break;
    }
}

void PXPageViewController::removeUnusable()
{
    // Each container is cut off from this controller before being discarded, so none calls back
    // into it while deletion is pending.
    removePageVC();
    if (m_scrollView) {
        m_scrollView->setDataSource(nullptr);
        m_scrollView->setDelegate(nullptr);
        discardContainer(m_scrollView);
        m_scrollView = nullptr;
    }
    if (m_coverView) {
        m_coverView->setDataSource(nullptr);
        m_coverView->setDelegate(nullptr);
        discardContainer(m_coverView);
        m_coverView = nullptr;
    }
    if (m_graduallyView) {
        // Its timer stops with it: reading does not go on out of sight.
        m_graduallyView->setSpeed(0);
        m_graduallyView->setDataSource(nullptr);
        m_graduallyView->setDelegate(nullptr);
        discardContainer(m_graduallyView);
        m_graduallyView = nullptr;
    }
}

void PXPageViewController::removePageVC()
{
    releaseCaches();
    if (!m_pageViewController)
        return;
    PageCurlController* curl = m_pageViewController;
    m_pageViewController = nullptr;
    curl->setDelegate(nullptr);
    curl->setDataSource(nullptr);
    // Its interactionEnded no longer reaches runPendingTurn.
    curl->disconnect(this);
    if (curl->parentViewController() == this)
        curl->removeFromParent();
    curl->view()->hide();
    curl->view()->setParent(nullptr);
    curl->deleteLater();
}

PageCurlController* PXPageViewController::pageViewController()
{
    if (!m_pageViewController) {
        // Loading the view first: loading builds the container, which may
        // make the page curl itself.
        const QRect bounds = view()->rect();
        // Getting the view may have loaded it. In curl style, loading runs
        // transitionStyleDidChange, which calls back here and builds a controller; that one is
        // returned instead of a second.
        if (m_pageViewController)
            return m_pageViewController;
        auto* curl = new PageCurlController(this);
        curl->view()->setGeometry(bounds);
        curl->setDoubleSided(m_isDoubleSided);
        // Only dragging turns pages; taps go on to the page views.
        for (QObject* recognizer : curl->gestureRecognizers()) {
            if (auto* tap = qobject_cast<TapGestureRecognizer*>(recognizer))
                tap->setEnabled(false);
        }
        // A finished curl turn runs any turn queued meanwhile.
        connect(curl, &PageCurlController::interactionEnded, this, &PXPageViewController::runPendingTurn);
        m_pageViewController = curl;
    }
    return m_pageViewController;
}

bool PXPageViewController::containerIsInteracting() const
{
    // The auto-reading view is not counted, so turns to it are never queued.
    return (m_pageViewController && m_pageViewController->isInteracting())
        || (m_scrollView && m_scrollView->isInteracting()) || (m_coverView && m_coverView->isInteracting());
}

void PXPageViewController::runPendingTurn()
{
    // If a container is still moving, the queued turn waits for a later interactionEnded.
    if (containerIsInteracting())
        return;
    // At rest, any animated turn has arrived.
    m_animatingTo = nullptr;
    if (!m_pendingTurn.view)
        return;
    // Copied and cleared before replaying, so setView starts from an empty queue.
    const PendingTurn turn = m_pendingTurn;
    m_pendingTurn = {};
    setView(turn.view, turn.direction, turn.animated);
}

void PXPageViewController::dropPendingTurn()
{
    releaseUnshown(m_pendingTurn.view);
    m_pendingTurn = {};
}

QWidget* PXPageViewController::destinationView() const
{
    // The page a turn is heading for: a queued one before one under way; none if neither.
    return m_pendingTurn.view ? m_pendingTurn.view.data() : m_animatingTo.data();
}

void PXPageViewController::setView(QWidget* view, Direction direction, bool animated)
{
    if (!view)
        return;
    if (containerIsInteracting()) {
        // The latest turn asked for wins; it runs when the container rests.
        if (m_pendingTurn.view != view)
            dropPendingTurn();
        m_pendingTurn = { view, direction, animated };
        return;
    }
    // A turn made in code lets the data source be asked again for a next page.
    m_noPageAfter = nullptr;
    // Every page is sized to the root view before any container takes it.
    view->setGeometry(QRect(QPoint(0, 0), this->view()->size()));
    switch (m_transitionStyle) {
    case TransitionStyle::pageCurl:
        setPageCurlView(view, direction, animated);
        break;
    case TransitionStyle::horizontalScroll:
    case TransitionStyle::verticalScroll:
    case TransitionStyle::horizontalPageScroll:
    case TransitionStyle::verticalPageScroll:
        if (m_scrollView)
            m_scrollView->setView(view, direction, animated);
        break;
    case TransitionStyle::horizontalCover:
    case TransitionStyle::verticalCover:
        if (m_coverView)
            m_coverView->setView(view, direction, animated);
        break;
    case TransitionStyle::noneAnimation:
        if (m_coverView)
            m_coverView->setView(view, direction, false);
        break;
    case TransitionStyle::autoGradually:
        if (m_graduallyView)
            m_graduallyView->setView(view, direction, animated);
        break;
    }
    // An animated turn that has begun is on its way until reported or at rest.
    m_animatingTo = containerIsInteracting() && view->parentWidget() ? view : nullptr;
}

void PXPageViewController::setPageCurlView(QWidget* view, Direction direction, bool animated)
{
    PageCurlController* curl = pageViewController();
    QList<ViewController*> controllers { contentController(view, false) };
    PXPageViewControllerDataSource* dataSource = m_dataSource.get();
    // A double-sided animated turn also hands over the back of a leaf. Going back, that is the
    // back of the page coming in; going on, the back of the last page now shown. Without a back
    // side, only the front page is given.
    if (curl->isDoubleSided() && animated && dataSource) {
        QWidget* backOf = nullptr;
        if (direction == Direction::reverse) {
            backOf = view;
        } else {
            const QList<QWidget*> shown = shownViews();
            backOf = shown.isEmpty() ? nullptr : shown.last();
        }
        if (QWidget* back = backOf ? dataSource->backgroundView(this, backOf) : nullptr)
            controllers.append(contentController(back, true));
    }
    curl->setViewControllers(controllers,
        direction == Direction::forward ? PageCurlController::NavigationDirection::forward
                                        : PageCurlController::NavigationDirection::reverse,
        animated);
    // Reported at once, also for the page already shown.
    if (auto* delegate = m_delegate.get())
        delegate->currentView(this, view);
}

ViewController* PXPageViewController::viewControllerBefore(PageCurlController*, ViewController* viewController)
{
    return pageCurlNeighbour(viewController, false);
}

ViewController* PXPageViewController::viewControllerAfter(PageCurlController*, ViewController* viewController)
{
    return pageCurlNeighbour(viewController, true);
}

ViewController* PXPageViewController::pageCurlNeighbour(ViewController* viewController, bool after)
{
    auto* content = qobject_cast<PXContentViewController*>(viewController);
    if (!content)
        return nullptr;
    // A request in one direction means the page cached for the other will not be used; it is freed
    // if never shown.
    releaseUnshown(after ? m_beforeViewCache : m_afterViewCache);
    if (!content->available())
        return nullptr;
    auto neighbour = [&](QWidget* view) { return after ? afterView(view) : beforeView(view); };
    // Single-sided, each request returns the neighbour page itself.
    if (!pageViewController()->isDoubleSided()) {
        QWidget* page = neighbour(content->contentView());
        return page ? contentController(page, false) : nullptr;
    }
    // Double-sided, a turn asks twice: from the front page the answer is the back of a leaf, and
    // from that back side it is the cached neighbour. The cache is filled on the first ask and
    // emptied when the neighbour is handed out.
    QPointer<QWidget>& cache = after ? m_afterViewCache : m_beforeViewCache;
    if (!cache)
        cache = neighbour(content->contentView());
    if (!cache)
        return nullptr;
    if (content->isBackground()) {
        QWidget* page = cache;
        cache = nullptr;
        return contentController(page, false);
    }
    // Going back, the leaf is the previous page; going on, the page shown.
    QWidget* leaf = after ? content->contentView() : cache.data();
    PXPageViewControllerDataSource* dataSource = m_dataSource.get();
    QWidget* back = dataSource ? dataSource->backgroundView(this, leaf) : nullptr;
    // Without a back side the turn is given nothing.
    return back ? contentController(back, true) : nullptr;
}

PXContentViewController* PXPageViewController::contentController(QWidget* page, bool isBackground)
{
    PageCurlController* curl = pageViewController();
    auto* controller = new PXContentViewController(page, curl->view()->size(), isBackground);
    // Engine pages draw late; a turn under way takes their picture again.
    for (RGAsyncLayer* layer : page->findChildren<RGAsyncLayer*>())
        connect(layer, &RGAsyncLayer::contentsChanged, curl, &PageCurlController::pageContentChanged);
    return controller;
}

void PXPageViewController::didFinishAnimating(PageCurlController* pageViewController, bool finished,
    const QList<ViewController*>&, bool)
{
    // Caches go whether or not the turn finished; a later turn fetches anew.
    releaseCaches();
    const QList<ViewController*>& current = pageViewController->viewControllers();
    if (!finished || current.isEmpty())
        return;
    // The page reported comes from the last of the current controllers.
    if (auto* content = qobject_cast<PXContentViewController*>(current.last()))
        reportCurrentView(content->contentView());
}

QWidget* PXPageViewController::beforeView(QWidget* view)
{
    PXPageViewControllerDataSource* dataSource = m_dataSource.get();
    return dataSource ? dataSource->beforeView(this, view) : nullptr;
}

QWidget* PXPageViewController::afterView(QWidget* view)
{
    PXPageViewControllerDataSource* dataSource = m_dataSource.get();
    // For a page remembered as having no next page, the data source is not asked again until a
    // press, a setView or a style change clears the memo. At the end, a second forward drag gets
    // none without asking.
    if (!dataSource || (view && view == m_noPageAfter))
        return nullptr;
    QWidget* page = dataSource->afterView(this, view);
    if (!page)
        m_noPageAfter = view;
    return page;
}

void PXPageViewController::reportCurrentView(QWidget* view)
{
    if (!view)
        return;
    // Reaching the animated turn's destination ends it.
    if (view == m_animatingTo)
        m_animatingTo = nullptr;
    if (auto* delegate = m_delegate.get())
        delegate->currentView(this, view);
}

void PXPageViewController::releaseCaches()
{
    releaseUnshown(m_beforeViewCache);
    releaseUnshown(m_afterViewCache);
}

QWidget* PXPageViewController::beforeView(PXCoverPageView*, QWidget* centerView)
{
    // Requests from all three containers run through the same helpers, so the no-next-page memo
    // and the current-page report are shared by every style.
    return beforeView(centerView);
}

QWidget* PXPageViewController::afterView(PXCoverPageView*, QWidget* centerView)
{
    return afterView(centerView);
}

void PXPageViewController::centerViewDidChanged(PXCoverPageView*, QWidget* centerView)
{
    reportCurrentView(centerView);
}

QWidget* PXPageViewController::beforeView(PXCircleScrollView*, QWidget* centerView)
{
    return beforeView(centerView);
}

QWidget* PXPageViewController::afterView(PXCircleScrollView*, QWidget* centerView)
{
    return afterView(centerView);
}

void PXPageViewController::centerViewDidChanged(PXCircleScrollView*, QWidget* centerView)
{
    reportCurrentView(centerView);
}

QWidget* PXPageViewController::beforeView(PXGraduallyShowView*, QWidget* centerView)
{
    return beforeView(centerView);
}

QWidget* PXPageViewController::afterView(PXGraduallyShowView*, QWidget* centerView)
{
    return afterView(centerView);
}

void PXPageViewController::centerViewDidChanged(PXGraduallyShowView*, QWidget* centerView)
{
    reportCurrentView(centerView);
}

} // namespace moxsdk
