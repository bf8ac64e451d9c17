/*
 * Checks the device identity that deviceFlag() derives from the user defaults and the keychain,
 * reopening both stores from their files for each launch. The flag is the MD5 of a stored
 * UUID-form identifier. The user defaults are read first and the keychain second, and a new
 * identifier is made when neither holds a usable string.
 */
#include "ReaderMoxSDK/sdk/DeviceFlag.h"

#include "ReaderMoxSDK/platform/foundation/Keychain.h"
#include "ReaderMoxSDK/platform/foundation/UserDefaults.h"
#include "ReaderMoxSDK/core/utils/TextDigest.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace moxsdk {

namespace {

// Used as both service and account of the keychain entry.
const QString kIdentifier = QStringLiteral("com.readermox.sdk");
// The user-defaults key that holds the raw identifier.
const QString kKey = QStringLiteral("device_flag");

// One device's stores, reopened from their files like a new launch would.
struct DeviceStores {
    // Each DeviceStores gets its own temporary directory, so devices never share files.
    QTemporaryDir dir;
    QString defaultsPath() const { return dir.filePath(QStringLiteral("defaults.cbor")); }
    QString keychainPath() const { return dir.filePath(QStringLiteral("keychain.cbor")); }

    // Fresh store objects are built from the files on every call, so what one launch sees is only
    // what an earlier launch saved to disk.
    QString launch() const
    {
        UserDefaults defaults(defaultsPath());
        Keychain keychain(keychainPath());
        return deviceFlag(defaults, keychain, kIdentifier);
    }
};

bool isDigestForm(const QString& flag)
{
    // A 32-character upper-case hex digest.
    return QRegularExpression(QStringLiteral("^[0-9A-F]{32}$")).match(flag).hasMatch();
}

} // namespace

TEST(DeviceFlag, FirstRunMakesAnIdentityKeptInBothStores)
{
    DeviceStores device;
    const QString flag = device.launch();
    EXPECT_TRUE(isDigestForm(flag)) << qPrintable(flag);
    EXPECT_EQ(device.launch(), flag);

    const std::optional<QString> stored = UserDefaults(device.defaultsPath()).string(kKey);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"))
                    .match(*stored)
                    .hasMatch());
    EXPECT_EQ(Keychain(device.keychainPath()).password(kIdentifier, kIdentifier), stored);
    // The flag is the MD5 of the stored identifier, not the identifier itself.
    EXPECT_EQ(flag, md5(*stored));
}

TEST(DeviceFlag, StoredIdentifierIsReadFromWhereItIs)
{
    {
        SCOPED_TRACE("keychain only: the identity survives lost user defaults");
        DeviceStores device;
        Keychain(device.keychainPath()).setPassword(kIdentifier, kIdentifier, QStringLiteral("KEYCHAIN-ID"));
        EXPECT_EQ(device.launch(), md5(QStringLiteral("KEYCHAIN-ID")));
        EXPECT_FALSE(UserDefaults(device.defaultsPath()).string(kKey)) << "not written back";
    }
    {
        SCOPED_TRACE("user defaults only");
        DeviceStores device;
        UserDefaults(device.defaultsPath()).setString(kKey, QStringLiteral("DEFAULTS-ID"));
        EXPECT_EQ(device.launch(), md5(QStringLiteral("DEFAULTS-ID")));
    }
    {
        SCOPED_TRACE("user defaults win over the keychain");
        DeviceStores device;
        UserDefaults(device.defaultsPath()).setString(kKey, QStringLiteral("DEFAULTS-ID"));
        Keychain(device.keychainPath()).setPassword(kIdentifier, kIdentifier, QStringLiteral("KEYCHAIN-ID"));
        EXPECT_EQ(device.launch(), md5(QStringLiteral("DEFAULTS-ID")));
    }
}

TEST(DeviceFlag, BadStoredValuesAreReplacedByANewIdentity)
{
    // An empty string, an integer and a list are each unusable as the identifier.
    const QVariant badValues[] = { QString(), QVariant::fromValue<qint64>(5), QVariantList { 1 } };
    QStringList flags;
    for (const QVariant& bad : badValues) {
        SCOPED_TRACE(bad.typeName());
        DeviceStores device;
        UserDefaults(device.defaultsPath()).setObject(kKey, bad);
        const QString flag = device.launch();
        EXPECT_TRUE(isDigestForm(flag));
        // An empty string must not be hashed as if it were the identifier.
        EXPECT_NE(flag, md5(QString()));
        EXPECT_EQ(device.launch(), flag) << "the replacement is kept";
        flags.append(flag);
    }
    flags.removeDuplicates();
    // Three distinct flags show that each replacement is newly made, not fixed.
    EXPECT_EQ(flags.size(), 3) << "devices with bad values do not share one identity";
}

} // namespace moxsdk
