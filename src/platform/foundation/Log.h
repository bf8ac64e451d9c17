#pragma once

#include <QDebug>
#include <QString>

namespace moxsdk {

// The kit's one debug-output function: "File.cpp[line], function: message".
// Debug output only; never shown to users. Never pass secrets to it.
void print(const QString& message, const char* file, const char* method, int line);

#define MOX_PRINT(message) ::moxsdk::print((message), __FILE__, __func__, __LINE__)

// Renders any value in its default printed form for MOX_PRINT.
template <typename T>
QString printable(const T& value)
{
    QString text;
    QDebug(&text).noquote().nospace() << value;
    return text;
}

} // namespace moxsdk
