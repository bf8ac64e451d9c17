#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <optional>

namespace moxsdk {

// Keyed archives: a value tree (see CborVariant for the kinds it keeps) in a
// file of its own. Layout: the magic "MXKA", one version byte, a CRC-16 of
// the body (big-endian), then the body as one CBOR item. A damaged,
// truncated, foreign or newer-version archive decodes as absent.
class KeyedArchiver {
public:
    // Absent when the tree holds a kind archives do not keep.
    static std::optional<QByteArray> archivedData(const QVariant& rootObject);
    static std::optional<QVariant> unarchiveObjectWithData(const QByteArray& data);

    // Replaces the file atomically; false (old file kept) when the tree
    // cannot be archived or the file cannot be written.
    static bool archiveRootObject(const QVariant& rootObject, const QString& path);
    // Absent when the file is missing, unreadable or not a valid archive.
    static std::optional<QVariant> unarchiveObject(const QString& path);
};

} // namespace moxsdk
