#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace moxsdk {

// The console part of the demo: once the device user is registered, puts a
// book on the local shelf and in the history, prints both, then prints the
// book's chapter list and its first chapter, all through the kit. Calls
// `finished` with the exit code.
namespace ConsoleDemo {

void run(qint64 bookId, std::function<void(int exitCode)> finished);

// Calls `ready` once the device user is stored, or with false after 10 s.
void whenUserRegistered(QObject* context, std::function<void(bool registered)> ready);

void printLine(const QString& line);

} // namespace ConsoleDemo

} // namespace moxsdk
