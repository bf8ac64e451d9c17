#include "ReaderMoxSDK/platform/ui/views/TextField.h"

#include "ReaderMoxSDK/platform/foundation/NotificationCenter.h"

#include <QAction>
#include <QFocusEvent>
#include <QPainter>
#include <QPixmap>

namespace moxsdk {

namespace {

// A grey disc with a white cross, drawn at twice the size for sharp scaling.
QIcon clearIcon()
{
    const int size = 32;
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xb4, 0xb4, 0xb4));
    painter.drawEllipse(QRectF(2, 2, size - 4, size - 4));
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(11, 11), QPointF(21, 21));
    painter.drawLine(QPointF(21, 11), QPointF(11, 21));
    painter.end();
    return QIcon(pixmap);
}

} // namespace

TextField::TextField(QWidget* parent)
    : QLineEdit(parent)
    , m_clearAction(new QAction(clearIcon(), QString(), this))
{
    setFrame(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    // Editing begins by a tap or by becoming first responder, never because
    // the focus moved on from a view that went away (a screen pushed over
    // this one, then popped): that would bring the keyboard up unasked.
    setFocusPolicy(Qt::ClickFocus);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    setPalette(palette);
    addAction(m_clearAction, QLineEdit::TrailingPosition);
    m_clearAction->setVisible(false);
    connect(m_clearAction, &QAction::triggered, this, [this] { clearTapped(); });
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        updateClearButton();
        emit editingChanged(text);
    });
    connect(this, &QLineEdit::textChanged, this, [this] { updateClearButton(); });
    connect(this, &QLineEdit::returnPressed, this, [this] {
        if (TextFieldDelegate* delegate = m_delegate.get())
            delegate->textFieldShouldReturn(this);
    });
}

void TextField::setClearButtonMode(ClearButtonMode mode)
{
    m_clearButtonMode = mode;
    updateClearButton();
}

void TextField::setTextColor(const QColor& color)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Text, color);
    setPalette(palette);
}

void TextField::becomeFirstResponder()
{
    // A phone's screen is always the key window; here focus needs an active one.
    if (!window()->isActiveWindow())
        window()->activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void TextField::resignFirstResponder()
{
    // Qt keeps the caret of a field without focus; the selection goes, as
    // on a phone.
    const int caret = cursorPosition();
    clearFocus();
    setCursorPosition(caret);
}

bool TextField::endEditing(const QWidget* view)
{
    if (!view)
        return false;
    auto* field = qobject_cast<TextField*>(view->window()->focusWidget());
    if (!field || !field->isEditing())
        return false;
    field->resignFirstResponder();
    return true;
}

void TextField::focusInEvent(QFocusEvent* event)
{
    const int caret = cursorPosition();
    QLineEdit::focusInEvent(event);
    // A tab into the field would select all; editing resumes at the caret.
    if (event->reason() != Qt::MouseFocusReason) {
        deselect();
        setCursorPosition(caret);
    }
    if (m_editing)
        return;
    m_editing = true;
    updateClearButton();
    if (TextFieldDelegate* delegate = m_delegate.get())
        delegate->textFieldDidBeginEditing(this);
    NotificationCenter::defaultCenter().post(KeyboardDidShowNotification, this);
}

void TextField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Another window taking the focus leaves this field editing, as a
    // phone's keyboard stays up under an alert.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    m_editing = false;
    updateClearButton();
}

void TextField::clearTapped()
{
    clear();
    emit editingChanged(QString());
}

void TextField::updateClearButton()
{
    m_clearAction->setVisible(m_clearButtonMode == ClearButtonMode::WhileEditing && m_editing && !text().isEmpty());
}

} // namespace moxsdk
