#pragma once

#include "ReaderMoxSDK/platform/ui/list/CollectionViewDataSource.h"
#include "ReaderMoxSDK/platform/ui/list/CollectionViewDelegateFlowLayout.h"
#include "ReaderMoxSDK/platform/ui/list/FlowLayout.h"
#include "ReaderMoxSDK/platform/ui/list/ListScrollView.h"
#include "ReaderMoxSDK/platform/ui/list/WeakInterface.h"

namespace moxsdk {

// Sections of items in a flow layout, scrolling vertically or horizontally.
// Only elements in view have views.
class CollectionView : public ListScrollView {
    Q_OBJECT
public:
    using ScrollDirection = FlowLayout::ScrollDirection;

    explicit CollectionView(ScrollDirection direction = ScrollDirection::Vertical, QWidget* parent = nullptr);
    ~CollectionView() override;

    void setDataSource(WeakInterface<CollectionViewDataSource> dataSource);
    void setDelegate(WeakInterface<CollectionViewDelegateFlowLayout> delegate);

    ScrollDirection scrollDirection() const { return m_direction; }
    void setScrollDirection(ScrollDirection direction);

    // Flow-layout settings used where the delegate does not answer.
    QSizeF itemSize() const { return m_section.itemSizes.value(0); }
    void setItemSize(const QSizeF& size);
    QMarginsF sectionInset() const { return m_section.inset; }
    void setSectionInset(const QMarginsF& inset);
    qreal minimumLineSpacing() const { return m_section.minimumLineSpacing; }
    void setMinimumLineSpacing(qreal spacing);
    qreal minimumInteritemSpacing() const { return m_section.minimumInteritemSpacing; }
    void setMinimumInteritemSpacing(qreal spacing);
    QSizeF headerReferenceSize() const { return m_section.headerSize; }
    void setHeaderReferenceSize(const QSizeF& size);
    QSizeF footerReferenceSize() const { return m_section.footerSize; }
    void setFooterReferenceSize(const QSizeF& size);

    // Grid look for every section: a short last line keeps the gap of a full
    // line instead of spreading its items across the list.
    bool lastLineFollowsGrid() const { return m_lastLineFollowsGrid; }
    void setLastLineFollowsGrid(bool follows);

    ReusableView* dequeueReusableCell(const QString& identifier) { return dequeueReusableView(identifier); }

    int numberOfSections() const { return int(m_itemCounts.size()); }
    int numberOfItems(int section) const { return m_itemCounts.value(section, 0); }

    void reloadData();
    void reloadSections(const QList<int>& sections);
    void reloadItems(const QList<IndexPath>& indexPaths);

    ReusableView* cellForItem(const IndexPath& indexPath) const { return visibleView({ ElementKind::Cell, indexPath }); }
    QList<IndexPath> indexPathsForVisibleItems() const;
    // Brings the item fully into view with the least movement.
    void scrollToItem(const IndexPath& indexPath, bool animated);

protected:
    void rebuildLayout() override;
    ReusableView* makeView(const LayoutAttributes& attributes) override;
    void willDisplayView(ReusableView* view, const LayoutAttributes& attributes) override;
    void contentOffsetDidChange() override;
    void tapped(const QPointF& contentPoint) override;

private:
    void reloadCounts();
    void settingChanged();

    WeakInterface<CollectionViewDataSource> m_dataSource;
    WeakInterface<CollectionViewDelegateFlowLayout> m_delegate;
    ScrollDirection m_direction;
    // The defaults, as one section with a single item size.
    FlowLayoutSection m_section { { QSizeF(50, 50) }, QMarginsF(), 10, 10, QSizeF(), QSizeF() };
    FlowLayout m_layout;
    QList<int> m_itemCounts;
    bool m_lastLineFollowsGrid = false;
};

} // namespace moxsdk
