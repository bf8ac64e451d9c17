#pragma once

namespace moxsdk {

class PageCurlController;
class ViewController;

// Supplies the controllers around a shown one; none means no page that way.
// The curl controller takes the controllers it is given.
class PageCurlControllerDataSource {
public:
    virtual ~PageCurlControllerDataSource() = default;
    virtual ViewController* viewControllerBefore(PageCurlController* pageViewController, ViewController* viewController) = 0;
    virtual ViewController* viewControllerAfter(PageCurlController* pageViewController, ViewController* viewController) = 0;
};

} // namespace moxsdk
