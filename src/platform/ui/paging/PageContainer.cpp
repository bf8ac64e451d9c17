/*
 * Lays out page views side by side, each as wide as the viewport, in a ScrollView whose content
 * width is the page count times the viewport width. Offset changes reposition the pages through
 * placePages. When a drag or wheel burst ends, snap picks the page to settle on. m_page is the
 * page the offset rests on between drags.
 */
#include "ReaderMoxSDK/platform/ui/paging/PageContainer.h"

#include <cmath>

namespace moxsdk {

PageContainer::PageContainer(QWidget* parent)
    : ScrollView(parent)
{
    setAlwaysBounceVertical(false);
    setAlwaysBounceHorizontal(true);
    connect(this, &ScrollView::draggingEnded, this, &PageContainer::snap);
}

// Keeps the current page in range and recomputes the content size and offset.
void PageContainer::setPageCount(int count)
{
    m_count = std::max(0, count);
    m_page = std::clamp(m_page, 0, std::max(0, m_count - 1));
    boundsSizeDidChange();
}

// An existing view at the same index is replaced in the map but not deleted.
void PageContainer::setPageView(int index, QWidget* view)
{
    if (index < 0 || index >= m_count || !view)
        return;
    m_views.insert(index, view);
    view->setParent(viewport());
    view->show();
    placePages();
}

void PageContainer::scrollToPage(int index, bool animated)
{
    if (index < 0 || index >= m_count)
        return;
    m_page = index;
    setContentOffset({ qreal(index) * boundsSize().width(), 0 }, animated);
}

// Example with width 400 and offset 600: first is floor(1.5) = 1 and last is ceil(2.5) - 1 = 2, so
// pages 1 and 2.
QList<int> PageContainer::visiblePages() const
{
    QList<int> pages;
    const qreal width = boundsSize().width();
    if (width <= 0 || m_count == 0)
        return pages;
    const qreal left = contentOffset().x();
    const int first = std::clamp(int(std::floor(left / width)), 0, m_count - 1);
    const int last = std::clamp(int(std::ceil((left + width) / width)) - 1, 0, m_count - 1);
    for (int i = first; i <= last; ++i)
        pages.append(i);
    return pages;
}

// Example with width 400 on page 1 at offset 520: moved is 120, more than 100, so page 2 is
// chosen. The target is clamped to the first and last pages.
void PageContainer::snap()
{
    const qreal width = boundsSize().width();
    if (width <= 0)
        return;
    const qreal moved = contentOffset().x() - m_page * width;
    int target = m_page;
    if (std::abs(moved) > width / 4)
        target = std::clamp(m_page + (moved > 0 ? 1 : -1), 0, std::max(0, m_count - 1));
    const bool turned = target != m_page;
    scrollToPage(target, true);
    if (turned)
        emit pageTurned(target);
}

void PageContainer::contentOffsetDidChange()
{
    placePages();
}

void PageContainer::boundsSizeDidChange()
{
    const QSizeF bounds = boundsSize();
    setContentSize({ bounds.width() * m_count, bounds.height() });
    // During a drag the offset is left alone, so a resize does not move the page under the
    // pointer.
    if (!isDragging())
        setContentOffset({ m_page * bounds.width(), 0 });
    placePages();
}

void PageContainer::placePages()
{
    const QSize bounds = viewport()->size();
    for (auto it = m_views.constBegin(); it != m_views.constEnd(); ++it) {
        // Views that have been destroyed read as null and are skipped.
        if (*it)
            (*it)->setGeometry(qRound(it.key() * bounds.width() - contentOffset().x()), 0, bounds.width(), bounds.height());
    }
}

} // namespace moxsdk
