#pragma once

#include "ReaderMoxSDK/platform/ui/Animation.h"
#include "ReaderMoxSDK/platform/ui/DelayedTask.h"

#include <QAbstractScrollArea>
#include <QMarginsF>
#include <QPointF>
#include <QPointer>
#include <QSizeF>

class QWheelEvent;

namespace moxsdk {

// A scrolling surface with an explicit content offset, content size and
// content inset. Dragging with the mouse and the wheel move the offset; past
// the ends the content follows at half speed and springs back when the drag
// ends. A wheel burst counts as one drag, ended after a short pause.
class ScrollView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit ScrollView(QWidget* parent = nullptr);
    ~ScrollView() override;

    QPointF contentOffset() const { return m_offset; }
    // Kept inside the scrollable range.
    void setContentOffset(const QPointF& offset, bool animated = false);
    QSizeF contentSize() const { return m_contentSize; }
    void setContentSize(const QSizeF& size);
    QMarginsF contentInset() const { return m_inset; }
    void setContentInset(const QMarginsF& inset);

    QPointF minimumContentOffset() const;
    QPointF maximumContentOffset() const;
    QSizeF boundsSize() const { return viewport()->size(); }
    // The visible part of the content, in content coordinates.
    QRectF visibleRect() const { return QRectF(m_offset, boundsSize()); }
    QPointF contentToViewport(const QPointF& point) const { return point - m_offset; }

    // Whether a drag or wheel burst moved past the ends is allowed on an axis
    // whose content fits.
    void setAlwaysBounceVertical(bool bounce) { m_bounceVertical = bounce; }
    void setAlwaysBounceHorizontal(bool bounce) { m_bounceHorizontal = bounce; }

    bool isDragging() const { return m_dragging || m_wheeling; }
    // Ends an overscroll (after a drag, an inset change or a content change).
    void springBack();

signals:
    void contentOffsetChanged(const QPointF& offset);
    // Content size or inset changed (the scrollable range moved).
    void contentGeometryChanged();
    void draggingEnded();

protected:
    virtual void contentOffsetDidChange() { }
    virtual void boundsSizeDidChange() { }
    // A click that did not drag, in content coordinates.
    virtual void tapped(const QPointF& contentPoint) { }

    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override { }

private:
    // A button or carousel inside the list hands its drags over.
    friend class DragHandOff;

    bool canScrollVertically() const;
    bool canScrollHorizontally() const;
    QPointF clamped(const QPointF& offset) const;
    QPointF rubberBanded(const QPointF& target) const;
    void applyOffset(const QPointF& offset);
    ScrollView* enclosingScrollView() const;
    void pressAt(const QPointF& globalPos);
    void dragTo(const QPointF& globalPos);
    void release();
    void handleWheel(QWheelEvent* event);
    void endDrag();
    bool isAnimatingOffset() const { return m_animation && m_animation->isRunning(); }

    QPointF m_offset;
    QSizeF m_contentSize;
    QMarginsF m_inset;
    bool m_bounceVertical = true;
    bool m_bounceHorizontal = false;

    bool m_pressed = false;
    bool m_dragging = false;
    bool m_wheeling = false;
    QPointF m_pressPos; // global
    QPointer<ScrollView> m_dragHandedTo;
    QPointF m_pressOffset;
    DelayedTask m_wheelEnd;
    QPointer<Animation> m_animation;
};

} // namespace moxsdk
