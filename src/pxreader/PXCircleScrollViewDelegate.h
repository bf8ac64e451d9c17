#pragma once

class QWidget;

namespace moxsdk {

class PXCircleScrollView;

// Told whenever the current page changes, also to none.
class PXCircleScrollViewDelegate {
public:
    virtual ~PXCircleScrollViewDelegate() = default;
    virtual void centerViewDidChanged(PXCircleScrollView* in, QWidget* centerView) = 0;
};

} // namespace moxsdk
