#pragma once

#include "ReaderMoxSDK/core/network/requests/BookCityType.h"

#include "ReaderMoxSDK/platform/ui/list/ReusableView.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include "ReaderMoxSDK/platform/ui/views/Button.h"

#include <functional>
#include <optional>

class QLabel;

namespace moxsdk {

class ImageView;

// The section header of the store front's module lists: a title, an action
// area on the right ("换一换", "更多", "完整榜单") and two billboard tab
// buttons below. It reports taps through its closures; the screen that
// configures it decides what they do. The header's height decides how much
// of it shows: the title row is 40 or 52 high, the tabs sit below 52.
class BookCitySectionHeaderView : public ReusableView {
    Q_OBJECT
public:
    explicit BookCitySectionHeaderView(QWidget* parent = nullptr);

    ImageView* ivIcon() const { return m_ivIcon; }
    QWidget* containerMoreView() const { return m_containerMoreView; }
    QLabel* lbMore() const { return m_lbMore; }
    ImageView* ivMore() const { return m_ivMore; }
    QWidget* containerView() const { return m_containerView; }
    QLabel* lbTitle() const { return m_lbTitle; }
    Button* btnChange() const { return m_btnChange; }
    QWidget* ivLine() const { return m_ivLine; }
    Button* btnFirst() const { return m_btnFirst; }
    Button* btnSec() const { return m_btnSec; }
    Button* selectedButton() const { return m_selectedButton; }
    const QList<Button*>& buttonArray() const { return m_buttonArray; }

    // Called when the action area is tapped.
    std::function<void()> executeSwitchAction;
    // Called with the index of a newly chosen tab button.
    std::function<void(int)> executeSwitchRankAction;

    QColor buttonThemeColor() const { return m_buttonThemeColor; }
    void setButtonThemeColor(const QColor& color);
    std::optional<BookCityType> bookType;

    int idx() const { return m_idx; }
    // Selects and restyles the tab buttons; an index without a button
    // selects the first.
    void setIdx(int idx);

    void prepareForReuse() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void btnDidClicked(Button* button);
    void btnChangeAction();
    void style(Button* button, bool selected);

    ImageView* m_ivIcon;
    QWidget* m_containerMoreView;
    QLabel* m_lbMore;
    ImageView* m_ivMore;
    QWidget* m_containerView;
    QLabel* m_lbTitle;
    Button* m_btnChange;
    QWidget* m_ivLine;
    Button* m_btnFirst;
    Button* m_btnSec;
    QPointer<Button> m_selectedButton;
    QList<Button*> m_buttonArray;
    QColor m_buttonThemeColor;
    int m_idx = 0;
};

} // namespace moxsdk
