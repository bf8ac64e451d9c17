#pragma once

class QWidget;

namespace moxsdk {

class PXCircleScrollView;

// Supplies the pages around the current one; an answer of none means there
// is no page that way. The container takes the pages it is given.
class PXCircleScrollViewDataSource {
public:
    virtual ~PXCircleScrollViewDataSource() = default;
    virtual QWidget* beforeView(PXCircleScrollView* in, QWidget* centerView) = 0;
    virtual QWidget* afterView(PXCircleScrollView* in, QWidget* centerView) = 0;
};

} // namespace moxsdk
