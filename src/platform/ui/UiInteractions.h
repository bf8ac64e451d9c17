#pragma once

#include <QAbstractButton>
#include <QObject>
#include <QString>
#include <QWidget>

namespace moxsdk {

// Where the kit's own controls report a user's tap (buttons, list cells), so
// one listener (analytics) hears them all without knowing each control.
// Main thread only.
class UiInteractions final : public QObject {
    Q_OBJECT
public:
    static UiInteractions& shared();

    // Emits elementClicked with the element's text: its accessible name, or
    // else the text of its first label.
    void reportClick(QWidget* element);
    void reportClick(QWidget* element, const QString& text);

    // Reports every click of a plain Qt button, with its text (or, for an
    // icon button, its accessible name).
    void watch(QAbstractButton* button);

    // The accessible name, or the first non-empty label text found inside.
    static QString textOf(const QWidget* element);

signals:
    void elementClicked(QWidget* element, const QString& text);

private:
    UiInteractions() = default;
};

} // namespace moxsdk
