/*
 * Automatic reading: a timer grows the next page from zero height over the current one, half a
 * point per tick, until it is fully shown. The shown page then becomes current, and
 * autoShowNextView fetches the one after it. A shared shadow strip sits at the growing edge, and a
 * drag moves that edge by hand while the timer pauses.
 */
#include "ReaderMoxSDK/pxreader/PXGraduallyShowView.h"

#include "ReaderMoxSDK/platform/ui/PanGestureRecognizer.h"
#include "ReaderMoxSDK/platform/ui/RemoveFromSuperview.h"

#include <QGraphicsDropShadowEffect>

#include <cmath>

namespace moxsdk {

PXGraduallyShowView::PXGraduallyShowView(const QRect& frame, QWidget* parent)
    : QWidget(parent)
    , m_pan(new PanGestureRecognizer(this, [this](PanGestureRecognizer& pan) { panGestureRecognizerAction(pan); }))
{
    setGeometry(frame);
    m_pan->setShouldBegin([this](PanGestureRecognizer&) { return !m_centerView.isNull(); });
}

void PXGraduallyShowView::resizeEvent(QResizeEvent*)
{
    if (m_centerView)
        setView(m_centerView);
}

void PXGraduallyShowView::setScrollDirection(ScrollDirection direction)
{
    m_scrollDirection = direction;
    if (m_centerView)
        setView(m_centerView);
}

void PXGraduallyShowView::setSpeed(double speed)
{
    m_speed = speed;
    m_timer.stop();
    // Only 0 pauses; any other speed starts a reveal when none is under way, or resumes it.
    if (speed == 0)
        return;
    if (!m_reuseView)
        autoShowNextView();
    else
        startAnimation();
}

QList<QWidget*> PXGraduallyShowView::shownViews() const
{
    QList<QWidget*> views;
    if (m_reuseView && m_reuseView != m_centerView)
        views.append(m_reuseView);
    if (m_centerView)
        views.append(m_centerView);
    return views;
}

void PXGraduallyShowView::setView(QWidget* view, Direction, bool)
{
    setView(view);
}

void PXGraduallyShowView::setView(QWidget* view)
{
    if (!view)
        return;
    // A page being revealed is dropped unless it is the page now set.
    if (m_reuseView && m_reuseView != view)
        removeFromSuperview(m_reuseView);
    m_reuseView = nullptr;
    if (m_shadowView)
        m_shadowView->hide();
    if (m_centerView && m_centerView != view)
        removeFromSuperview(m_centerView);
    view->setParent(this);
    view->setGeometry(rect());
    view->show();
    view->raise();
    // The timer runs on: its next tick finds no page to reveal and stops.
    setCenterView(view);
}

void PXGraduallyShowView::setCenterView(QWidget* view)
{
    if (m_centerView == view)
        return;
    m_centerView = view;
    if (auto* delegate = m_delegate.get())
        delegate->centerViewDidChanged(this, view);
}

QWidget* PXGraduallyShowView::shadowView()
{
    // Built once and reused: a light grey strip casting a shadow upwards, moved onto each page
    // being revealed.
    if (!m_shadowView) {
        m_shadowView = new QWidget(this);
        m_shadowView->setAutoFillBackground(true);
        QPalette palette = m_shadowView->palette();
        palette.setColor(QPalette::Window, Qt::lightGray);
        m_shadowView->setPalette(palette);
        auto* shadow = new QGraphicsDropShadowEffect(m_shadowView);
        shadow->setColor(Qt::lightGray);
        shadow->setBlurRadius(6);
        shadow->setOffset(0, -3);
        m_shadowView->setGraphicsEffect(shadow);
        m_shadowView->hide();
    }
    return m_shadowView;
}

void PXGraduallyShowView::autoShowNextView()
{
    m_timer.stop();
    if (m_speed == 0)
        return;
    auto* dataSource = m_dataSource.get();
    if (!m_centerView || !dataSource)
        return;
    QWidget* next = dataSource->afterView(this, m_centerView);
    // With no next page the timer stays stopped and reading rests on the current page.
    if (!next)
        return;
    m_reuseView = next;
    const QRect frame = next->geometry();
    next->setParent(this);
    // Keeps the position and width it comes with, at zero height; raised, it covers the current
    // page as it grows.
    next->setGeometry(frame.x(), frame.y(), frame.width(), 0);
    m_revealedHeight = 0;
    next->show();
    next->raise();
    QWidget* strip = shadowView();
    strip->setParent(next);
    // The strip rides on the page at the lower edge of its revealed part; with nothing revealed it
    // sits just above the page.
    strip->setGeometry(0, -kShadowHeight, next->width(), kShadowHeight);
    strip->show();
    startAnimation();
}

void PXGraduallyShowView::startAnimation()
{
    m_timer.stop();
    if (m_reuseView && m_speed > 0)
        m_timer.start(qRound64(m_speed * 500), [this] { updateAnimation(); });
}

void PXGraduallyShowView::updateAnimation()
{
    updateReuseViewFrame(kRevealStep);
}

void PXGraduallyShowView::updateReuseViewFrame(qreal translationY)
{
    if (!m_reuseView) {
        m_timer.stop();
        return;
    }
    const int fullHeight = height();
    // Completion comes on the tick after full height is reached: the page replaces the current one
    // and the next page is fetched.
    if (m_revealedHeight >= fullHeight) {
        m_timer.stop();
        QWidget* next = m_reuseView;
        m_reuseView = nullptr;
        if (m_shadowView)
            m_shadowView->hide();
        if (m_centerView && m_centerView != next)
            removeFromSuperview(m_centerView);
        next->raise();
        setCenterView(next);
        autoShowNextView();
        return;
    }
    // Clamped to 0..height, so an upward drag can shrink the reveal but not below nothing. The
    // frame takes the floor: 10.5 gives a height of 10, and the strip covers points 8 to 10.
    m_revealedHeight = qBound<qreal>(0, m_revealedHeight + translationY, fullHeight);
    const QRect frame = m_reuseView->geometry();
    const int shown = int(std::floor(m_revealedHeight));
    m_reuseView->setGeometry(frame.x(), frame.y(), frame.width(), shown);
    if (m_shadowView && m_shadowView->parentWidget() == m_reuseView)
        m_shadowView->setGeometry(0, shown - kShadowHeight, frame.width(), kShadowHeight);
}

void PXGraduallyShowView::panGestureRecognizerAction(PanGestureRecognizer& pan)
{
    switch (pan.state()) {
    case PanGestureRecognizer::State::ended:
    case PanGestureRecognizer::State::cancelled:
    case PanGestureRecognizer::State::failed:
        panGestureDidEnd();
        break;
    case PanGestureRecognizer::State::changed:
        if (!m_reuseView)
            break;
        // The translation is reset after each use, so every change applies only the movement since
        // the last one.
        m_timer.stop();
        updateReuseViewFrame(pan.translation().y());
        pan.setTranslation({});
        break;
    default:
        break;
    }
}

void PXGraduallyShowView::panGestureDidEnd()
{
    m_timer.stop();
    // A drag while paused leaves it paused.
    if (m_reuseView && m_speed > 0)
        startAnimation();
}

} // namespace moxsdk
