#include "ReaderMoxSDK/pxreader/PXContentViewController.h"

#include "ReaderMoxSDK/platform/ui/MirrorView.h"

namespace moxsdk {

PXContentViewController::PXContentViewController(QWidget* contentView, QSize viewSize, bool isBackground)
    : m_viewSize(viewSize)
{
    if (!contentView) {
        // Not shown anywhere.
        m_emptyView = std::make_unique<QWidget>();
        m_contentView = m_emptyView.get();
        return;
    }
    m_isBackground = isBackground;
    m_available = true;
    m_contentView = contentView;
    view();
}

void PXContentViewController::loadView()
{
    if (!m_available) {
        ViewController::loadView();
        return;
    }
    // The page follows the controller's view in size; a back side shows it
    // mirrored.
    auto* host = new MirrorView;
    host->resize(m_viewSize);
    host->setMirrored(m_isBackground);
    host->setContentView(m_contentView);
    setView(host);
}

} // namespace moxsdk
