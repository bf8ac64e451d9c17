#pragma once

#include "ReaderMoxSDK/core/network/RequestFeedback.h"

namespace moxsdk {

// Request feedback through the toast component: the centred activity
// indicator and 2.0 s centred toasts.
class ToastRequestFeedback : public RequestFeedback {
public:
    void showActivity(QWidget* view) override;
    void hideActivity(QWidget* view) override;
    void showToast(QWidget* view, const QString& text) override;
};

} // namespace moxsdk
