/*
 * Shows one cell of a data source at a time and turns pages by sliding the next cell in beside the
 * current one. m_current holds the target index, and m_currentCell and m_incomingCell hold the
 * views. finishSlide promotes the incoming cell and returns the old one to the pool, whether it is
 * run directly or from the animation's completion. A clock timer steps forward on its own. A press
 * records its point, and on release a horizontal movement of 40 points or more turns the page,
 * while a shorter one counts as a tap.
 */
#include "ReaderMoxSDK/platform/ui/views/Carousel.h"

#include "ReaderMoxSDK/platform/ui/PlatformUI.h"

#include <QMouseEvent>

namespace moxsdk {

namespace {
// Slide length in milliseconds.
constexpr int kSlideMs = 300;
// A sideways drag of this many points turns the page.
constexpr int kSwipeDistance = 40;
} // namespace

Carousel::Carousel(QWidget* parent)
    : QWidget(parent)
    , m_pool(this)
{
}

Carousel::~Carousel() = default;

void Carousel::setDataSource(WeakInterface<CarouselDataSource> dataSource)
{
    m_dataSource = dataSource;
    reloadData();
}

void Carousel::setDelegate(WeakInterface<CarouselDelegate> delegate)
{
    m_delegate = delegate;
}

void Carousel::setAutomaticSlidingInterval(qreal seconds)
{
    // Negative intervals count as 0, which stops automatic sliding.
    m_interval = std::max<qreal>(0, seconds);
    updateTimer();
}

void Carousel::updateTimer()
{
    if (m_interval > 0 && m_count > 1) {
        // Seconds become milliseconds, so 2.5 becomes 2500; each firing steps forward one item.
        m_timer.start(qRound64(m_interval * 1000), [this] { step(1, true); });
    } else {
        m_timer.stop();
    }
}

ReusableView* Carousel::makeCell(int index)
{
    CarouselDataSource* source = m_dataSource.get();
    ReusableView* cell = source ? source->cellForItem(this, index) : nullptr;
    if (!cell)
        return nullptr;
    // Reparents the cell to the carousel if needed and makes it fill the carousel.
    if (cell->parentWidget() != this)
        cell->setParent(this);
    cell->setGeometry(rect());
    cell->show();
    return cell;
}

void Carousel::reloadData()
{
    // Stopping lands the running slide before both cells go back to the pool.
    if (m_slide)
        m_slide->stop();
    m_pool.recycle(m_currentCell);
    m_pool.recycle(m_incomingCell);
    CarouselDataSource* source = m_dataSource.get();
    m_count = source ? std::max(0, source->numberOfItems(this)) : 0;
    // Keeps the index valid for the new count: an index of 5 with 3 items becomes 2, and 0 items
    // gives 0.
    m_current = std::clamp(m_current, 0, std::max(0, m_count - 1));
    m_currentCell = m_count > 0 ? makeCell(m_current) : nullptr;
    updateTimer();
}

void Carousel::scrollToItem(int index, bool animated)
{
    // The direction comes from the index order, so a higher index slides in from the right.
    if (index < 0 || index >= m_count || index == m_current)
        return;
    slideTo(index, index > m_current ? 1 : -1, animated);
}

void Carousel::step(int direction, bool automatic)
{
    if (m_count < 2)
        return;
    int next = m_current + direction;
    if (next < 0 || next >= m_count) {
        // Automatic slides start over at the first item even when not endless.
        if (!m_infinite && !automatic)
            return;
        // Wraps around, so with 4 items, -1 becomes 3 and 4 becomes 0.
        next = (next + m_count) % m_count;
    }
    slideTo(next, direction, true);
}

void Carousel::slideTo(int index, int direction, bool animated)
{
    // A slide still running lands first (its completion finishes it).
    if (m_slide)
        m_slide->stop();
    m_incomingCell = makeCell(index);
    // The index and signal change before the animation, so currentIndex already names the target
    // while sliding.
    m_current = index;
    m_slideDirection = direction;
    emit currentIndexChanged(index);
    if (!animated || !PlatformUI::animationsEnabled()) {
        finishSlide();
        return;
    }
    // The incoming cell starts one width away on the side it comes from.
    if (m_incomingCell)
        m_incomingCell->move(direction * width(), 0);
    m_slide = Animation::start(
        this, kSlideMs,
        [this](qreal progress) {
            // Example with width 320, progress 0.5 and direction 1: the shift is 160, the current
            // cell is at -160 and the incoming cell is at 160.
            const int shift = qRound(progress * width()) * m_slideDirection;
            if (m_currentCell)
                m_currentCell->move(-shift, 0);
            if (m_incomingCell)
                m_incomingCell->move(m_slideDirection * width() - shift, 0);
        },
        [this](bool) { finishSlide(); }, Animation::Curve::EaseOut);
    // A manual turn restarts the wait for the next automatic one.
    updateTimer();
}

void Carousel::finishSlide()
{
    m_pool.recycle(m_currentCell);
    m_currentCell = m_incomingCell;
    m_incomingCell = nullptr;
    if (m_currentCell)
        m_currentCell->setGeometry(rect());
}

void Carousel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // While sliding, the animation owns cell positions, and finishSlide sets the final geometry.
    if (m_currentCell && !isSliding())
        m_currentCell->setGeometry(rect());
}

void Carousel::mousePressEvent(QMouseEvent* event)
{
    m_pressPos = event->position().toPoint();
    m_dragHandOff.press(event);
    event->accept();
}

void Carousel::mouseMoveEvent(QMouseEvent* event)
{
    // Moves only feed the hand-off; the carousel's own page turn is decided on release.
    m_dragHandOff.move(event);
    event->accept();
}

void Carousel::mouseReleaseEvent(QMouseEvent* event)
{
    // A drag handed off to an enclosing view is neither a swipe nor a tap.
    if (m_dragHandOff.release(event))
        return;
    // Example: a press at x 200 and a release at 150 give -50, which turns to the next item.
    const int dx = event->position().toPoint().x() - m_pressPos.x();
    if (std::abs(dx) >= kSwipeDistance) {
        step(dx < 0 ? 1 : -1, false);
        return;
    }
    if (m_count == 0)
        return;
    // The delegate must allow highlighting before the item is selected.
    CarouselDelegate* delegate = m_delegate.get();
    if (delegate && delegate->shouldHighlightItem(this, m_current))
        delegate->didSelectItem(this, m_current);
}

} // namespace moxsdk
