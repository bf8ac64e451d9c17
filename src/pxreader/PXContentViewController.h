#pragma once

#include "ReaderMoxSDK/platform/ui/ViewController.h"

#include <QPointer>
#include <QSize>

#include <memory>

namespace moxsdk {

// One side of one page in the page curl. A back side shows its page
// mirrored left to right, as the back of a sheet shows the print through.
class PXContentViewController final : public ViewController {
    Q_OBJECT
public:
    // Without a page view the controller is not `available` and holds an
    // empty view of its own.
    PXContentViewController(QWidget* contentView, QSize viewSize, bool isBackground);

    bool isBackground() const { return m_isBackground; }
    bool available() const { return m_available; }
    QWidget* contentView() const { return m_contentView; }

protected:
    void loadView() override;

private:
    bool m_isBackground = false;
    bool m_available = false;
    QPointer<QWidget> m_contentView;
    std::unique_ptr<QWidget> m_emptyView;
    QSize m_viewSize;
};

} // namespace moxsdk
