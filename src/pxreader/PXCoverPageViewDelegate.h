#pragma once

class QWidget;

namespace moxsdk {

class PXCoverPageView;

// Told whenever the current page changes, also to none.
class PXCoverPageViewDelegate {
public:
    virtual ~PXCoverPageViewDelegate() = default;
    virtual void centerViewDidChanged(PXCoverPageView* in, QWidget* centerView) = 0;
};

} // namespace moxsdk
