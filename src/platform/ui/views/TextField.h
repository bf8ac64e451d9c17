#pragma once

#include "ReaderMoxSDK/platform/ui/views/TextFieldDelegate.h"

#include "ReaderMoxSDK/platform/ui/list/WeakInterface.h"

#include <QLineEdit>
#include <QString>

class QAction;

namespace moxsdk {

// Posted on the default NotificationCenter when a text field starts
// editing, where a phone would bring up its keyboard.
inline const QString KeyboardDidShowNotification = QStringLiteral("KeyboardDidShowNotification");

// A one-line text field. Editing is keyboard focus: it begins when the field
// becomes first responder and ends when it resigns; the text and the caret
// stay where they were, so editing resumes at the same place. The clear
// button shows while editing a non-empty text. editingChanged reports the
// user's changes (typing, pasting, the clear button), never setText().
class TextField : public QLineEdit {
    Q_OBJECT
public:
    enum class ClearButtonMode { Never, WhileEditing };

    explicit TextField(QWidget* parent = nullptr);

    void setDelegate(WeakInterface<TextFieldDelegate> delegate) { m_delegate = delegate; }

    ClearButtonMode clearButtonMode() const { return m_clearButtonMode; }
    void setClearButtonMode(ClearButtonMode mode);
    void setTextColor(const QColor& color);

    bool isEditing() const { return m_editing; }
    void becomeFirstResponder();
    void resignFirstResponder();
    // Ends the editing of the text field focused in the window of `view`
    // (a list that scrolls lowers the keyboard); false when none was editing.
    static bool endEditing(const QWidget* view);

    // The clear button, for as long as it shows.
    QAction* clearAction() const { return m_clearAction; }

signals:
    void editingChanged(const QString& text);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void clearTapped();
    void updateClearButton();

    WeakInterface<TextFieldDelegate> m_delegate;
    ClearButtonMode m_clearButtonMode = ClearButtonMode::Never;
    QAction* m_clearAction;
    bool m_editing = false;
};

} // namespace moxsdk
