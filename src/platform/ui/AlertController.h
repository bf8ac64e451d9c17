#pragma once

#include "ReaderMoxSDK/platform/ui/AlertAction.h"
#include "ReaderMoxSDK/platform/ui/ViewController.h"

#include <QList>

class QPushButton;

namespace moxsdk {

// An alert (a box in the middle) or an action sheet (a list at the bottom),
// presented over the current screen inside the kit's window. Any button
// dismisses it, then runs its action's handler.
class AlertController : public ViewController {
    Q_OBJECT
public:
    enum class Style { Alert, ActionSheet };

    // An empty title or message is left out.
    AlertController(const QString& title, const QString& message, Style style, QObject* parent = nullptr);

    void addAction(const AlertAction& action);
    const QList<AlertAction>& actions() const { return m_actions; }
    QString message() const { return m_message; }
    Style preferredStyle() const { return m_style; }

    // The button of the action at that index, once the view is loaded.
    QPushButton* button(int actionIndex) const;

protected:
    void loadView() override;

private:
    QWidget* makeAlertPanel(QWidget* parent);
    QWidget* makeSheetPanel(QWidget* parent);
    QWidget* makeHeader(QWidget* parent, bool sheet);
    QPushButton* makeButton(int actionIndex, QWidget* parent, bool sheet);
    void trigger(int actionIndex);

    QString m_message;
    Style m_style;
    QList<AlertAction> m_actions;
    QList<QPushButton*> m_buttons;
    bool m_triggered = false;
};

} // namespace moxsdk
