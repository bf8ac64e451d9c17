#pragma once

#include "ReaderMoxSDK/platform/ui/NavigationController.h"

namespace moxsdk {

// The kit's navigation controller: every screen that goes above the root
// gets the kit's back button and hides the tab bar.
class BaseNavController : public NavigationController {
    Q_OBJECT
public:
    explicit BaseNavController(ViewController* root = nullptr, QObject* parent = nullptr);

    void pushViewController(ViewController* controller, bool animated) override;
    void setViewControllers(const QList<ViewController*>& controllers, bool animated) override;

    // The back button's action: pops the top screen.
    virtual void btnDidClicked();

private:
    void installBackButton(ViewController* controller);
};

} // namespace moxsdk
