/*
 * Checks Battery against a fake power-supply tree under a temporary root. writeSupply creates one
 * directory per supply, each holding a type file and an optional capacity file. The level stays at
 * -1 until monitoring is enabled. A capacity of 57 then reads as 0.57, and a missing, non-numeric
 * or out-of-range capacity, or a missing root, reads as -1.
 */
#include "ReaderMoxSDK/platform/foundation/Battery.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace moxsdk {

namespace {

// An empty capacity writes no capacity file at all; each value that is written ends with a
// newline.
void writeSupply(const QTemporaryDir& root, const QString& name, const QByteArray& type, const QByteArray& capacity)
{
    QDir().mkpath(root.filePath(name));
    QFile typeFile(root.filePath(name + QStringLiteral("/type")));
    typeFile.open(QIODevice::WriteOnly);
    typeFile.write(type + '\n');
    if (capacity.isEmpty())
        return;
    QFile capacityFile(root.filePath(name + QStringLiteral("/capacity")));
    capacityFile.open(QIODevice::WriteOnly);
    capacityFile.write(capacity + '\n');
}

} // namespace

TEST(Battery, ReportsTheBatteryLevelOnlyWhileMonitoring)
{
    QTemporaryDir root;
    writeSupply(root, QStringLiteral("AC"), "Mains", {});
    writeSupply(root, QStringLiteral("BAT0"), "Battery", "57");
    Battery battery(root.path());
    // Monitoring is off by default, so even a readable battery reports -1.
    EXPECT_EQ(battery.level(), -1.0f);
    battery.setMonitoringEnabled(true);
    EXPECT_FLOAT_EQ(battery.level(), 0.57f);
}

TEST(Battery, UnknownLevelIsMinusOne)
{
    struct Case {
        const char* name;
        QByteArray type;
        QByteArray capacity;
    };
    const Case cases[] = {
        { "mains only", "Mains", {} },
        { "battery without capacity", "Battery", {} },
        { "garbage capacity", "Battery", "lots" },
        { "capacity out of range", "Battery", "250" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        writeSupply(root, QStringLiteral("X"), c.type, c.capacity);
        Battery battery(root.path());
        battery.setMonitoringEnabled(true);
        EXPECT_EQ(battery.level(), -1.0f);
    }
    // A root that does not exist must give -1, not an error.
    Battery missing(QStringLiteral("/nonexistent/power_supply"));
    missing.setMonitoringEnabled(true);
    EXPECT_EQ(missing.level(), -1.0f);
}

} // namespace moxsdk
