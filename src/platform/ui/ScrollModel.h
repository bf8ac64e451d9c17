#pragma once

#include "ReaderMoxSDK/platform/ui/ClockTimer.h"

#include <QHash>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace moxsdk {

class Animation;
class PanGestureRecognizer;
class ScrollModelDelegate;

// A scroll view: a viewport over content of a given size. Content views are
// placed by content frames, which may lie at negative positions; the offset
// is the content point shown at the viewport's top-left corner and may leave
// the content while a drag pulls past an edge or an animation runs. Dragging
// scrolls along each axis whose content is larger than the viewport; on
// release the content decelerates or, with paging, settles on a whole page.
// The mouse wheel scrolls too: by lines, or a page per notch with paging or
// when the content rests on pages.
class ScrollModel final : public QWidget {
    Q_OBJECT
public:
    // Scrolling speed kept per millisecond while decelerating.
    static constexpr qreal kDecelerationRate = 0.998;
    // Release speeds above this (points per second) page in their direction.
    static constexpr qreal kPagingFlickVelocity = 300;
    static constexpr int kPagingDurationMs = 300;

    explicit ScrollModel(QWidget* parent = nullptr);
    ~ScrollModel() override;

    // Not owned; none stops the reports.
    ScrollModelDelegate* delegate() const { return m_delegate; }
    void setDelegate(ScrollModelDelegate* delegate) { m_delegate = delegate; }

    QPointF contentOffset() const { return m_offset; }
    // Moves the content and reports to the delegate, also when unchanged.
    void setContentOffset(QPointF offset);
    QSize contentSize() const { return m_contentSize; }
    void setContentSize(QSize size) { m_contentSize = size; }
    bool isPagingEnabled() const { return m_pagingEnabled; }
    void setPagingEnabled(bool enabled) { m_pagingEnabled = enabled; }
    // Free scrolling that comes to rest on a whole page (a page is the
    // viewport's size) once the drag and its deceleration are over.
    bool restsOnPages() const { return m_restsOnPages; }
    void setRestsOnPages(bool rests) { m_restsOnPages = rests; }

    // Takes `view` as a child placed at `frame` in content coordinates.
    void addContentView(QWidget* view, QRect frame);
    void setContentFrame(QWidget* view, QRect frame);
    QRect contentFrame(QWidget* view) const;
    // Gives the view up; the caller decides what becomes of it.
    void removeContentView(QWidget* view);
    bool containsContentView(QWidget* view) const { return m_frames.contains(view); }

    // Moves the offset over `durationMs`; every step reports as a set does.
    Animation* animateContentOffset(QPointF target, int durationMs, std::function<void(bool finished)> completion);

    PanGestureRecognizer* panGestureRecognizer() const { return m_pan; }
    bool isDragging() const { return m_dragging; }
    bool isDecelerating() const { return m_motion.isActive(); }

    // Points one wheel notch scrolls without pages.
    static constexpr qreal kWheelStep = 60;

signals:
    // A drag and the motion after it came to rest.
    void didEndScrolling();

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    void handlePan(PanGestureRecognizer& pan);
    void drag(QPointF fingerDelta);
    void release(QPointF fingerVelocity);
    void startDeceleration(QPointF velocity);
    void startPaging(QPointF target);
    void decelerate();
    void stopMotion();
    // The whole page nearest to `offset`, within the content.
    QPointF nearestPage(QPointF offset) const;
    // Ends a motion: on a whole page first when the content rests on pages.
    void comeToRest();
    QPointF maximumOffset() const;
    bool scrollsHorizontally() const { return m_contentSize.width() > width(); }
    bool scrollsVertically() const { return m_contentSize.height() > height(); }
    void place(QWidget* view);

    ScrollModelDelegate* m_delegate = nullptr;
    QPointF m_offset;
    QSize m_contentSize;
    bool m_pagingEnabled = false;
    bool m_restsOnPages = false;
    qreal m_wheelNotches = 0;
    QHash<QWidget*, QRect> m_frames;
    PanGestureRecognizer* m_pan = nullptr;
    bool m_dragging = false;
    QPointF m_lastTranslation;

    // Deceleration and paging run frame by frame from the current offset, so
    // a delegate that shifts the offset (recentring) carries the motion on.
    ClockTimer m_motion;
    qint64 m_motionTime = 0;
    QPointF m_velocity;
    QPointF m_motionStart;
    QPointF m_motionTarget;
    QPointF m_motionOffset;
    qint64 m_motionBegan = 0;
    bool m_paging = false;
};

} // namespace moxsdk
