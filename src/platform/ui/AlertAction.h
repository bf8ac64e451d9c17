#pragma once

#include <QColor>
#include <QString>

#include <functional>

namespace moxsdk {

// One button of an alert or action sheet. The handler runs after the alert
// has gone.
struct AlertAction {
    enum class Style { Default, Cancel, Destructive };

    QString title;
    Style style = Style::Default;
    std::function<void(const AlertAction&)> handler;
    // Invalid means the colour of the style.
    QColor titleColor;
};

} // namespace moxsdk
