#pragma once

#include <QString>

namespace moxsdk {

class PagedTabController;
class ViewController;

class PagedTabDataSource {
public:
    virtual ~PagedTabDataSource() = default;
    virtual int numberOfPages(PagedTabController* controller) = 0;
    virtual QString titleForPage(PagedTabController* controller, int index) = 0;
    // Asked once per page, the first time it is shown; the controller keeps it.
    virtual ViewController* viewControllerForPage(PagedTabController* controller, int index) = 0;
};

class PagedTabDelegate {
public:
    virtual ~PagedTabDelegate() = default;
    virtual void didSelectPage(PagedTabController* controller, int index) { }
};

} // namespace moxsdk
