#pragma once

#include "ReaderMoxSDK/platform/ui/list/ReusableView.h"

class QLabel;

namespace moxsdk {

// One sub-category chip of the filter panel: a rounded label, tinted while
// it is the chosen chip.
class FilterItemCell : public ReusableView {
    Q_OBJECT
public:
    explicit FilterItemCell(QWidget* parent = nullptr);

    QLabel* lbCategory() const { return m_lbCategory; }
    bool isChosen() const { return m_chosen; }
    void setChosen(bool chosen);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_lbCategory;
    bool m_chosen = false;
};

} // namespace moxsdk
