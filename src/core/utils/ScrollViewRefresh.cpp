#include "ScrollViewRefresh.h"

#include "ui/refresh/RefreshFooter.h"
#include "ui/refresh/RefreshHeader.h"

RefreshHeader* refreshHeader(ScrollView* scrollView, std::function<void()> handler)
{
    RefreshHeader* header = RefreshHeader::install(scrollView, std::move(handler));
    if (header)
        header->setLastUpdatedTimeHidden(true);
    return header;
}

RefreshFooter* refreshFooter(ScrollView* scrollView, std::function<void()> handler)
{
    RefreshFooter* footer = RefreshFooter::install(scrollView, std::move(handler));
    if (footer) {
        footer->setTitle(QString(), RefreshComponent::State::Idle);
        footer->setAutomaticallyChangeAlpha(true);
    }
    return footer;
}
