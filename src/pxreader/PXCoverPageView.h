#pragma once

#include "ReaderMoxSDK/pxreader/Direction.h"
#include "ReaderMoxSDK/pxreader/PXCoverPageViewDataSource.h"
#include "ReaderMoxSDK/pxreader/PXCoverPageViewDelegate.h"
#include "ReaderMoxSDK/pxreader/ScrollDirection.h"

#include "ReaderMoxSDK/platform/ui/list/WeakInterface.h"

#include <QList>
#include <QPointer>

#include <concepts>
#include <cstddef>
#include <QWidget>

namespace moxsdk {

class PanGestureRecognizer;

// Turns pages by sliding one over another like cards in a stack: forward,
// the current page slides off towards the left (up) and uncovers the next
// one put beneath it; back, the previous page slides in over it. A drag
// carries the moving page's trailing edge under the finger; on release the
// direction of the last movement decides whether the turn completes.
class PXCoverPageView final : public QWidget {
    Q_OBJECT
public:
    // A change of direction during a drag needs this much movement.
    static constexpr qreal kDirectionChangeDistance = 10;
    static constexpr int kFollowDurationMs = 100;
    static constexpr int kDragSettleDurationMs = 150;
    static constexpr int kTurnDurationMs = 250;

    explicit PXCoverPageView(const QRect& frame, QWidget* parent = nullptr);

    PXCoverPageViewDataSource* dataSource() const { return m_dataSource.get(); }
    // Both held weakly: a QObject that implements the interface, or none.
    template<std::derived_from<QObject> T>
    void setDataSource(T* dataSource) { m_dataSource = WeakInterface<PXCoverPageViewDataSource>(dataSource); }
    void setDataSource(std::nullptr_t) { m_dataSource = {}; }
    PXCoverPageViewDelegate* delegate() const { return m_delegate.get(); }
    template<std::derived_from<QObject> T>
    void setDelegate(T* delegate) { m_delegate = WeakInterface<PXCoverPageViewDelegate>(delegate); }
    void setDelegate(std::nullptr_t) { m_delegate = {}; }

    ScrollDirection scrollDirection() const { return m_scrollDirection; }
    void setScrollDirection(ScrollDirection direction);
    bool dragForbid() const { return m_dragForbid; }
    void setDragForbid(bool forbid);

    // Bottom to top; the last one is on top. A third page pushes out the
    // bottom-most.
    const QList<QWidget*>& shownViews() const { return m_shownViews; }
    void setShownViews(QList<QWidget*> views);
    void shownViewsRemove(QWidget* view);

    void setView(QWidget* view, Direction direction, bool animated);
    QWidget* centerView() const { return m_centerView; }
    PanGestureRecognizer* panGestureRecognizer() const { return m_pan; }
    // A page is moving: under the finger or settling.
    bool isInteracting() const { return !m_animationView.isNull(); }

signals:
    // The moving page has settled.
    void interactionEnded();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void panGestureRecognizerAction(PanGestureRecognizer& pan);
    void scroll(QPointF currentPoint);
    void panGestureDidEnd();
    void animationViewComplation(QPoint target, bool panGestureEnd);
    void coverInsert(QWidget* view, Direction direction);
    void resetView(QWidget* view, Direction direction, bool animated);
    void setView(QWidget* view);
    void setCenterView(QWidget* view);
    QPoint settleTarget(Direction direction) const;
    bool horizontal() const { return m_scrollDirection == ScrollDirection::horizontal; }

    WeakInterface<PXCoverPageViewDataSource> m_dataSource;
    WeakInterface<PXCoverPageViewDelegate> m_delegate;
    ScrollDirection m_scrollDirection = ScrollDirection::horizontal;
    QList<QWidget*> m_shownViews;
    QPointer<QWidget> m_centerView;
    QPointer<QWidget> m_animationView;
    PanGestureRecognizer* m_pan;
    bool m_dragForbid = false;
    QPointF m_startPoint;
    Direction m_panDirection = Direction::forward;
    bool m_ifDealGesture = true;
    int m_settleGeneration = 0;
};

} // namespace moxsdk
