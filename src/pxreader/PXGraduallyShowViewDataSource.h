#pragma once

class QWidget;

namespace moxsdk {

class PXGraduallyShowView;

// Supplies the pages around the current one; an answer of none means there
// is no page that way. The container takes the pages it is given.
class PXGraduallyShowViewDataSource {
public:
    virtual ~PXGraduallyShowViewDataSource() = default;
    virtual QWidget* beforeView(PXGraduallyShowView* in, QWidget* centerView) = 0;
    virtual QWidget* afterView(PXGraduallyShowView* in, QWidget* centerView) = 0;
};

} // namespace moxsdk
