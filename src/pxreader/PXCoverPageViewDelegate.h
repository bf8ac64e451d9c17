#pragma once

class PXCoverPageView;
class QWidget;

// Told whenever the current page changes, also to none.
class PXCoverPageViewDelegate {
public:
    virtual ~PXCoverPageViewDelegate() = default;
    virtual void centerViewDidChanged(PXCoverPageView* in, QWidget* centerView) = 0;
};
