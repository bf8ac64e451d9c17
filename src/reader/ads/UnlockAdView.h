#pragma once

#include "ReaderMoxSDK/core/screens/BaseView.h"

class QLabel;

namespace moxsdk {

class AttributedLabel;
class Button;

// The card over the reader that offers free reading for a rewarded video,
// and, configured as a thank-you, confirms the unlock. A passive card: the
// gate fills its texts and binds its buttons. It covers the reader and
// takes every touch.
class UnlockAdView : public BaseView {
    Q_OBJECT
public:
    explicit UnlockAdView(QWidget* parent = nullptr);

    QWidget* containerView() const { return m_containerView; }
    AttributedLabel* lbHint() const { return m_lbHint; }
    QLabel* lbButtonTitle() const { return m_lbButtonTitle; }
    QLabel* ivBg() const { return m_ivBg; }
    QWidget* containerConfirmView() const { return m_containerConfirmView; }
    Button* btnClose() const { return m_btnClose; }
    Button* btnConfirm() const { return m_btnConfirm; }

    // The hint's distance from the top of the card.
    int topOfLbHint() const { return m_topOfLbHint; }
    void setTopOfLbHint(int top);

    void setup() override;

    // Laid over the whole of `parent`, following its size.
    void cover(QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_containerView;
    QLabel* m_ivBg;
    AttributedLabel* m_lbHint;
    QWidget* m_containerConfirmView;
    QLabel* m_lbButtonTitle;
    Button* m_btnClose;
    Button* m_btnConfirm;
    int m_topOfLbHint = 120;
};

} // namespace moxsdk
