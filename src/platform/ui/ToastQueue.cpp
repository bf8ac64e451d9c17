/*
 * Runs one view's toasts and its activity indicator. The queue filters the view and the view's
 * widget children, so that new children, restacking and shows put the overlays back on top, and
 * view resizes place them again. enqueue feeds a first-in, first-out list. showNext puts up the
 * first pending toast only when none is on screen, and a delayed task expires it. expire fades the
 * toast when animations are on, and finish deletes it and shows the next.
 */
#include "ReaderMoxSDK/platform/ui/ToastQueue.h"

#include "ReaderMoxSDK/platform/ui/Animation.h"
#include "ReaderMoxSDK/platform/ui/DelayedTask.h"
#include "ReaderMoxSDK/platform/ui/PlatformUI.h"
#include "ReaderMoxSDK/platform/ui/ScreenMetrics.h"

#include <QChildEvent>
#include <QGraphicsOpacityEffect>

namespace moxsdk {

namespace {
constexpr const char* kObjectName = "moxToastQueue";
constexpr int kFadeMs = 200;
constexpr int kBottomPadding = 10;
}

ToastQueue* ToastQueue::of(QWidget* view, bool create)
{
    if (!view)
        return nullptr;
    // The fixed object name and the direct-children lookup make repeated calls on a view find its
    // one queue, and not a queue of a child view.
    auto* queue = view->findChild<ToastQueue*>(QLatin1String(kObjectName), Qt::FindDirectChildrenOnly);
    if (!queue && create)
        queue = new ToastQueue(view);
    return queue;
}

ToastQueue::ToastQueue(QWidget* view)
    : QObject(view)
    , m_view(view)
{
    setObjectName(QLatin1String(kObjectName));
    view->installEventFilter(this);
    // Children that exist before the queue is created are watched as well.
    for (QObject* child : view->children())
        watchSibling(child);
}

bool ToastQueue::isOverlay(QObject* object) const
{
    return qobject_cast<ToastView*>(object) || qobject_cast<ActivityIndicatorView*>(object);
}

void ToastQueue::watchSibling(QObject* object)
{
    if (object->isWidgetType() && !isOverlay(object))
        object->installEventFilter(this);
}

bool ToastQueue::eventFilter(QObject* watched, QEvent* event)
{
    // A toast is still a plain widget when its parent hears of it, so the
    // overlays themselves may be watched: they never trigger a raise.
    if (isOverlay(watched))
        return false;
    if (watched == m_view) {
        if (event->type() == QEvent::ChildAdded) {
            watchSibling(static_cast<QChildEvent*>(event)->child());
            // A new child widget stacks above its existing siblings, so the overlays are raised
            // again at once.
            raiseOverlays();
        } else if (event->type() == QEvent::Resize) {
            // A screen's first request often starts before the screen has
            // its final size.
            placeOverlays();
        }
    } else if (event->type() == QEvent::ZOrderChange || event->type() == QEvent::Show) {
        raiseOverlays();
    }
    // Never consumes an event; the filter only observes.
    return false;
}

void ToastQueue::raiseOverlays()
{
    if (m_current)
        m_current->raise();
    // A hidden indicator is not brought forward.
    if (m_indicator && m_indicator->isVisible())
        m_indicator->raise();
}

void ToastQueue::enqueue(const QString& message, int durationMs, Toast::Position position)
{
    m_queue.append({ message, durationMs, position });
    showNext();
}

void ToastQueue::showNext()
{
    // One toast on screen at a time; the rest wait until finish calls back here.
    if (m_current || m_queue.isEmpty())
        return;
    const Pending next = m_queue.takeFirst();
    auto* toast = new ToastView(next.message, next.durationMs, m_view);
    m_current = toast;
    m_currentPosition = next.position;
    placeOverlays();
    toast->show();
    toast->raise();
    // The duration counts from when the toast appears, not from when it was queued.
    DelayedTask::schedule(next.durationMs, toast, [this, toast] { expire(toast); });
}

void ToastQueue::expire(ToastView* toast)
{
    // With animations off the toast is removed without a fade.
    if (!PlatformUI::animationsEnabled()) {
        finish(toast);
        return;
    }
    auto* effect = new QGraphicsOpacityEffect(toast);
    toast->setGraphicsEffect(effect);
    Animation::start(
        toast, kFadeMs, [effect](qreal progress) { effect->setOpacity(1 - progress); },
        [this, toast](bool) { finish(toast); });
}

void ToastQueue::finish(ToastView* toast)
{
    // The current toast is cleared only if it is this toast, so a toast that finishes late never
    // clears a newer one.
    if (m_current == toast)
        m_current = nullptr;
    // Called from the toast's own timer or fade: delete it afterwards.
    toast->hide();
    toast->deleteLater();
    showNext();
}

void ToastQueue::clear()
{
    m_queue.clear();
    // Emptying the queue first means nothing takes the deleted toast's place, and QPointer leaves
    // the current toast null.
    delete m_current.data();
}

void ToastQueue::showActivity()
{
    if (!m_indicator)
        m_indicator = new ActivityIndicatorView(m_view);
    placeOverlays();
    m_indicator->show();
    m_indicator->raise();
}

void ToastQueue::hideActivity()
{
    // QPointer turns null, so the next showActivity builds a fresh indicator.
    delete m_indicator.data();
}

void ToastQueue::placeOverlays()
{
    if (m_current) {
        // Toasts wrap at 80% of the view width, at least 1 pixel: a 375-wide view allows 300.
        m_current->fitWithin(std::max(1, m_view->width() * 8 / 10));
        m_current->move(origin(m_current->size(), m_currentPosition));
    }
    if (m_indicator)
        m_indicator->move(m_view->rect().center() - m_indicator->rect().center());
}

// Bottom toasts keep clear of the part of the window's bottom safe area
// that the view covers.
QPoint ToastQueue::origin(QSize size, Toast::Position position) const
{
    const int x = (m_view->width() - size.width()) / 2;
    if (position == Toast::Position::Center)
        return QPoint(x, (m_view->height() - size.height()) / 2);
    int inset = 0;
    if (QWidget* window = m_view->window()) {
        const int viewBottom = m_view->mapTo(window, QPoint(0, m_view->height())).y();
        const int safeTop = window->height() - ScreenMetrics::current().safeAreaInsets.bottom();
        inset = std::max(0, viewBottom - safeTop);
    }
    // For example, with a 700-high view whose bottom lies 34 pixels into the safe area, a 40-high
    // toast sits at 700 - 34 - 10 - 40 = 616.
    return QPoint(x, m_view->height() - inset - kBottomPadding - size.height());
}

} // namespace moxsdk
