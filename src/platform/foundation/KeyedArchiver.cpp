/*
 * Frames a CBOR-encoded value tree with magic, version and CRC, so reading checks each before
 * decoding. Reads and writes such archives to files, writing through AtomicFile.
 */
#include "ReaderMoxSDK/platform/foundation/KeyedArchiver.h"

#include "ReaderMoxSDK/platform/foundation/AtomicFile.h"
#include "ReaderMoxSDK/platform/foundation/CborVariant.h"

#include <QCborStreamReader>
#include <QFile>
#include <QtEndian>

namespace moxsdk {

namespace {

constexpr QByteArrayView kMagic("MXKA");
constexpr char kVersion = 1;
constexpr qsizetype kChecksumSize = 2;
// Four magic bytes, one version byte and two checksum bytes make a seven-byte header.
constexpr qsizetype kHeaderSize = kMagic.size() + 1 + kChecksumSize;

quint16 checksum(QByteArrayView body)
{
    return qChecksum(body, Qt::ChecksumIso3309);
}

} // namespace

std::optional<QByteArray> KeyedArchiver::archivedData(const QVariant& rootObject)
{
    const std::optional<QCborValue> encoded = CborVariant::toCbor(rootObject);
    if (!encoded)
        return std::nullopt;
    // The CRC covers the body only; the header bytes are checked by comparison instead.
    const QByteArray body = encoded->toCbor();
    char sum[kChecksumSize];
    qToBigEndian(checksum(body), sum);
    return kMagic.toByteArray() + kVersion + QByteArray(sum, kChecksumSize) + body;
}

std::optional<QVariant> KeyedArchiver::unarchiveObjectWithData(const QByteArray& data)
{
    // At least one body byte must follow the header, so data of seven bytes or fewer is rejected.
    if (data.size() <= kHeaderSize || !data.startsWith(kMagic) || data.at(kMagic.size()) != kVersion)
        return std::nullopt;
    const QByteArrayView body = QByteArrayView(data).sliced(kHeaderSize);
    if (qFromBigEndian<quint16>(data.constData() + kMagic.size() + 1) != checksum(body))
        return std::nullopt;
    QCborStreamReader reader(body.data(), body.size());
    const QCborValue root = QCborValue::fromCbor(reader);
    // Trailing bytes after the first CBOR item also reject the archive.
    if (reader.lastError() != QCborError::NoError || reader.currentOffset() != body.size())
        return std::nullopt;
    return CborVariant::toVariant(root);
}

bool KeyedArchiver::archiveRootObject(const QVariant& rootObject, const QString& path)
{
    const std::optional<QByteArray> data = archivedData(rootObject);
    return data && AtomicFile::write(path, *data);
}

std::optional<QVariant> KeyedArchiver::unarchiveObject(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // An unreadable file gives absent, the same as a damaged one.
    return unarchiveObjectWithData(file.readAll());
}

} // namespace moxsdk
