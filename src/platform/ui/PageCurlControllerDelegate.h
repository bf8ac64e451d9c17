#pragma once

#include <QList>

namespace moxsdk {

class PageCurlController;
class ViewController;

// Told when a turn the user dragged has settled, completed or abandoned.
class PageCurlControllerDelegate {
public:
    virtual ~PageCurlControllerDelegate() = default;
    virtual void didFinishAnimating(PageCurlController* pageViewController, bool finished,
        const QList<ViewController*>& previousViewControllers, bool transitionCompleted) = 0;
};

} // namespace moxsdk
