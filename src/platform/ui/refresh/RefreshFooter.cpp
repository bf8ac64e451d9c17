/*
 * Implements the loading footer. install replaces any footer found among the viewport's direct
 * children. The constructor adds kHeight to the bottom inset and places the strip right after the
 * content. While idle, a drag that reaches the bottom edge starts loading, and the footer's
 * opacity can follow how much of it is in view.
 */
#include "ReaderMoxSDK/platform/ui/refresh/RefreshFooter.h"

#include "ReaderMoxSDK/platform/ui/list/ScrollView.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace moxsdk {

RefreshFooter* RefreshFooter::install(ScrollView* scrollView, std::function<void()> handler)
{
    if (!scrollView)
        return nullptr;
    // The old footer returns its inset before it is deleted, so repeated installs grow the bottom
    // inset by kHeight only once.
    if (RefreshFooter* old = of(scrollView)) {
        old->giveBackInset();
        delete old;
    }
    auto* footer = new RefreshFooter(scrollView);
    footer->setRefreshingHandler(std::move(handler));
    return footer;
}

RefreshFooter* RefreshFooter::of(ScrollView* scrollView)
{
    return scrollView ? scrollView->viewport()->findChild<RefreshFooter*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

RefreshFooter::RefreshFooter(ScrollView* scrollView)
    : RefreshComponent(scrollView, kHeight)
    , m_opacity(new QGraphicsOpacityEffect(this))
{
    setTitle(QStringLiteral("上拉加载更多"), State::Idle);
    setTitle(QStringLiteral("正在加载更多的数据..."), State::Refreshing);
    setTitle(QStringLiteral("已经全部加载完毕"), State::NoMoreData);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(stateLabel());
    m_opacity->setOpacity(1);
    setGraphicsEffect(m_opacity);
    // Room below the content for the footer.
    QMarginsF inset = scrollView->contentInset();
    inset.setBottom(inset.bottom() + kHeight);
    scrollView->setContentInset(inset);
    place();
}

RefreshFooter::~RefreshFooter() = default;

// Not in the destructor: a footer also dies with its scroll view, which must
// not be called then.
void RefreshFooter::giveBackInset()
{
    if (ScrollView* view = scrollView()) {
        QMarginsF inset = view->contentInset();
        inset.setBottom(inset.bottom() - kHeight);
        view->setContentInset(inset);
    }
}

void RefreshFooter::endRefreshingWithNoMoreData()
{
    setState(State::NoMoreData);
    updateAlpha();
}

void RefreshFooter::resetNoMoreData()
{
    if (state() == State::NoMoreData)
        setState(State::Idle);
    updateAlpha();
}

void RefreshFooter::setAutomaticallyChangeAlpha(bool enabled)
{
    m_automaticallyChangeAlpha = enabled;
    updateAlpha();
}

qreal RefreshFooter::alpha() const
{
    return m_opacity->opacity();
}

qreal RefreshFooter::visibleFraction() const
{
    ScrollView* view = scrollView();
    if (!view)
        return 0;
    // Offset plus view height minus content height is how far the view reaches past the content:
    // offset 500, height 600 and content 1078 give 22, so 22 of 44 is 0.5.
    const qreal shown = view->contentOffset().y() + view->boundsSize().height() - view->contentSize().height();
    return std::clamp(shown / kHeight, 0.0, 1.0);
}

void RefreshFooter::updateAlpha()
{
    // Only the idle state fades; loading and no-more-data stay fully opaque.
    m_opacity->setOpacity(m_automaticallyChangeAlpha && state() == State::Idle ? visibleFraction() : 1.0);
}

void RefreshFooter::place()
{
    if (ScrollView* view = scrollView())
        setGeometry(0, qRound(view->contentToViewport({ 0, view->contentSize().height() }).y()), view->viewport()->width(), kHeight);
    updateAlpha();
}

void RefreshFooter::scrollViewDidScroll()
{
    updateAlpha();
    ScrollView* view = scrollView();
    // No content yet: nothing to load more of.
    if (!view || state() != State::Idle || !view->isDragging() || view->contentSize().height() <= 0)
        return;
    const qreal y = view->contentOffset().y();
    // Requiring y above the minimum offset means a list no taller than the view loads only when
    // dragged past its resting position.
    if (y >= view->maximumContentOffset().y() && y > view->minimumContentOffset().y())
        beginRefreshing();
}

} // namespace moxsdk
