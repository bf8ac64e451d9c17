#pragma once

#include "ReaderMoxSDK/platform/ui/list/ListScrollView.h"
#include "ReaderMoxSDK/platform/ui/list/TableViewCell.h"
#include "ReaderMoxSDK/platform/ui/list/TableViewDataSource.h"
#include "ReaderMoxSDK/platform/ui/list/TableViewDelegate.h"
#include "ReaderMoxSDK/platform/ui/list/WeakInterface.h"

#include <QHash>
#include <QPointer>
#include <QSet>

namespace moxsdk {

// A vertical list of sections of rows with optional section headers and
// footers and a header view above everything. Only rows in view have cells.
class TableView : public ListScrollView {
    Q_OBJECT
public:
    static constexpr qreal automaticDimension = -1;
    enum class ScrollPosition { None, Top, Middle, Bottom };

    explicit TableView(QWidget* parent = nullptr);
    ~TableView() override;

    void setDataSource(WeakInterface<TableViewDataSource> dataSource);
    void setDelegate(WeakInterface<TableViewDelegate> delegate);

    qreal rowHeight() const { return m_rowHeight; }
    void setRowHeight(qreal height);
    // Stands in for a self-sizing row until its cell has been measured.
    qreal estimatedRowHeight() const { return m_estimatedRowHeight; }
    void setEstimatedRowHeight(qreal height);
    QWidget* tableHeaderView() const { return m_tableHeaderView; }
    // Takes ownership; its height is kept.
    void setTableHeaderView(QWidget* view);
    QWidget* tableFooterView() const { return m_tableFooterView; }
    // Below the last section; takes ownership; its height is kept.
    void setTableFooterView(QWidget* view);

    TableViewCell* dequeueReusableCell(const QString& identifier);
    template <class T>
    T* dequeueReusableCell()
    {
        return qobject_cast<T*>(dequeueReusableCell(classReuseIdentifier<T>()));
    }

    int numberOfSections() const { return int(m_rowCounts.size()); }
    int numberOfRows(int section) const { return m_rowCounts.value(section, 0); }
    bool isValid(const IndexPath& indexPath) const;

    void reloadData();
    void reloadSections(const QList<int>& sections);
    void reloadRows(const QList<IndexPath>& indexPaths);
    // The data source has already dropped these rows.
    void deleteRows(const QList<IndexPath>& indexPaths);

    TableViewCell* cellForRow(const IndexPath& indexPath) const;
    QList<IndexPath> indexPathsForVisibleRows() const;
    std::optional<QRectF> rectForRow(const IndexPath& indexPath) const;
    void scrollToRow(const IndexPath& indexPath, ScrollPosition position, bool animated);

    // Editing shows a selection circle on every row and lets taps select
    // several rows; entering or leaving it clears the selection.
    bool isEditing() const { return m_editing; }
    void setEditing(bool editing, bool animated = false);
    // Sorted.
    QList<IndexPath> indexPathsForSelectedRows() const;
    // Programmatic selection: no delegate messages.
    void selectRow(const IndexPath& indexPath, bool animated = false, ScrollPosition position = ScrollPosition::None);
    void deselectRow(const IndexPath& indexPath, bool animated = false);

protected:
    void rebuildLayout() override;
    ReusableView* makeView(const LayoutAttributes& attributes) override;
    void willDisplayView(ReusableView* view, const LayoutAttributes& attributes) override;
    void contentOffsetDidChange() override;
    void tapped(const QPointF& contentPoint) override;

private:
    void reloadCounts();
    qreal rowHeightAt(const IndexPath& indexPath, bool* automatic) const;
    void setRowSelected(const IndexPath& indexPath, bool selected);
    void placeTableViews();
    void replaceTableView(QPointer<QWidget>& slot, QWidget* view);

    WeakInterface<TableViewDataSource> m_dataSource;
    WeakInterface<TableViewDelegate> m_delegate;
    qreal m_rowHeight = 44;
    qreal m_estimatedRowHeight = 44;
    QPointer<QWidget> m_tableHeaderView;
    QPointer<QWidget> m_tableFooterView;
    qreal m_footerTop = 0;
    QList<int> m_rowCounts;
    QHash<IndexPath, qreal> m_measuredHeights;
    // Reloaded rows keep their last height until they are measured again:
    // falling back to the estimate would shrink the content for a moment
    // and pull the offset of a table scrolled near its end up with it.
    QSet<IndexPath> m_staleHeights;
    QSet<IndexPath> m_selected;
    bool m_editing = false;
};

} // namespace moxsdk
