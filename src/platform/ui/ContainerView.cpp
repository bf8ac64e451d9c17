/*
 * A widget that calls a relayout function whenever it is resized.
 */
#include "ReaderMoxSDK/platform/ui/ContainerView.h"

namespace moxsdk {

ContainerView::ContainerView(std::function<void()> relayout)
    : m_relayout(std::move(relayout))
{
}

void ContainerView::resizeEvent(QResizeEvent*)
{
    // With no function given, a resize does nothing.
    if (m_relayout)
        m_relayout();
}

} // namespace moxsdk
