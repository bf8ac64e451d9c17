#pragma once

#include <QString>

#include <memory>

class QWidget;

namespace moxsdk {

// What the user sees of a request: the centred activity indicator and the
// 2.0 s centred failure toasts on the caller's view. The toast component
// installs its implementation; until then nothing is shown.
class RequestFeedback {
public:
    virtual ~RequestFeedback() = default;

    // Removes the view's toasts (not its indicator), drops its queued toasts
    // and shows the indicator centred on the view.
    virtual void showActivity(QWidget* view) = 0;
    virtual void hideActivity(QWidget* view) = 0;
    // Removes the view's toasts (not its indicator), drops its queued toasts
    // and shows the text for 2.0 s, centred.
    virtual void showToast(QWidget* view, const QString& text) = 0;

    static RequestFeedback& current();
    // Replaces the hook; none restores the silent default.
    static void install(std::shared_ptr<RequestFeedback> feedback);
};

} // namespace moxsdk
