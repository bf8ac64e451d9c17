#pragma once

#include "ReaderMoxSDK/platform/ui/AlertController.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace moxsdk {

// The kit's alert and action sheet: a cancel button in dark grey and further
// buttons in the theme colour.
class AlertActionSheetTool {
public:
    AlertActionSheetTool() = delete;

    // Presents on a later turn of the main queue (nothing when the screen
    // has gone by then). otherHandler receives the index of the tapped button.
    static void showAlert(const std::optional<QString>& titleStr, const std::optional<QString>& msgStr,
        AlertController::Style style, ViewController* currentVC, bool haveCancel, const QString& cancelBtn,
        std::function<void(const AlertAction&)> cancelHandler, const std::optional<QStringList>& otherBtns,
        std::function<void(int)> otherHandler);
};

} // namespace moxsdk
