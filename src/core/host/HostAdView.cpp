#include "ReaderMoxSDK/core/host/HostAdView.h"

namespace moxsdk {

HostAdView::Kept::~Kept()
{
    if (view)
        view->deleteLater();
}

void HostAdView::reset(QWidget* view)
{
    if (m_kept->view && m_kept->view != view)
        m_kept->view->deleteLater();
    m_kept->view = view;
    m_kept->heightPending = false;
}

} // namespace moxsdk
