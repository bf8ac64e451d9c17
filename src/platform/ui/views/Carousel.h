#pragma once

#include "ReaderMoxSDK/platform/ui/views/CarouselDataSource.h"

#include "ReaderMoxSDK/platform/ui/Animation.h"
#include "ReaderMoxSDK/platform/ui/ClockTimer.h"
#include "ReaderMoxSDK/platform/ui/list/DragHandOff.h"
#include "ReaderMoxSDK/platform/ui/list/ReusableViewPool.h"
#include "ReaderMoxSDK/platform/ui/list/WeakInterface.h"

#include <QPointer>
#include <QWidget>

namespace moxsdk {

// Pages of items side by side, one in view: dragged sideways, or sliding on
// its own at an interval. Endless scrolling wraps from the last item to the
// first and back. Inside a list, an up or down drag scrolls the list.
class Carousel : public QWidget {
    Q_OBJECT
public:
    explicit Carousel(QWidget* parent = nullptr);
    ~Carousel() override;

    void setDataSource(WeakInterface<CarouselDataSource> dataSource);
    void setDelegate(WeakInterface<CarouselDelegate> delegate);
    void registerClass(const QString& identifier, ReusableViewPool::Factory factory) { m_pool.registerClass(identifier, std::move(factory)); }
    ReusableView* dequeueReusableCell(const QString& identifier) { return m_pool.dequeue(identifier); }

    bool isInfinite() const { return m_infinite; }
    void setInfinite(bool infinite) { m_infinite = infinite; }
    // Seconds between automatic slides; 0 switches sliding off. Sliding also
    // needs two items or more.
    qreal automaticSlidingInterval() const { return m_interval; }
    void setAutomaticSlidingInterval(qreal seconds);

    int numberOfItems() const { return m_count; }
    int currentIndex() const { return m_current; }
    ReusableView* currentCell() const { return m_currentCell; }
    void reloadData();
    void scrollToItem(int index, bool animated);

signals:
    void currentIndexChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void step(int direction, bool automatic);
    void slideTo(int index, int direction, bool animated);
    void finishSlide();
    bool isSliding() const { return m_slide && m_slide->isRunning(); }
    void updateTimer();
    ReusableView* makeCell(int index);

    WeakInterface<CarouselDataSource> m_dataSource;
    WeakInterface<CarouselDelegate> m_delegate;
    ReusableViewPool m_pool;
    bool m_infinite = false;
    qreal m_interval = 0;
    int m_count = 0;
    int m_current = 0;
    QPointer<ReusableView> m_currentCell;
    QPointer<ReusableView> m_incomingCell;
    ClockTimer m_timer;
    QPointer<Animation> m_slide;
    int m_slideDirection = 1;
    QPoint m_pressPos;
    DragHandOff m_dragHandOff { this, Qt::Horizontal };
};

} // namespace moxsdk
