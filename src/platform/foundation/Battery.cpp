/*
 * Reads the battery level from the Linux power-supply folders, and only while monitoring is on;
 * shared() reads the system folder, the constructor any other.
 */
#include "ReaderMoxSDK/platform/foundation/Battery.h"

#include <QDir>
#include <QFile>

namespace moxsdk {

namespace {

QByteArray readTrimmed(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Reads at most 64 bytes and trims them; a missing file gives empty text, which no check
    // matches.
    return file.read(64).trimmed();
}

} // namespace

Battery& Battery::shared()
{
    static Battery battery(QStringLiteral("/sys/class/power_supply"));
    return battery;
}

Battery::Battery(QString powerSupplyRoot)
    : m_root(std::move(powerSupplyRoot))
{
}

float Battery::level() const
{
    if (!m_monitoring)
        return -1.0f;
    const QDir root(m_root);
    // Supplies are tried in name order; the first battery with a capacity from 0 to 100 wins, so
    // "57" gives 0.57.
    for (const QString& supply : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (readTrimmed(root.filePath(supply + QStringLiteral("/type"))) != "Battery")
            continue;
        bool ok = false;
        const int capacity = readTrimmed(root.filePath(supply + QStringLiteral("/capacity"))).toInt(&ok);
        if (ok && capacity >= 0 && capacity <= 100)
            return float(capacity) / 100.0f;
    }
    return -1.0f;
}

} // namespace moxsdk
