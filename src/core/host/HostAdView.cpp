#include "ReaderMoxSDK/core/host/HostAdView.h"

#include "ReaderMoxSDK/platform/foundation/ApplicationEnd.h"

namespace moxsdk {

namespace {

// Later, as the view may be in the middle of an event of its own; and by the
// application's end at the latest, as a deferred deletion asked for once the
// main loop has ended is never delivered.
void dispose(QWidget* view)
{
    view->deleteLater();
    deleteBeforeApplicationEnds(view);
}

} // namespace

HostAdView::Kept::~Kept()
{
    if (view)
        dispose(view);
}

void HostAdView::reset(QWidget* view)
{
    if (m_kept->view && m_kept->view != view)
        dispose(m_kept->view);
    m_kept->view = view;
    m_kept->heightPending = false;
}

} // namespace moxsdk
