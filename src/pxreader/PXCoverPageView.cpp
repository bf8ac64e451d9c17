/*
 * Stacks page widgets and turns them by sliding one over another, under a pan gesture or on
 * request. A drag fetches a neighbour from the data source and inserts it through coverInsert,
 * which also picks the page that moves. scroll keeps that page under the finger, and
 * animationViewComplation settles it and makes the top of m_shownViews the current page.
 * m_animationView, m_ifDealGesture and m_settleGeneration are shared by the gesture path and the
 * immediate setView, which cancels any settle still running. interactionEnded is sent whenever a
 * moving page stops, whether by settling or by being replaced.
 */
#include "ReaderMoxSDK/pxreader/PXCoverPageView.h"

#include "ReaderMoxSDK/platform/ui/Animator.h"
#include "ReaderMoxSDK/platform/ui/PanGestureRecognizer.h"
#include "ReaderMoxSDK/platform/ui/RemoveFromSuperview.h"

#include <cmath>

namespace moxsdk {

PXCoverPageView::PXCoverPageView(const QRect& frame, QWidget* parent)
    : QWidget(parent)
    , m_pan(new PanGestureRecognizer(this, [this](PanGestureRecognizer& pan) { panGestureRecognizerAction(pan); }))
{
    setGeometry(frame);
    m_pan->setShouldBegin([this](PanGestureRecognizer&) { return !m_centerView.isNull(); });
}

void PXCoverPageView::resizeEvent(QResizeEvent*)
{
    // Placing the current page again through the immediate setView fits it to the new size and
    // drops any page still moving.
    if (m_centerView)
        setView(m_centerView);
}

void PXCoverPageView::setScrollDirection(ScrollDirection direction)
{
    m_scrollDirection = direction;
    if (m_centerView)
        setView(m_centerView);
}

void PXCoverPageView::setDragForbid(bool forbid)
{
    m_dragForbid = forbid;
    m_pan->setEnabled(!forbid);
}

void PXCoverPageView::setShownViews(QList<QWidget*> views)
{
    m_shownViews = std::move(views);
    // Only one entry is taken out: given three pages, the bottom one leaves the stack and its
    // parent, and two remain.
    if (m_shownViews.size() >= 3)
        removeFromSuperview(m_shownViews.takeFirst());
}

void PXCoverPageView::shownViewsRemove(QWidget* view)
{
    if (!view)
        return;
    removeFromSuperview(view);
    m_shownViews.removeAll(view);
}

void PXCoverPageView::setView(QWidget* view, Direction direction, bool animated)
{
    resetView(view, direction, animated);
}

void PXCoverPageView::setCenterView(QWidget* view)
{
    if (m_centerView == view)
        return;
    m_centerView = view;
    if (auto* delegate = m_delegate.get())
        delegate->centerViewDidChanged(this, view);
}

void PXCoverPageView::panGestureRecognizerAction(PanGestureRecognizer& pan)
{
    // Cleared while a page settles, so touches are ignored until the settle's completion runs.
    if (!m_ifDealGesture)
        return;
    switch (pan.state()) {
    case PanGestureRecognizer::State::began:
        m_startPoint = pan.location();
        break;
    case PanGestureRecognizer::State::changed:
        scroll(pan.location());
        break;
    case PanGestureRecognizer::State::ended:
    case PanGestureRecognizer::State::cancelled:
    case PanGestureRecognizer::State::failed:
        panGestureDidEnd();
        break;
    default:
        break;
    }
}

void PXCoverPageView::scroll(QPointF currentPoint)
{
    const qreal start = horizontal() ? m_startPoint.x() : m_startPoint.y();
    const qreal current = horizontal() ? currentPoint.x() : currentPoint.y();
    // While a page is moving, a move of less than kDirectionChangeDistance from the anchor keeps
    // the old direction. Otherwise the sign of the move sets the direction and the anchor jumps to
    // the finger. With the anchor at x 200, a finger at 195 keeps it; a finger at 188 gives
    // forward and a new anchor of 188.
    if (!(std::abs(current - start) < kDirectionChangeDistance && m_animationView)) {
        if (current > start)
            m_panDirection = Direction::reverse;
        else if (current < start)
            m_panDirection = Direction::forward;
        else
            m_panDirection = horizontal() ? Direction::reverse : Direction::forward;
        (horizontal() ? m_startPoint.rx() : m_startPoint.ry()) = current;
    }
    // First movement of a drag: ask for the page before (reverse) or after (forward) the current
    // one; with none, nothing moves.
    if (!m_animationView) {
        if (!m_centerView)
            return;
        auto* dataSource = m_dataSource.get();
        QWidget* page = !dataSource ? nullptr
            : m_panDirection == Direction::reverse ? dataSource->beforeView(this, m_centerView)
                                                   : dataSource->afterView(this, m_centerView);
        if (page)
            coverInsert(page, m_panDirection);
    }
    if (m_animationView) {
        const int c = qRound(current);
        // The trailing edge follows the finger: with a width of 400 and the finger at x 300, the
        // frame starts at -100.
        const QRect frame = horizontal() ? QRect(c - width(), 0, width(), height()) : QRect(0, c - height(), width(), height());
        Animator::animateFrame(this, m_animationView, frame, kFollowDurationMs);
    }
}

QPoint PXCoverPageView::settleTarget(Direction direction) const
{
    if (direction == Direction::reverse)
        return { 0, 0 };
    return horizontal() ? QPoint(-width(), 0) : QPoint(0, -height());
}

void PXCoverPageView::panGestureDidEnd()
{
    animationViewComplation(settleTarget(m_panDirection), true);
}

void PXCoverPageView::animationViewComplation(QPoint target, bool panGestureEnd)
{
    m_ifDealGesture = false;
    if (!m_animationView) {
        m_ifDealGesture = true;
        return;
    }
    QPointer<PXCoverPageView> self(this);
    // Each settle takes a new number; the immediate setView bumps it too, so a completion holding
    // a stale number does nothing.
    const int settle = ++m_settleGeneration;
    Animator::animateFrame(this, m_animationView, QRect(target, size()),
        panGestureEnd ? kDragSettleDurationMs : kTurnDurationMs, [self, target, settle](bool) {
            // A page shown at once in the meantime has ended this settle.
            if (!self || settle != self->m_settleGeneration)
                return;
            // A page that slid off leaves the stack; one that settled at the origin stays. The top
            // of the stack then becomes current. If a drag changed direction before release, that
            // is the page that was current before.
            if (target != QPoint(0, 0))
                self->shownViewsRemove(self->m_animationView);
            self->setCenterView(self->m_shownViews.isEmpty() ? nullptr : self->m_shownViews.last());
            self->m_animationView = nullptr;
            self->m_ifDealGesture = true;
            emit self->interactionEnded();
        });
}

void PXCoverPageView::coverInsert(QWidget* view, Direction direction)
{
    if (!view || !m_centerView)
        return;
    view->setParent(this);
    if (direction == Direction::reverse) {
        // Directly above the current page: pages above that one stay on top.
        view->raise();
        for (qsizetype i = m_shownViews.indexOf(m_centerView) + 1; i > 0 && i < m_shownViews.size(); ++i)
            m_shownViews[i]->raise();
        // Starts just outside the leading edge, ready to slide in over the current page.
        view->setGeometry(horizontal() ? QRect(-width(), 0, width(), height()) : QRect(0, -height(), width(), height()));
        view->show();
        QList<QWidget*> views = m_shownViews;
        views.append(view);
        m_animationView = view;
        setShownViews(views);
    } else {
        // Forward: the next page waits beneath, and the current page, reset to full size, is the
        // one that moves; the new page goes in just under the top entry.
        view->stackUnder(m_centerView);
        view->show();
        QList<QWidget*> views = m_shownViews;
        views.insert(qMax(0, int(views.size()) - 1), view);
        m_centerView->setGeometry(rect());
        m_animationView = m_centerView;
        setShownViews(views);
    }
}

void PXCoverPageView::resetView(QWidget* view, Direction direction, bool animated)
{
    if (!view)
        return;
    // Only an animated turn to another page, with a current page present, slides; anything else is
    // shown at once. The settle uses the longer turn duration.
    if (animated && m_centerView && view != m_centerView) {
        if (!m_animationView)
            coverInsert(view, direction);
        animationViewComplation(settleTarget(direction), false);
        return;
    }
    setView(view);
}

void PXCoverPageView::setView(QWidget* view)
{
    if (!view)
        return;
    const bool wasMoving = !m_animationView.isNull();
    if (QWidget* moving = m_animationView) {
        // The pending completion becomes a no-op, and the moving page is stopped and removed at
        // once.
        ++m_settleGeneration;
        m_animationView = nullptr;
        m_ifDealGesture = true;
        Animator::stopFrameAnimation(moving);
        shownViewsRemove(moving);
    }
    if (m_centerView && m_centerView != view) {
        // The delegate first hears of no current page, then of the new one.
        shownViewsRemove(m_centerView);
        setCenterView(nullptr);
    }
    view->setParent(this);
    view->setGeometry(rect());
    view->show();
    view->raise();
    setCenterView(view);
    if (!m_shownViews.contains(view)) {
        QList<QWidget*> views = m_shownViews;
        views.append(view);
        setShownViews(views);
    }
    // Listeners waiting for the moving page to stop, such as a queued turn, can go on.
    if (wasMoving)
        emit interactionEnded();
}

} // namespace moxsdk
