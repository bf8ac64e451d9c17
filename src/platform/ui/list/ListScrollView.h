#pragma once

#include "ReaderMoxSDK/platform/ui/list/LayoutAttributes.h"
#include "ReaderMoxSDK/platform/ui/list/ReusableViewPool.h"
#include "ReaderMoxSDK/platform/ui/list/ScrollView.h"

#include <QHash>
#include <QList>

#include <optional>

namespace moxsdk {

// The part the table and the collection view share: a precomputed list of
// element frames, and views only for the elements inside the visible rect.
// Views that scroll away go back to the pool for reuse.
class ListScrollView : public ScrollView {
    Q_OBJECT
public:
    explicit ListScrollView(QWidget* parent = nullptr);
    ~ListScrollView() override;

    void registerClass(const QString& identifier, ReusableViewPool::Factory factory);
    // A class known to the class-name registry, under its class name.
    void registerClassName(const QString& className) { m_pool.registerClassName(className); }
    // Registers T with the class-name registry too.
    template <ClassNameProtocol::DeclaresQObject T>
    void registerClass()
    {
        m_pool.registerClass<T>();
    }
    // A recycled or new view of a registered identifier, or null.
    ReusableView* dequeueReusableView(const QString& identifier) { return m_pool.dequeue(identifier); }
    template <class T>
    T* dequeueReusableView()
    {
        return qobject_cast<T*>(dequeueReusableView(classReuseIdentifier<T>()));
    }

    // How many views the list has made so far (reuse keeps this near a screenful).
    int createdViewCount() const { return m_pool.createdCount(); }
    ReusableView* visibleView(const ElementKey& key) const { return m_visible.value(key); }
    QList<ElementKey> visibleKeys() const { return m_visible.keys(); }
    std::optional<QRectF> frame(const ElementKey& key) const;
    // Lays out and places visible views now instead of on the next event.
    void layoutIfNeeded();

protected:
    // Subclasses compute frames here and hand them to setLayout().
    virtual void rebuildLayout() = 0;
    // Asks the data source for the element's view (usually dequeued).
    virtual ReusableView* makeView(const LayoutAttributes& attributes) = 0;
    virtual void willDisplayView(ReusableView* view, const LayoutAttributes& attributes) { }

    // attributes must be ordered along the scroll axis (a later element never
    // starts before an earlier element's line).
    void setLayout(QList<LayoutAttributes> attributes, const QSizeF& contentSize, Qt::Orientation axis);
    // Frames are stale: rebuilt before views are placed again.
    void setNeedsLayout();
    // Gives back the visible views that match, so they are asked for again.
    void discardViews(const std::function<bool(const ElementKey&)>& matches);
    void updateVisibleViews();
    std::optional<LayoutAttributes> elementAt(const QPointF& contentPoint) const;

    void contentOffsetDidChange() override { updateVisibleViews(); }
    void boundsSizeDidChange() override;

private:
    qreal start(const QRectF& rect) const { return m_axis == Qt::Vertical ? rect.top() : rect.left(); }
    qreal end(const QRectF& rect) const { return m_axis == Qt::Vertical ? rect.bottom() : rect.right(); }

    ReusableViewPool m_pool;
    QList<LayoutAttributes> m_attributes;
    QHash<ElementKey, int> m_index;
    // Running maximum of element ends, and minimum of starts from the back:
    // both sorted, so the visible range is found by binary search.
    QList<qreal> m_maxEndUpTo;
    QList<qreal> m_minStartFrom;
    Qt::Orientation m_axis = Qt::Vertical;
    QHash<ElementKey, ReusableView*> m_visible;
    bool m_needsLayout = true;
    bool m_updating = false;
};

} // namespace moxsdk
