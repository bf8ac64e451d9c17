/*
 * Forwards request feedback to the toast component for the given widget; the activity indicator
 * and each new toast first clear the toasts already shown there.
 */
#include "ReaderMoxSDK/core/network/ToastRequestFeedback.h"

#include "ReaderMoxSDK/platform/ui/Toast.h"

namespace moxsdk {

void ToastRequestFeedback::showActivity(QWidget* view)
{
    Toast::hideAllToasts(view);
    Toast::showActivity(view);
}

void ToastRequestFeedback::hideActivity(QWidget* view)
{
    Toast::hideActivity(view);
}

void ToastRequestFeedback::showToast(QWidget* view, const QString& text)
{
    Toast::hideAllToasts(view);
    Toast::show(view, text);
}

} // namespace moxsdk
