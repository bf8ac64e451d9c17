#pragma once

class QWidget;

namespace moxsdk {

class PXPageViewController;

// Supplies page views; an answer of none means there is no such page. The
// controller takes the views it is given.
class PXPageViewControllerDataSource {
public:
    virtual ~PXPageViewControllerDataSource() = default;
    virtual QWidget* beforeView(PXPageViewController* in, QWidget* view) = 0;
    virtual QWidget* afterView(PXPageViewController* in, QWidget* view) = 0;
    // The view for the back of `view` in the double-sided page curl.
    virtual QWidget* backgroundView(PXPageViewController* in, QWidget* view) = 0;
};

} // namespace moxsdk
