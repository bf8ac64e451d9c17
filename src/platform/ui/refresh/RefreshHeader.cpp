/*
 * Implements the pull-down header. install ends and deletes any header already on the viewport,
 * and the strip sits just above the content at y = -kHeight. Pulling past kHeight switches Idle to
 * Pulling, and letting go while Pulling starts refreshing. stateDidChange grows the top inset by
 * kHeight while refreshing, then takes it back afterwards and stamps the last-updated time.
 */
#include "ReaderMoxSDK/platform/ui/refresh/RefreshHeader.h"

#include "ReaderMoxSDK/platform/ui/list/ScrollView.h"

#include <QLabel>
#include <QVBoxLayout>

namespace moxsdk {

RefreshHeader* RefreshHeader::install(ScrollView* scrollView, std::function<void()> handler)
{
    if (!scrollView)
        return nullptr;
    if (RefreshHeader* old = of(scrollView)) {
        // Ending first makes stateDidChange take back the top inset the old header added.
        old->endRefreshing();
        delete old;
    }
    auto* header = new RefreshHeader(scrollView);
    header->setRefreshingHandler(std::move(handler));
    return header;
}

RefreshHeader* RefreshHeader::of(ScrollView* scrollView)
{
    return scrollView ? scrollView->viewport()->findChild<RefreshHeader*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

RefreshHeader::RefreshHeader(ScrollView* scrollView)
    : RefreshComponent(scrollView, kHeight)
    , m_lastUpdatedTimeLabel(new QLabel(this))
{
    setTitle(QStringLiteral("下拉可以刷新"), State::Idle);
    setTitle(QStringLiteral("松开立即刷新"), State::Pulling);
    setTitle(QStringLiteral("正在刷新数据中..."), State::Refreshing);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(2);
    layout->addWidget(stateLabel());
    m_lastUpdatedTimeLabel->setAlignment(Qt::AlignCenter);
    m_lastUpdatedTimeLabel->setFont(stateLabel()->font());
    m_lastUpdatedTimeLabel->setPalette(stateLabel()->palette());
    layout->addWidget(m_lastUpdatedTimeLabel);
    updateLastUpdatedTime();
    // A short list must still be pullable.
    scrollView->setAlwaysBounceVertical(true);
    place();
}

void RefreshHeader::setLastUpdatedTimeHidden(bool hidden)
{
    m_lastUpdatedTimeHidden = hidden;
    m_lastUpdatedTimeLabel->setVisible(!hidden);
}

void RefreshHeader::updateLastUpdatedTime()
{
    m_lastUpdatedTimeLabel->setText(m_lastUpdated.isValid()
            ? QStringLiteral("最后更新：") + m_lastUpdated.toString(QStringLiteral("yyyy-MM-dd HH:mm"))
            : QStringLiteral("最后更新：无记录"));
}

void RefreshHeader::place()
{
    if (ScrollView* view = scrollView())
        setGeometry(0, qRound(view->contentToViewport({ 0, -kHeight }).y()), view->viewport()->width(), kHeight);
}

void RefreshHeader::scrollViewDidScroll()
{
    ScrollView* view = scrollView();
    // Ignored while refreshing, so a drag cannot drop the state back to Idle or Pulling.
    if (!view || state() == State::Refreshing || !view->isDragging())
        return;
    // How far the view is pulled below its resting top: a minimum offset of -20 and an offset of
    // -80 give 60, which is at least 54, so Pulling.
    const qreal pulled = view->minimumContentOffset().y() - view->contentOffset().y();
    setState(pulled >= kHeight ? State::Pulling : State::Idle);
}

void RefreshHeader::scrollViewDidEndDragging()
{
    if (state() == State::Pulling)
        beginRefreshing();
}

void RefreshHeader::stateDidChange(State previous)
{
    ScrollView* view = scrollView();
    if (!view)
        return;
    QMarginsF inset = view->contentInset();
    if (state() == State::Refreshing) {
        // Keep the header in view while refreshing.
        inset.setTop(inset.top() + kHeight);
        view->setContentInset(inset);
        // Moves the offset to minus the new top inset, so the header just added to the inset is in
        // view.
        view->setContentOffset({ view->contentOffset().x(), -inset.top() }, true);
    } else if (previous == State::Refreshing) {
        // Only leaving Refreshing counts as an update; swaps between Idle and Pulling leave the
        // time alone.
        m_lastUpdated = QDateTime::currentDateTime();
        updateLastUpdatedTime();
        inset.setTop(inset.top() - kHeight);
        view->setContentInset(inset);
    }
}

} // namespace moxsdk
