#pragma once

class QWidget;

namespace moxsdk {

class PXCoverPageView;

// Supplies the pages around the current one; an answer of none means there
// is no page that way. The container takes the pages it is given.
class PXCoverPageViewDataSource {
public:
    virtual ~PXCoverPageViewDataSource() = default;
    virtual QWidget* beforeView(PXCoverPageView* in, QWidget* centerView) = 0;
    virtual QWidget* afterView(PXCoverPageView* in, QWidget* centerView) = 0;
};

} // namespace moxsdk
