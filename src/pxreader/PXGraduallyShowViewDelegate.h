#pragma once

class QWidget;

namespace moxsdk {

class PXGraduallyShowView;

// Told whenever the current page changes.
class PXGraduallyShowViewDelegate {
public:
    virtual ~PXGraduallyShowViewDelegate() = default;
    virtual void centerViewDidChanged(PXGraduallyShowView* in, QWidget* centerView) = 0;
};

} // namespace moxsdk
