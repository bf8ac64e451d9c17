/*
 * Builds the kit's alert on the main queue and presents it from the given screen, with an optional
 * cancel button and one button per extra title that reports that title's index.
 */
#include "ReaderMoxSDK/core/screens/AlertActionSheetTool.h"

#include "ReaderMoxSDK/core/utils/KitConstants.h"

#include "ReaderMoxSDK/platform/foundation/DispatchQueue.h"

#include <QPointer>

namespace moxsdk {

void AlertActionSheetTool::showAlert(const std::optional<QString>& titleStr, const std::optional<QString>& msgStr,
    AlertController::Style style, ViewController* currentVC, bool haveCancel, const QString& cancelBtn,
    std::function<void(const AlertAction&)> cancelHandler, const std::optional<QStringList>& otherBtns,
    std::function<void(int)> otherHandler)
{
    // A guarded pointer: a screen destroyed before the queued block runs reads as null, and the
    // alert is skipped.
    QPointer<ViewController> presenter = currentVC;
    DispatchQueue::main().async([=] {
        if (!presenter)
            return;
        // A missing title or message becomes an empty string.
        auto* alert = new AlertController(titleStr.value_or(QString()), msgStr.value_or(QString()), style);
        if (haveCancel) {
            alert->addAction({ cancelBtn, AlertAction::Style::Cancel,
                [cancelHandler](const AlertAction& action) {
                    if (cancelHandler)
                        cancelHandler(action);
                },
                kColor4A });
        }
        const QStringList others = otherBtns.value_or(QStringList());
        for (int index = 0; index < others.size(); ++index) {
            alert->addAction({ others.at(index), AlertAction::Style::Default,
                [otherHandler, index](const AlertAction&) {
                    if (otherHandler)
                        otherHandler(index);
                },
                kColorTheme });
        }
        presenter->present(alert, true);
        // An alert that the screen did not end up presenting is deleted here; a presented one is
        // left alone.
        if (!alert->presentingViewController())
            delete alert;
    });
}

} // namespace moxsdk
