#pragma once

#include "ReaderMoxSDK/pxreader/Direction.h"
#include "ReaderMoxSDK/pxreader/PXCircleScrollViewDataSource.h"
#include "ReaderMoxSDK/pxreader/PXCircleScrollViewDelegate.h"
#include "ReaderMoxSDK/pxreader/ScrollDirection.h"

#include "ReaderMoxSDK/platform/ui/list/WeakInterface.h"
#include "ReaderMoxSDK/platform/ui/ScrollModelDelegate.h"

#include <QList>
#include <QPointer>

#include <concepts>
#include <cstddef>
#include <QWidget>

namespace moxsdk {

class ScrollModel;

// Turns pages by scrolling over three slots (previous, current, next). The
// current page rests in the middle slot; a neighbour is loaded into the slot
// being uncovered and, once a whole page has scrolled, becomes current while
// the content shifts back one slot, so scrolling never runs out of room.
class PXCircleScrollView final : public QWidget, private ScrollModelDelegate {
    Q_OBJECT
public:
    static constexpr int kTurnDurationMs = 250;

    explicit PXCircleScrollView(const QRect& frame, QWidget* parent = nullptr);

    PXCircleScrollViewDataSource* dataSource() const { return m_dataSource.get(); }
    // Both held weakly: a QObject that implements the interface, or none.
    template<std::derived_from<QObject> T>
    void setDataSource(T* dataSource) { m_dataSource = WeakInterface<PXCircleScrollViewDataSource>(dataSource); }
    void setDataSource(std::nullptr_t) { m_dataSource = {}; }
    PXCircleScrollViewDelegate* delegate() const { return m_delegate.get(); }
    template<std::derived_from<QObject> T>
    void setDelegate(T* delegate) { m_delegate = WeakInterface<PXCircleScrollViewDelegate>(delegate); }
    void setDelegate(std::nullptr_t) { m_delegate = {}; }

    ScrollDirection scrollDirection() const { return m_scrollDirection; }
    // Lays the slots out again for the axis (also when unchanged).
    void setScrollDirection(ScrollDirection direction);
    bool isPagingEnabled() const;
    void setPagingEnabled(bool enabled);

    // The current page, then a loaded neighbour, ordered left to right in
    // horizontal mode.
    QList<QWidget*> shownViews() const;
    void setView(QWidget* view, Direction direction, bool animated);
    void resetScrollView();

    ScrollModel* scrollView() const { return m_scrollView; }
    // A drag, its deceleration or an animated turn is under way.
    bool isInteracting() const;

signals:
    // Scrolling came to rest after a drag or an animated turn.
    void interactionEnded();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void scrollViewDidScroll(ScrollModel& scrollView) override;
    void resetView(QWidget* view, Direction direction, bool animated);
    void setView(QWidget* view);
    void setCenterView(QWidget* view);
    void axisScrollViewDidScroll();
    void springBack();
    void loadNeighbour(bool after, const QRect& slot);
    void takeNeighbourAsCenter(qreal shift);
    void removePage(QWidget* view);
    qreal along(QPointF point) const;
    int pageLength() const;

    WeakInterface<PXCircleScrollViewDataSource> m_dataSource;
    WeakInterface<PXCircleScrollViewDelegate> m_delegate;
    ScrollDirection m_scrollDirection = ScrollDirection::horizontal;
    ScrollModel* m_scrollView;
    QPointer<QWidget> m_centerView;
    QPointer<QWidget> m_reuseView;
    QRect m_centerViewFrame;
    bool m_turning = false;
};

} // namespace moxsdk
