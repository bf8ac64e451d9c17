#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

namespace moxsdk {

// Whole-file writes that never leave a half-written file behind: the bytes go
// to a temporary file next to the target, which then replaces it by rename.
// A failed write leaves the old file as it was.
namespace AtomicFile {

// Writes the bytes to the path. With permissions, the temporary file gets them
// before any byte is written, so the content is never readable by others.
// The folder must exist; it is not created.
bool write(const QString& path, const QByteArray& bytes,
    std::optional<QFileDevice::Permissions> permissions = std::nullopt);

} // namespace AtomicFile

} // namespace moxsdk
