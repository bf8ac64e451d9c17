#pragma once

#include "ReaderMoxSDK/platform/ui/list/ReusableView.h"

namespace moxsdk {

// The section footer of the store front's module lists: a light grey gap.
class BookCitySectionFooterView : public ReusableView {
    Q_OBJECT
public:
    explicit BookCitySectionFooterView(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace moxsdk
