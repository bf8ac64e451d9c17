/*
 * Turns a data source's section and row counts into a vertical layout of headers, cells and
 * footers for ListScrollView, which creates views through makeView only for elements in view. Row
 * heights come from the delegate, or from a default delegate's rowHeight when none is set. A
 * negative height makes a row self-sizing: it is laid out at the estimate, then again once
 * makeView has measured its cell. Reload and delete calls refresh the cached counts, drop the
 * affected views and heights, and schedule a relayout. Selection lives in m_selected and is pushed
 * to cells as they are made or changed.
 */
#include "ReaderMoxSDK/platform/ui/list/TableView.h"

#include "ReaderMoxSDK/platform/ui/UiInteractions.h"

#include <algorithm>

namespace moxsdk {

TableView::TableView(QWidget* parent)
    : ListScrollView(parent)
{
}

TableView::~TableView() = default;

// Reloads at once so counts and views match the new source; a null source leaves the table empty.
void TableView::setDataSource(WeakInterface<TableViewDataSource> dataSource)
{
    m_dataSource = dataSource;
    reloadData();
}

void TableView::setDelegate(WeakInterface<TableViewDelegate> delegate)
{
    m_delegate = delegate;
    reloadData();
}

// The early return spares a relayout when the height is unchanged.
void TableView::setRowHeight(qreal height)
{
    if (m_rowHeight == height)
        return;
    m_rowHeight = height;
    setNeedsLayout();
}

void TableView::setEstimatedRowHeight(qreal height)
{
    if (m_estimatedRowHeight == height)
        return;
    m_estimatedRowHeight = height;
    setNeedsLayout();
}

void TableView::setTableHeaderView(QWidget* view)
{
    replaceTableView(m_tableHeaderView, view);
}

void TableView::setTableFooterView(QWidget* view)
{
    replaceTableView(m_tableFooterView, view);
}

// Shared by the header and footer slots: the old view is deleted and the new one becomes a child
// of the viewport. The layout is rebuilt because rebuildLayout reads these views' heights when
// placing everything else.
void TableView::replaceTableView(QPointer<QWidget>& slot, QWidget* view)
{
    if (slot == view)
        return;
    delete slot;
    slot = view;
    if (view) {
        view->setParent(viewport());
        view->show();
    }
    setNeedsLayout();
    updateVisibleViews();
}

TableViewCell* TableView::dequeueReusableCell(const QString& identifier)
{
    return qobject_cast<TableViewCell*>(dequeueReusableView(identifier));
}

// Checks against the counts cached by reloadCounts, not the data source, so it reflects the source
// only as of the last reload.
bool TableView::isValid(const IndexPath& indexPath) const
{
    return indexPath.section >= 0 && indexPath.section < numberOfSections() && indexPath.row >= 0
        && indexPath.row < numberOfRows(indexPath.section);
}

// Asks the source once per reload; negative counts become zero, e.g. numberOfRows returning -3
// gives an empty section.
void TableView::reloadCounts()
{
    m_rowCounts.clear();
    TableViewDataSource* source = m_dataSource.get();
    if (!source)
        return;
    const int sections = std::max(0, source->numberOfSections(this));
    for (int section = 0; section < sections; ++section)
        m_rowCounts.append(std::max(0, source->numberOfRows(this, section)));
}

// Forgets everything derived from the old data (measured heights, selection and every view), so
// each visible cell is asked for again.
void TableView::reloadData()
{
    reloadCounts();
    m_measuredHeights.clear();
    m_staleHeights.clear();
    m_selected.clear();
    discardViews([](const ElementKey&) { return true; });
    setNeedsLayout();
    updateVisibleViews();
}

// Measured heights in the reloaded sections are kept but marked stale, so the layout uses their
// old size until makeView measures the new cells. Counts are refreshed first, so isValid also
// drops selections past the new end of any section.
void TableView::reloadSections(const QList<int>& sections)
{
    reloadCounts();
    const QSet<int> reloaded(sections.begin(), sections.end());
    auto inReloaded = [&reloaded](const IndexPath& path) { return reloaded.contains(path.section); };
    for (auto it = m_measuredHeights.cbegin(); it != m_measuredHeights.cend(); ++it) {
        if (inReloaded(it.key()))
            m_staleHeights.insert(it.key());
    }
    m_selected.removeIf([&](const IndexPath& path) { return inReloaded(path) || !isValid(path); });
    discardViews([&](const ElementKey& key) { return inReloaded(key.indexPath); });
    setNeedsLayout();
    updateVisibleViews();
}

// Counts are not refreshed, so the row counts must stay the same; only cells are discarded, and
// headers and footers stay in place.
void TableView::reloadRows(const QList<IndexPath>& indexPaths)
{
    const QSet<IndexPath> reloaded(indexPaths.begin(), indexPaths.end());
    for (const IndexPath& path : indexPaths) {
        if (m_measuredHeights.contains(path))
            m_staleHeights.insert(path);
        m_selected.remove(path);
    }
    discardViews([&](const ElementKey& key) { return key.kind == ElementKind::Cell && reloaded.contains(key.indexPath); });
    setNeedsLayout();
    updateVisibleViews();
}

// Each surviving selection moves up by the number of deleted rows above it in its section, e.g.
// deleting rows 1 and 3 of section 0 moves a selected row 5 to row 3. Rows change position, so all
// measured heights and views are dropped.
void TableView::deleteRows(const QList<IndexPath>& indexPaths)
{
    const QSet<IndexPath> deleted(indexPaths.begin(), indexPaths.end());
    QSet<IndexPath> selected;
    for (const IndexPath& path : std::as_const(m_selected)) {
        if (deleted.contains(path))
            continue;
        const auto below = std::count_if(deleted.begin(), deleted.end(),
            [&path](const IndexPath& d) { return d.section == path.section && d.row < path.row; });
        selected.insert({ path.section, path.row - int(below) });
    }
    // Counts must be current before the isValid check below, which filters the shifted paths
    // against the new row counts.
    reloadCounts();
    m_selected.clear();
    for (const IndexPath& path : std::as_const(selected)) {
        if (isValid(path))
            m_selected.insert(path);
    }
    m_measuredHeights.clear();
    m_staleHeights.clear();
    discardViews([](const ElementKey&) { return true; });
    setNeedsLayout();
    updateVisibleViews();
}

TableViewCell* TableView::cellForRow(const IndexPath& indexPath) const
{
    return qobject_cast<TableViewCell*>(visibleView({ ElementKind::Cell, indexPath }));
}

// Keeps only cell keys, skipping headers and footers, and sorts them by index path.
QList<IndexPath> TableView::indexPathsForVisibleRows() const
{
    QList<IndexPath> rows;
    for (const ElementKey& key : visibleKeys()) {
        if (key.kind == ElementKind::Cell)
            rows.append(key.indexPath);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::optional<QRectF> TableView::rectForRow(const IndexPath& indexPath) const
{
    return frame({ ElementKind::Cell, indexPath });
}

// Lays out first so the row's frame is current. Example: a 300-high view at offset 100 and a row
// from 500 to 544 give 500 for Top, 372 for Middle and 244 for Bottom. None also gives 244,
// because the row ends below the visible 400, and it leaves y alone for a row already fully in
// view. setContentOffset keeps the result in range.
void TableView::scrollToRow(const IndexPath& indexPath, ScrollPosition position, bool animated)
{
    layoutIfNeeded();
    const auto rect = rectForRow(indexPath);
    if (!rect)
        return;
    const qreal visibleHeight = boundsSize().height();
    qreal y = contentOffset().y();
    switch (position) {
    case ScrollPosition::Top:
        y = rect->top();
        break;
    case ScrollPosition::Middle:
        y = rect->center().y() - visibleHeight / 2;
        break;
    case ScrollPosition::Bottom:
        y = rect->bottom() - visibleHeight;
        break;
    case ScrollPosition::None:
        if (rect->top() < y)
            y = rect->top();
        else if (rect->bottom() > y + visibleHeight)
            y = rect->bottom() - visibleHeight;
        break;
    }
    setContentOffset({ contentOffset().x(), y }, animated);
}

// The selection is cleared before the loop, so every visible cell ends up unselected; cells made
// later get both flags in makeView.
void TableView::setEditing(bool editing, bool animated)
{
    if (m_editing == editing)
        return;
    m_editing = editing;
    m_selected.clear();
    for (const ElementKey& key : visibleKeys()) {
        if (auto* cell = qobject_cast<TableViewCell*>(visibleView(key))) {
            cell->setEditing(editing);
            cell->setSelected(m_selected.contains(key.indexPath));
        }
    }
}

QList<IndexPath> TableView::indexPathsForSelectedRows() const
{
    QList<IndexPath> rows(m_selected.begin(), m_selected.end());
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Outside editing only one row stays selected, so the other rows are cleared first.
void TableView::selectRow(const IndexPath& indexPath, bool animated, ScrollPosition position)
{
    if (!isValid(indexPath))
        return;
    if (!m_editing) {
        for (const IndexPath& other : indexPathsForSelectedRows())
            setRowSelected(other, false);
    }
    setRowSelected(indexPath, true);
    if (position != ScrollPosition::None)
        scrollToRow(indexPath, position, animated);
}

void TableView::deselectRow(const IndexPath& indexPath, bool animated)
{
    setRowSelected(indexPath, false);
}

// Updates the set and the row's cell if one is visible; other rows get the state when makeView
// creates their cells.
void TableView::setRowSelected(const IndexPath& indexPath, bool selected)
{
    if (selected)
        m_selected.insert(indexPath);
    else
        m_selected.remove(indexPath);
    if (TableViewCell* cell = cellForRow(indexPath))
        cell->setSelected(selected);
}

// Only cells react to taps. While editing, a tap on a selected row deselects it. Otherwise each
// other selected row is deselected with its own delegate message, and the tapped row is selected
// and reported even if it was already selected.
void TableView::tapped(const QPointF& contentPoint)
{
    const auto element = elementAt(contentPoint);
    if (!element || element->kind() != ElementKind::Cell)
        return;
    const IndexPath path = element->indexPath();
    if (m_editing && m_selected.contains(path)) {
        setRowSelected(path, false);
        if (auto* delegate = m_delegate.get())
            delegate->didDeselectRow(this, path);
        return;
    }
    if (!m_editing) {
        for (const IndexPath& other : indexPathsForSelectedRows()) {
            if (other == path)
                continue;
            setRowSelected(other, false);
            if (auto* delegate = m_delegate.get())
                delegate->didDeselectRow(this, other);
        }
    }
    setRowSelected(path, true);
    UiInteractions::shared().reportClick(visibleView(element->key));
    if (auto* delegate = m_delegate.get())
        delegate->didSelectRow(this, path);
}

// Uses a local default delegate when none is set, so heightForRow falls back to rowHeight. Any
// negative height marks the row self-sizing and returns its measured height, or the estimate if it
// has none; automatic must point to valid storage.
qreal TableView::rowHeightAt(const IndexPath& indexPath, bool* automatic) const
{
    TableViewDelegate defaults;
    TableViewDelegate* delegate = m_delegate ? m_delegate.get() : &defaults;
    const qreal height = delegate->heightForRow(const_cast<TableView*>(this), indexPath);
    *automatic = height < 0;
    if (!*automatic)
        return height;
    return m_measuredHeights.value(indexPath, m_estimatedRowHeight);
}

// Stacks elements top to bottom, starting below the table header view. Headers and footers get an
// element only when their height is positive, and their keys use row 0. Example: a 100-high header
// view, a 30-high section header and two 44-high rows put the section header at 100, the rows at
// 130 and 174, and the section's end at 218.
void TableView::rebuildLayout()
{
    const qreal width = boundsSize().width();
    TableViewDelegate defaults;
    TableViewDelegate* delegate = m_delegate ? m_delegate.get() : &defaults;
    QList<LayoutAttributes> attributes;
    qreal y = m_tableHeaderView ? m_tableHeaderView->height() : 0;
    for (int section = 0; section < numberOfSections(); ++section) {
        const qreal header = std::max<qreal>(0, delegate->heightForHeader(this, section));
        if (header > 0)
            attributes.append({ { ElementKind::Header, { section, 0 } }, QRectF(0, y, width, header) });
        y += header;
        for (int row = 0; row < numberOfRows(section); ++row) {
            bool automatic = false;
            const qreal height = rowHeightAt({ section, row }, &automatic);
            attributes.append({ { ElementKind::Cell, { section, row } }, QRectF(0, y, width, height) });
            y += height;
        }
        const qreal footer = std::max<qreal>(0, delegate->heightForFooter(this, section));
        if (footer > 0)
            attributes.append({ { ElementKind::Footer, { section, 0 } }, QRectF(0, y, width, footer) });
        y += footer;
    }
    // Recorded before the footer view's height is added, so placeTableViews can put that view
    // right under the last section.
    m_footerTop = y;
    if (m_tableFooterView)
        y += m_tableFooterView->height();
    setLayout(std::move(attributes), QSizeF(width, y), Qt::Vertical);
    placeTableViews();
}

// Headers and footers come from the delegate and cells from the data source; any of them may be
// null.
ReusableView* TableView::makeView(const LayoutAttributes& attributes)
{
    const IndexPath path = attributes.indexPath();
    TableViewDelegate* delegate = m_delegate.get();
    switch (attributes.kind()) {
    case ElementKind::Header:
        return delegate ? delegate->viewForHeader(this, path.section) : nullptr;
    case ElementKind::Footer:
        return delegate ? delegate->viewForFooter(this, path.section) : nullptr;
    case ElementKind::Cell:
        break;
    }
    TableViewDataSource* source = m_dataSource.get();
    TableViewCell* cell = source ? source->cellForRow(this, path) : nullptr;
    if (!cell)
        return nullptr;
    // A reused cell may still carry another row's state, so editing and selection are set for this
    // row.
    cell->setEditing(m_editing);
    cell->setSelected(m_selected.contains(path));
    // Called only to learn whether the row is self-sizing.
    bool automatic = false;
    rowHeightAt(path, &automatic);
    // Removing the stale mark here means a reloaded row is measured only once.
    const bool stale = m_staleHeights.remove(path);
    // If the measured height differs from the height the current layout used, another layout pass
    // is requested; e.g. an estimate of 44 and a measured 60 push every row below down by 16.
    if (automatic && (stale || !m_measuredHeights.contains(path))) {
        const qreal measured = cell->heightForWidth(int(boundsSize().width()));
        const qreal laidOut = m_measuredHeights.value(path, m_estimatedRowHeight);
        m_measuredHeights.insert(path, measured);
        if (measured != laidOut)
            setNeedsLayout();
    }
    return cell;
}

void TableView::willDisplayView(ReusableView* view, const LayoutAttributes& attributes)
{
    if (attributes.kind() != ElementKind::Cell)
        return;
    if (auto* delegate = m_delegate.get())
        delegate->willDisplayCell(this, static_cast<TableViewCell*>(view), attributes.indexPath());
}

// Keeps the header and footer views in step with the offset before telling the delegate.
void TableView::contentOffsetDidChange()
{
    ListScrollView::contentOffsetDidChange();
    placeTableViews();
    if (auto* delegate = m_delegate.get())
        delegate->didScroll(this);
}

// These views are viewport children outside the element layout, so they are moved by minus the
// offset; the footer sits at m_footerTop in content space.
void TableView::placeTableViews()
{
    const QPoint origin = QPointF(-contentOffset()).toPoint();
    const int width = int(boundsSize().width());
    if (m_tableHeaderView)
        m_tableHeaderView->setGeometry(QRect(origin, QSize(width, m_tableHeaderView->height())));
    if (m_tableFooterView)
        m_tableFooterView->setGeometry(QRect(origin + QPoint(0, int(m_footerTop)), QSize(width, m_tableFooterView->height())));
}

} // namespace moxsdk
