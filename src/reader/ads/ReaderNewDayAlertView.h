#pragma once

#include "ReaderMoxSDK/core/screens/BaseView.h"

#include <functional>

namespace moxsdk {

class Button;

// The host's advertisement in a pop-up over the reader, the first time the
// reader opens on a new day. Closing it runs the completion.
class ReaderNewDayAlertView : public BaseView {
    Q_OBJECT
public:
    explicit ReaderNewDayAlertView(QWidget* parent = nullptr);

    QWidget* adCarrierView() const { return m_adCarrierView; }
    Button* btnClose() const { return m_btnClose; }
    // The height the host's view rendered at; 0 until told.
    void setCarrierHeight(int height);

    std::function<void()> completion;

    void setup() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_adCarrierView;
    Button* m_btnClose;
    int m_carrierHeight = 0;
};

} // namespace moxsdk
