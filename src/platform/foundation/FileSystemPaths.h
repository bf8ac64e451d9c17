#pragma once

#include <QString>

namespace moxsdk {

// Where the kit keeps its files. The Documents folder maps to the XDG data
// folder and the caches folder to the XDG cache folder; MOXSDK_HOME, when set,
// moves both under one folder (tests and the demo use it).
namespace FileSystemPaths {

QString documents();
QString caches();
// The kit's private data folder beside Documents ("<home>/Library" under
// MOXSDK_HOME, else in the XDG data folder): preferences and the keychain.
QString library();

// Joins a relative path under a root and refuses anything that would leave
// the root (absolute paths, "..", empty segments). Returns an empty text when
// refused.
QString childPath(const QString& root, const QString& relative);

} // namespace FileSystemPaths

} // namespace moxsdk
