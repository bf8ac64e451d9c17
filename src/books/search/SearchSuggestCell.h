#pragma once

#include "ReaderMoxSDK/platform/ui/list/TableViewCell.h"

#include <functional>

namespace moxsdk {

class AttributedLabel;
class Button;
class ImageView;

// A row of the search page's history and of the suggestion list: an icon, a
// text and a delete button. As made, it shows the search icon and no delete
// button; the history list sets its own icon and shows the button.
class SearchSuggestCell : public TableViewCell {
    Q_OBJECT
public:
    explicit SearchSuggestCell(QWidget* parent = nullptr);

    ImageView* ivIcon() const { return m_ivIcon; }
    AttributedLabel* lbSearchText() const { return m_lbSearchText; }
    Button* btnDel() const { return m_btnDel; }

    // The delete button's action.
    std::function<void()> delHistory;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void btnDidClicked();

    ImageView* m_ivIcon;
    AttributedLabel* m_lbSearchText;
    Button* m_btnDel;
};

} // namespace moxsdk
