/*
 * Keeps a scroll model three pages long, with the current page in the middle slot and at most one
 * neighbour loaded at a time. Each scroll callback compares the offset with the middle slot. When
 * the offset uncovers a slot, the data source is asked for that neighbour. When a full page has
 * scrolled past the middle, the offset shifts back one page and the neighbour becomes current.
 * With no neighbour, the offset springs back. Animated turns place the page beyond the current
 * page or the loaded neighbour, animate there, then rebuild the slots around it. The scroll
 * delegate is detached during rearrangements.
 */
#include "ReaderMoxSDK/pxreader/PXCircleScrollView.h"

#include "ReaderMoxSDK/platform/ui/Animation.h"
#include "ReaderMoxSDK/platform/ui/RemoveFromSuperview.h"
#include "ReaderMoxSDK/platform/ui/ScrollModel.h"

namespace moxsdk {

PXCircleScrollView::PXCircleScrollView(const QRect& frame, QWidget* parent)
    : QWidget(parent)
    , m_scrollView(new ScrollModel(this))
{
    setGeometry(frame);
    m_scrollView->setGeometry(rect());
    connect(m_scrollView, &ScrollModel::didEndScrolling, this, [this] {
        // A drag that ends during an animated turn stays silent; the turn's completion emits
        // instead.
        if (!isInteracting())
            emit interactionEnded();
    });
}

void PXCircleScrollView::resizeEvent(QResizeEvent*)
{
    // The slots stay as they are until the axis is set again.
    m_scrollView->setGeometry(rect());
}

void PXCircleScrollView::setScrollDirection(ScrollDirection direction)
{
    m_scrollDirection = direction;
    resetScrollView();
}

bool PXCircleScrollView::isPagingEnabled() const
{
    return m_scrollView->isPagingEnabled();
}

void PXCircleScrollView::setPagingEnabled(bool enabled)
{
    m_scrollView->setPagingEnabled(enabled);
}

bool PXCircleScrollView::isInteracting() const
{
    return m_turning || m_scrollView->isDragging() || m_scrollView->isDecelerating();
}

QList<QWidget*> PXCircleScrollView::shownViews() const
{
    QList<QWidget*> views;
    if (m_centerView)
        views.append(m_centerView);
    if (m_reuseView && m_reuseView != m_centerView)
        views.append(m_reuseView);
    // Vertical pages share x = 0, so they stay in the order current, then neighbour.
    if (views.size() == 2 && m_scrollView->contentFrame(views[0]).x() > m_scrollView->contentFrame(views[1]).x())
        views.swapItemsAt(0, 1);
    return views;
}

void PXCircleScrollView::setView(QWidget* view, Direction direction, bool animated)
{
    resetView(view, direction, animated);
}

void PXCircleScrollView::resetScrollView()
{
    // Detaching keeps the size and offset changes below from running the scroll callback. With no
    // current page, the delegate stays detached until setView.
    m_scrollView->setDelegate(nullptr);
    const int w = m_scrollView->width();
    const int h = m_scrollView->height();
    if (m_scrollDirection == ScrollDirection::horizontal) {
        // Example: a 300x500 view gets 900x500 content, with the middle slot at x 300.
        m_scrollView->setContentSize({ 3 * w, h });
        m_centerViewFrame = QRect(w, 0, w, h);
    } else {
        m_scrollView->setContentSize({ w, 3 * h });
        m_centerViewFrame = QRect(0, h, w, h);
    }
    m_scrollView->setContentOffset(m_centerViewFrame.topLeft());
    if (m_centerView)
        setView(m_centerView);
}

void PXCircleScrollView::setView(QWidget* view)
{
    if (!view)
        return;
    m_scrollView->setDelegate(nullptr);
    // Any page other than the new one is removed; the new page may already be current or the
    // neighbour and is then kept.
    if (m_reuseView && m_reuseView != view)
        removePage(m_reuseView);
    m_reuseView = nullptr;
    if (m_centerView && m_centerView != view) {
        removePage(m_centerView);
        setCenterView(nullptr);
    }
    // The offset moves before the delegate is reattached, so this jump triggers no page loading.
    m_scrollView->setContentOffset(m_centerViewFrame.topLeft());
    setCenterView(view);
    m_scrollView->addContentView(view, m_centerViewFrame);
    m_scrollView->setDelegate(this);
}

void PXCircleScrollView::resetView(QWidget* view, Direction direction, bool animated)
{
    if (!view)
        return;
    if (!animated || !m_centerView) {
        setView(view);
        return;
    }
    m_scrollView->setDelegate(nullptr);
    const bool horizontal = m_scrollDirection == ScrollDirection::horizontal;
    const int w = m_scrollView->width();
    const int h = m_scrollView->height();
    const QRect center = m_scrollView->contentFrame(m_centerView);
    QRect reference = center;
    // When the loaded neighbour already lies in the turn's direction, the new page goes one page
    // past it instead of past the current page.
    if (m_reuseView && m_reuseView != view) {
        const QRect neighbour = m_scrollView->contentFrame(m_reuseView);
        const bool beyond = direction == Direction::forward ? along(neighbour.topLeft()) > along(center.topLeft())
                                                            : along(neighbour.topLeft()) < along(center.topLeft());
        if (beyond)
            reference = neighbour;
    }
    const int step = direction == Direction::forward ? 1 : -1;
    // Example: width 300, reference at x 300: forward targets x 600, reverse x 0.
    const QRect target(horizontal ? reference.x() + step * w : reference.x(),
        horizontal ? reference.y() : reference.y() + step * h, w, h);
    if (m_scrollView->containsContentView(view))
        m_scrollView->setContentFrame(view, target);
    else
        m_scrollView->addContentView(view, target);
    // A forward target may lie past the content's end, so the content is stretched to the target's
    // far edge. QRect's right() is inclusive, hence +1.
    if (direction == Direction::forward) {
        const QSize size = m_scrollView->contentSize();
        m_scrollView->setContentSize(horizontal ? QSize(target.right() + 1, size.height())
                                                : QSize(size.width(), target.bottom() + 1));
    }
    m_turning = true;
    const QPointF destination = horizontal ? QPointF(target.x(), 0) : QPointF(0, target.y());
    // If the page is deleted during the animation, the completion leaves no current page.
    QPointer<QWidget> page(view);
    m_scrollView->animateContentOffset(destination, kTurnDurationMs, [this, page](bool) {
        m_turning = false;
        if (m_reuseView && m_reuseView != page)
            removePage(m_reuseView);
        m_reuseView = nullptr;
        if (m_centerView && m_centerView != page) {
            removePage(m_centerView);
            setCenterView(nullptr);
        }
        if (page)
            setCenterView(page);
        // Rebuilds the three slots around the new current page and reattaches the delegate if
        // there is one.
        resetScrollView();
        if (!isInteracting())
            emit interactionEnded();
    });
}

void PXCircleScrollView::setCenterView(QWidget* view)
{
    if (m_centerView == view)
        return;
    m_centerView = view;
    if (auto* delegate = m_delegate.get())
        delegate->centerViewDidChanged(this, view);
}

void PXCircleScrollView::scrollViewDidScroll(ScrollModel& scrollView)
{
    // With no current page there is nothing to turn to, so the offset is held at the middle slot
    // and callbacks stop.
    if (!m_centerView) {
        scrollView.setDelegate(nullptr);
        scrollView.setContentOffset(m_centerViewFrame.topLeft());
        return;
    }
    axisScrollViewDidScroll();
}

void PXCircleScrollView::axisScrollViewDidScroll()
{
    // Both axes follow the same steps; only the coordinate and the page
    // length differ.
    const bool horizontal = m_scrollDirection == ScrollDirection::horizontal;
    const int length = pageLength();
    const qreal offset = along(m_scrollView->contentOffset());
    const qreal centerPosition = along(m_scrollView->contentFrame(m_centerView).topLeft());
    const qreal neighbourPosition = m_reuseView ? along(m_scrollView->contentFrame(m_reuseView).topLeft()) : 0;
    const int w = m_scrollView->width();
    const int h = m_scrollView->height();
    // Scrolling towards the next page. A neighbour lying before the current page belongs to the
    // other direction and is dropped.
    if (offset > length) {
        if (m_reuseView && centerPosition > neighbourPosition) {
            removePage(m_reuseView);
            m_reuseView = nullptr;
        }
        // Partly into the next slot: the following page is loaded there once.
        if (offset < 2 * length) {
            if (!m_reuseView)
                loadNeighbour(true, horizontal ? QRect(2 * w, 0, w, h) : QRect(0, 2 * h, w, h));
            return;
        }
        if (!m_reuseView) {
            springBack();
            return;
        }
        // A full page has scrolled. Example: width 300, offset 600 becomes 300 and the neighbour
        // becomes current.
        takeNeighbourAsCenter(-length);
    } else if (offset < length) {
        // At or before 0 the previous slot is fully shown, so its neighbour becomes current by
        // shifting the offset one page forward.
        if (offset <= 0) {
            if (!m_reuseView) {
                springBack();
                return;
            }
            takeNeighbourAsCenter(length);
            return;
        }
        if (m_reuseView && neighbourPosition > centerPosition) {
            removePage(m_reuseView);
            m_reuseView = nullptr;
        }
        if (!m_reuseView)
            loadNeighbour(false, QRect(0, 0, w, h));
    }
}

void PXCircleScrollView::springBack()
{
    m_scrollView->setContentOffset(m_centerViewFrame.topLeft());
}

void PXCircleScrollView::loadNeighbour(bool after, const QRect& slot)
{
    auto* dataSource = m_dataSource.get();
    // With no data source or no page that way, the offset springs back, so scrolling cannot leave
    // the current page.
    QWidget* page = !dataSource ? nullptr
        : after                 ? dataSource->afterView(this, m_centerView)
                                : dataSource->beforeView(this, m_centerView);
    if (!page) {
        springBack();
        return;
    }
    m_reuseView = page;
    m_scrollView->addContentView(page, slot);
}

void PXCircleScrollView::takeNeighbourAsCenter(qreal shift)
{
    const bool horizontal = m_scrollDirection == ScrollDirection::horizontal;
    const QPointF offset = m_scrollView->contentOffset();
    // The cross-axis offset is set to 0 here. With the delegate attached, this call can re-enter
    // scrollViewDidScroll.
    m_scrollView->setContentOffset(horizontal ? QPointF(offset.x() + shift, 0) : QPointF(0, offset.y() + shift));
    // The new offset may already have handled this; the neighbour is gone then.
    if (!m_reuseView)
        return;
    QWidget* neighbour = m_reuseView;
    // The old current page goes away, and the neighbour moves into the middle slot, which matches
    // the shifted offset.
    removePage(m_centerView);
    m_reuseView = nullptr;
    setCenterView(neighbour);
    m_scrollView->setContentFrame(neighbour, m_centerViewFrame);
}

void PXCircleScrollView::removePage(QWidget* view)
{
    if (!view)
        return;
    // The page leaves both the scroll model and its parent widget.
    m_scrollView->removeContentView(view);
    removeFromSuperview(view);
}

qreal PXCircleScrollView::along(QPointF point) const
{
    return m_scrollDirection == ScrollDirection::horizontal ? point.x() : point.y();
}

int PXCircleScrollView::pageLength() const
{
    return m_scrollDirection == ScrollDirection::horizontal ? m_scrollView->width() : m_scrollView->height();
}

} // namespace moxsdk
