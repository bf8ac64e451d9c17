/*
 * Sets up the shared strip as a child of the scroll view's viewport, with a centred bold label. It
 * wires the scroll view's offset, geometry and drag-end signals to the place and scroll hooks that
 * subclasses override. Every state change goes through setState, which swaps the label text, calls
 * stateDidChange and emits stateChanged.
 */
#include "ReaderMoxSDK/platform/ui/refresh/RefreshComponent.h"

#include "ReaderMoxSDK/platform/text/SystemFont.h"
#include "ReaderMoxSDK/platform/ui/list/ScrollView.h"

#include <QLabel>

namespace moxsdk {

namespace {
const QColor kTextColor(0x66, 0x66, 0x66);
}

RefreshComponent::RefreshComponent(ScrollView* scrollView, int height)
    : QWidget(scrollView->viewport())
    , m_scrollView(scrollView)
    , m_stateLabel(new QLabel(this))
{
    setFixedHeight(height);
    m_stateLabel->setAlignment(Qt::AlignCenter);
    QFont font = kitFont();
    font.setPixelSize(14);
    font.setBold(true);
    m_stateLabel->setFont(font);
    QPalette palette = m_stateLabel->palette();
    palette.setColor(QPalette::WindowText, kTextColor);
    m_stateLabel->setPalette(palette);

    // Placing first keeps the strip at its spot before the subclass reacts to the new offset.
    connect(scrollView, &ScrollView::contentOffsetChanged, this, [this] {
        place();
        scrollViewDidScroll();
    });
    connect(scrollView, &ScrollView::contentGeometryChanged, this, [this] { place(); });
    connect(scrollView, &ScrollView::draggingEnded, this, [this] { scrollViewDidEndDragging(); });
    show();
}

RefreshComponent::~RefreshComponent() = default;

void RefreshComponent::setTitle(const QString& title, State state)
{
    m_titles.insert(state, title);
    if (state == m_state)
        m_stateLabel->setText(title);
}

void RefreshComponent::setState(State state)
{
    // A repeated state does nothing, so stateDidChange never gets a previous state equal to the
    // current one.
    if (m_state == state)
        return;
    const State previous = m_state;
    m_state = state;
    m_stateLabel->setText(m_titles.value(state));
    stateDidChange(previous);
    emit stateChanged(state);
}

void RefreshComponent::beginRefreshing()
{
    if (isRefreshing())
        return;
    setState(State::Refreshing);
    // After the state change is complete: a handler may end refreshing at once.
    if (m_handler)
        m_handler();
}

void RefreshComponent::endRefreshing()
{
    if (isRefreshing())
        setState(State::Idle);
}

} // namespace moxsdk
