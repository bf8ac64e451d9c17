#pragma once

class PXGraduallyShowView;
class QWidget;

// Told whenever the current page changes.
class PXGraduallyShowViewDelegate {
public:
    virtual ~PXGraduallyShowViewDelegate() = default;
    virtual void centerViewDidChanged(PXGraduallyShowView* in, QWidget* centerView) = 0;
};
