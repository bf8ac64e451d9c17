#pragma once

// The host's own window description, under the same file name as the kit's
// window header: the kit's headers must never pick this one up.
#include <QString>

class Window {
public:
    explicit Window(const QString& title);
    QString title() const { return m_title; }

private:
    QString m_title;
};
