/*
 * Adapts ListScrollView to sections of items placed by FlowLayout. reloadCounts caches the item
 * counts from the data source. rebuildLayout asks the delegate, or when none is set a default
 * delegate that returns this view's own settings, for each section's sizes, insets and spacings,
 * then hands the resulting attributes and content size to the base. Setters go through
 * settingChanged, which marks the layout stale and refreshes the visible views. Reloads discard
 * the affected views, and makeView asks the data source for cells and for headers and footers.
 */
#include "ReaderMoxSDK/platform/ui/list/CollectionView.h"

#include "ReaderMoxSDK/platform/ui/UiInteractions.h"

#include <algorithm>

namespace moxsdk {

CollectionView::CollectionView(ScrollDirection direction, QWidget* parent)
    : ListScrollView(parent)
    , m_direction(direction)
{
    // Also sets which axis bounces.
    setScrollDirection(direction);
}

CollectionView::~CollectionView() = default;

void CollectionView::setDataSource(WeakInterface<CollectionViewDataSource> dataSource)
{
    m_dataSource = dataSource;
    // A new data source reloads everything, and so does a new delegate.
    reloadData();
}

void CollectionView::setDelegate(WeakInterface<CollectionViewDelegateFlowLayout> delegate)
{
    m_delegate = delegate;
    reloadData();
}

void CollectionView::setScrollDirection(ScrollDirection direction)
{
    m_direction = direction;
    // Only the scroll axis always bounces.
    setAlwaysBounceVertical(direction == ScrollDirection::Vertical);
    setAlwaysBounceHorizontal(direction == ScrollDirection::Horizontal);
    settingChanged();
}

void CollectionView::setItemSize(const QSizeF& size)
{
    // The list is replaced by this one size.
    m_section.itemSizes = { size };
    settingChanged();
}

void CollectionView::setSectionInset(const QMarginsF& inset)
{
    m_section.inset = inset;
    settingChanged();
}

void CollectionView::setMinimumLineSpacing(qreal spacing)
{
    m_section.minimumLineSpacing = spacing;
    settingChanged();
}

void CollectionView::setMinimumInteritemSpacing(qreal spacing)
{
    m_section.minimumInteritemSpacing = spacing;
    settingChanged();
}

void CollectionView::setHeaderReferenceSize(const QSizeF& size)
{
    m_section.headerSize = size;
    settingChanged();
}

void CollectionView::setFooterReferenceSize(const QSizeF& size)
{
    m_section.footerSize = size;
    settingChanged();
}

void CollectionView::settingChanged()
{
    setNeedsLayout();
    updateVisibleViews();
}

void CollectionView::reloadCounts()
{
    // Cleared first, so a missing or released data source leaves zero sections.
    m_itemCounts.clear();
    CollectionViewDataSource* source = m_dataSource.get();
    if (!source)
        return;
    // Negative counts become 0.
    const int sections = std::max(0, source->numberOfSections(this));
    for (int section = 0; section < sections; ++section)
        m_itemCounts.append(std::max(0, source->numberOfItems(this, section)));
}

void CollectionView::reloadData()
{
    reloadCounts();
    discardViews([](const ElementKey&) { return true; });
    settingChanged();
}

void CollectionView::reloadSections(const QList<int>& sections)
{
    // Counts are refreshed for every section, but only the listed sections lose their views,
    // headers and footers included.
    reloadCounts();
    const QSet<int> reloaded(sections.begin(), sections.end());
    discardViews([&reloaded](const ElementKey& key) { return reloaded.contains(key.indexPath.section); });
    settingChanged();
}

void CollectionView::reloadItems(const QList<IndexPath>& indexPaths)
{
    // Item counts are not re-read here; only the cell views at these paths are discarded.
    const QSet<IndexPath> reloaded(indexPaths.begin(), indexPaths.end());
    discardViews([&reloaded](const ElementKey& key) { return key.kind == ElementKind::Cell && reloaded.contains(key.indexPath); });
    settingChanged();
}

QList<IndexPath> CollectionView::indexPathsForVisibleItems() const
{
    QList<IndexPath> items;
    for (const ElementKey& key : visibleKeys()) {
        if (key.kind == ElementKind::Cell)
            items.append(key.indexPath);
    }
    // Sorted by IndexPath ordering, so the result has a fixed order.
    std::sort(items.begin(), items.end());
    return items;
}

void CollectionView::scrollToItem(const IndexPath& indexPath, bool animated)
{
    // Laying out first makes the frame match the current data.
    layoutIfNeeded();
    const auto rect = frame({ ElementKind::Cell, indexPath });
    // An index path without a frame leaves the offset alone.
    if (!rect)
        return;
    const QRectF visible = visibleRect();
    QPointF offset = contentOffset();
    // Example: visible x 0–320 and a cell at 300–400 give offset x 400 − 320 = 80. A cell left of
    // the view aligns its left edge instead.
    if (rect->left() < visible.left())
        offset.setX(rect->left());
    else if (rect->right() > visible.right())
        offset.setX(rect->right() - visible.width());
    if (rect->top() < visible.top())
        offset.setY(rect->top());
    else if (rect->bottom() > visible.bottom())
        offset.setY(rect->bottom() - visible.height());
    setContentOffset(offset, animated);
}

void CollectionView::setLastLineFollowsGrid(bool follows)
{
    if (m_lastLineFollowsGrid == follows)
        return;
    m_lastLineFollowsGrid = follows;
    setNeedsLayout();
    updateVisibleViews();
}

void CollectionView::rebuildLayout()
{
    // Without a delegate, this plain instance answers with the view's own settings.
    CollectionViewDelegateFlowLayout defaults;
    CollectionViewDelegateFlowLayout* delegate = m_delegate ? m_delegate.get() : &defaults;
    QList<FlowLayoutSection> sections;
    sections.reserve(numberOfSections());
    for (int section = 0; section < numberOfSections(); ++section) {
        FlowLayoutSection s;
        s.itemSizes.reserve(numberOfItems(section));
        for (int item = 0; item < numberOfItems(section); ++item)
            s.itemSizes.append(delegate->sizeForItem(this, IndexPath::forItem(item, section)));
        s.inset = delegate->insetForSection(this, section);
        s.minimumLineSpacing = delegate->minimumLineSpacing(this, section);
        s.minimumInteritemSpacing = delegate->minimumInteritemSpacing(this, section);
        s.headerSize = delegate->referenceSizeForHeader(this, section);
        s.footerSize = delegate->referenceSizeForFooter(this, section);
        // The same grid flag goes to every section.
        s.lastLineFollowsGrid = m_lastLineFollowsGrid;
        sections.append(std::move(s));
    }
    // The bounds size lets the layout fit the lines to the view.
    m_layout.prepare(m_direction, boundsSize(), sections);
    setLayout(m_layout.attributes(), m_layout.contentSize(),
        m_direction == ScrollDirection::Vertical ? Qt::Vertical : Qt::Horizontal);
}

ReusableView* CollectionView::makeView(const LayoutAttributes& attributes)
{
    CollectionViewDataSource* source = m_dataSource.get();
    // With no data source no views are made.
    if (!source)
        return nullptr;
    if (attributes.kind() == ElementKind::Cell)
        return source->cellForItem(this, attributes.indexPath());
    // Headers and footers come from viewForSupplementaryElement, which returns null unless
    // overridden.
    return source->viewForSupplementaryElement(this, attributes.kind(), attributes.indexPath());
}

void CollectionView::willDisplayView(ReusableView* view, const LayoutAttributes& attributes)
{
    // Only cells are reported to willDisplayCell.
    if (attributes.kind() != ElementKind::Cell)
        return;
    if (auto* delegate = m_delegate.get())
        delegate->willDisplayCell(this, view, attributes.indexPath());
}

void CollectionView::contentOffsetDidChange()
{
    // The base runs first, then the delegate hears of the scroll.
    ListScrollView::contentOffsetDidChange();
    if (auto* delegate = m_delegate.get())
        delegate->didScroll(this);
}

void CollectionView::tapped(const QPointF& contentPoint)
{
    const auto element = elementAt(contentPoint);
    // Taps outside any element, or on a header or footer, are ignored.
    if (!element || element->kind() != ElementKind::Cell)
        return;
    // The click is reported with the visible view before the delegate is told of the selection.
    UiInteractions::shared().reportClick(visibleView(element->key));
    if (auto* delegate = m_delegate.get())
        delegate->didSelectItem(this, element->indexPath());
}

} // namespace moxsdk
