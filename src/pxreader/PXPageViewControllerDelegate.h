#pragma once

class QWidget;

namespace moxsdk {

class PXPageViewController;

// Told of the page view that has become the current one.
class PXPageViewControllerDelegate {
public:
    virtual ~PXPageViewControllerDelegate() = default;
    virtual void currentView(PXPageViewController* in, QWidget* didChangeTo) = 0;
};

} // namespace moxsdk
