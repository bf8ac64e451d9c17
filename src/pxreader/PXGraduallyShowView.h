#pragma once

#include "ReaderMoxSDK/pxreader/Direction.h"
#include "ReaderMoxSDK/pxreader/PXGraduallyShowViewDataSource.h"
#include "ReaderMoxSDK/pxreader/PXGraduallyShowViewDelegate.h"
#include "ReaderMoxSDK/pxreader/ScrollDirection.h"

#include "ReaderMoxSDK/platform/ui/list/WeakInterface.h"
#include "ReaderMoxSDK/platform/ui/ClockTimer.h"

#include <QList>
#include <QPointer>

#include <concepts>
#include <cstddef>
#include <QWidget>

namespace moxsdk {

class PanGestureRecognizer;

// Automatic reading: the next page is laid over the current one with no
// height and grows by half a point per tick, revealing it from the top down
// like a reading line moving down the screen. Once fully revealed it becomes
// the current page and the page after it is revealed the same way. A drag
// moves the edge by hand and pauses the timer until released.
class PXGraduallyShowView final : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kRevealStep = 0.5;
    static constexpr int kShadowHeight = 2;

    explicit PXGraduallyShowView(const QRect& frame, QWidget* parent = nullptr);

    PXGraduallyShowViewDataSource* dataSource() const { return m_dataSource.get(); }
    // Both held weakly: a QObject that implements the interface, or none.
    template<std::derived_from<QObject> T>
    void setDataSource(T* dataSource) { m_dataSource = WeakInterface<PXGraduallyShowViewDataSource>(dataSource); }
    void setDataSource(std::nullptr_t) { m_dataSource = {}; }
    PXGraduallyShowViewDelegate* delegate() const { return m_delegate.get(); }
    template<std::derived_from<QObject> T>
    void setDelegate(T* delegate) { m_delegate = WeakInterface<PXGraduallyShowViewDelegate>(delegate); }
    void setDelegate(std::nullptr_t) { m_delegate = {}; }

    ScrollDirection scrollDirection() const { return m_scrollDirection; }
    // The reveal always grows downwards; setting the axis places the
    // current page again.
    void setScrollDirection(ScrollDirection direction);

    // Seconds per two ticks: the timer fires every speed × 0.5 s. 0 pauses.
    double speed() const { return m_speed; }
    void setSpeed(double speed);

    // The page being revealed (when it is not the current one), then the
    // current page.
    QList<QWidget*> shownViews() const;
    void setView(QWidget* view, Direction direction, bool animated);
    QWidget* centerView() const { return m_centerView; }
    bool isTimerRunning() const { return m_timer.isActive(); }
    PanGestureRecognizer* panGestureRecognizer() const { return m_pan; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void panGestureRecognizerAction(PanGestureRecognizer& pan);
    void panGestureDidEnd();
    void setView(QWidget* view);
    void autoShowNextView();
    void startAnimation();
    void updateAnimation();
    void updateReuseViewFrame(qreal translationY);
    void setCenterView(QWidget* view);
    QWidget* shadowView();

    WeakInterface<PXGraduallyShowViewDataSource> m_dataSource;
    WeakInterface<PXGraduallyShowViewDelegate> m_delegate;
    ClockTimer m_timer;
    ScrollDirection m_scrollDirection = ScrollDirection::horizontal;
    QPointer<QWidget> m_centerView;
    QPointer<QWidget> m_shadowView;
    QPointer<QWidget> m_reuseView;
    // Sub-point heights accumulate here; the page's frame takes whole points.
    qreal m_revealedHeight = 0;
    PanGestureRecognizer* m_pan;
    double m_speed = 0;
};

} // namespace moxsdk
