/*
 * Routes click reports from widgets through one shared object that re-emits them as elementClicked
 * with a readable text. reportClick without a text works that text out with textOf, and watch
 * connects a button's clicked signal to the same path. A null element is never reported.
 */
#include "ReaderMoxSDK/platform/ui/UiInteractions.h"

#include <QLabel>

namespace moxsdk {

UiInteractions& UiInteractions::shared()
{
    static UiInteractions instance;
    return instance;
}

void UiInteractions::reportClick(QWidget* element)
{
    reportClick(element, textOf(element));
}

void UiInteractions::reportClick(QWidget* element, const QString& text)
{
    if (!element)
        return;
    emit elementClicked(element, text);
}

void UiInteractions::watch(QAbstractButton* button)
{
    if (!button)
        return;
    // The button is also the connection's context object, so the connection ends when the button
    // is deleted. A button with empty text falls back to textOf.
    connect(button, &QAbstractButton::clicked, button, [this, button] {
        reportClick(button, button->text().isEmpty() ? textOf(button) : button->text());
    });
}

QString UiInteractions::textOf(const QWidget* element)
{
    if (!element)
        return {};
    if (!element->accessibleName().isEmpty())
        return element->accessibleName();
    if (const auto* label = qobject_cast<const QLabel*>(element); label && !label->text().isEmpty())
        return label->text();
    // findChildren searches all descendants, not only direct children. Labels with empty text are
    // skipped, and an empty string comes back when none has text.
    for (const QLabel* label : element->findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            return label->text();
    }
    return {};
}

} // namespace moxsdk
