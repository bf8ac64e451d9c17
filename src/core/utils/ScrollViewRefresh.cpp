/*
 * Installs refresh controls on a scroll view and applies the kit's shared settings to them. The
 * handler is moved into the control, and a null result from install is returned without those
 * settings.
 */
#include "ReaderMoxSDK/core/utils/ScrollViewRefresh.h"

#include "ReaderMoxSDK/platform/ui/refresh/RefreshFooter.h"
#include "ReaderMoxSDK/platform/ui/refresh/RefreshHeader.h"

namespace moxsdk {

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
        // An empty title for the idle state leaves the footer blank until loading starts.
        footer->setTitle(QString(), RefreshComponent::State::Idle);
        footer->setAutomaticallyChangeAlpha(true);
    }
    return footer;
}

} // namespace moxsdk
