/*
 * Tests Keychain, which keeps passwords in one file keyed by service and account. Each fixture
 * test gets a fresh temporary folder, and modeOf reads permission bits to check that the file
 * stays 0600 and its folder 0700. The tests cover a round trip through a reload, replacing and
 * deleting single items, unusable paths reported by a false or absent result, and a damaged file
 * that reads as empty and is overwritten. The default keychain's place under MOXSDK_HOME is also
 * checked.
 */
#include "ReaderMoxSDK/platform/foundation/Keychain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace moxsdk {

namespace {

mode_t modeOf(const QString& path)
{
    struct stat status {};
    // On a stat failure this returns 0, which no expectation accepts, so a missing file fails the
    // check.
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    // Keeps only the owner, group and other rwx bits, dropping the file type and the setuid,
    // setgid and sticky bits.
    return status.st_mode & 0777;
}

class KeychainTest : public ::testing::Test {
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("keychain.cbor")); }

    // QTemporaryDir removes the folder and its contents when the fixture is destroyed.
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(KeychainTest, ItemsRoundTripPerServiceAndAccountInAnOwnerOnlyFile)
{
    struct Item {
        QString service;
        QString account;
        QString password;
    };
    const QString kit = QStringLiteral("com.moxsdk.reader");
    // Items share a service or an account, so both halves of the key must matter. Non-ASCII text
    // and an empty password are also covered.
    const Item items[] = {
        { kit, kit, QStringLiteral("8F14E45F-CEEA-467F-A8F5-4D2C1A2B3C4D") },
        { kit, QStringLiteral("other"), QStringLiteral("second") },
        { QStringLiteral("服务"), kit, QStringLiteral("密码 with spaces") },
        { QStringLiteral("empty"), QStringLiteral("empty"), QString() },
    };
    {
        // Scoped so this keychain is destroyed before the file's mode is checked and the file is
        // read again.
        Keychain keychain(path());
        for (const Item& item : items)
            ASSERT_TRUE(keychain.setPassword(item.service, item.account, item.password));
    }
    EXPECT_EQ(modeOf(path()), mode_t(0600));
    Keychain reloaded(path());
    for (const Item& item : items) {
        SCOPED_TRACE(item.service.toStdString() + " / " + item.account.toStdString());
        // The empty password comes back as a present but empty value, not as absent.
        EXPECT_EQ(reloaded.password(item.service, item.account), item.password);
    }
    // Swapping service and account does not find the item.
    EXPECT_FALSE(reloaded.password(QStringLiteral("other"), kit).has_value());
    EXPECT_FALSE(reloaded.password(kit, QStringLiteral("missing")).has_value());
}

TEST_F(KeychainTest, ReplacingAndDeletingTouchOnlyTheirItem)
{
    Keychain keychain(path());
    ASSERT_TRUE(keychain.setPassword(QStringLiteral("s"), QStringLiteral("a"), QStringLiteral("one")));
    ASSERT_TRUE(keychain.setPassword(QStringLiteral("s"), QStringLiteral("b"), QStringLiteral("two")));
    // Setting the same service and account again replaces the old password.
    ASSERT_TRUE(keychain.setPassword(QStringLiteral("s"), QStringLiteral("a"), QStringLiteral("three")));
    EXPECT_EQ(keychain.password(QStringLiteral("s"), QStringLiteral("a")), QStringLiteral("three"));

    EXPECT_TRUE(keychain.deletePassword(QStringLiteral("s"), QStringLiteral("a")));
    // Deleting an item that is already gone, or was never stored, still reports true.
    EXPECT_TRUE(keychain.deletePassword(QStringLiteral("s"), QStringLiteral("a")));
    EXPECT_TRUE(keychain.deletePassword(QStringLiteral("never"), QStringLiteral("stored")));
    EXPECT_FALSE(keychain.password(QStringLiteral("s"), QStringLiteral("a")).has_value());
    // A fresh Keychain reads the file, showing that the deletion left "b" on disk.
    EXPECT_EQ(Keychain(path()).password(QStringLiteral("s"), QStringLiteral("b")), QStringLiteral("two"));
    EXPECT_EQ(modeOf(path()), mode_t(0600));
}

TEST_F(KeychainTest, AFileThatCannotBeWrittenOrReadIsReportedNotThrown)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder")));
    QFile plain(m_dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // A folder, a path under a regular file, and a path under a folder that does not exist;
    // setPassword does not create that folder.
    const QString paths[] = {
        m_dir.filePath(QStringLiteral("folder")),
        m_dir.filePath(QStringLiteral("plain/keychain.cbor")),
        m_dir.filePath(QStringLiteral("missing/keychain.cbor")),
    };
    for (const QString& unusable : paths) {
        SCOPED_TRACE(unusable.toStdString());
        Keychain keychain(unusable);
        EXPECT_FALSE(keychain.setPassword(QStringLiteral("s"), QStringLiteral("a"), QStringLiteral("p")));
        EXPECT_FALSE(keychain.password(QStringLiteral("s"), QStringLiteral("a")).has_value());
    }
}

TEST_F(KeychainTest, ADamagedFileReadsAsEmptyAndIsReplacedByTheNextWrite)
{
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("garbage that is no archive");
    file.close();
    Keychain keychain(path());
    EXPECT_FALSE(keychain.password(QStringLiteral("s"), QStringLiteral("a")).has_value());
    ASSERT_TRUE(keychain.setPassword(QStringLiteral("s"), QStringLiteral("a"), QStringLiteral("p")));
    EXPECT_EQ(Keychain(path()).password(QStringLiteral("s"), QStringLiteral("a")), QStringLiteral("p"));
    // Rewriting over the damaged file leaves it owner-only again.
    EXPECT_EQ(modeOf(path()), mode_t(0600));
}

TEST(Keychain, TheDefaultKeychainIsPrivateUnderTheKitHome)
{
    const QString home = qEnvironmentVariable("MOXSDK_HOME");
    ASSERT_FALSE(home.isEmpty());
    Keychain& keychain = Keychain::defaultKeychain();
    EXPECT_EQ(keychain.path(), home + QStringLiteral("/Library/Keychains/keychain.cbor"));
    ASSERT_TRUE(keychain.setPassword(QStringLiteral("svc"), QStringLiteral("acct"), QStringLiteral("secret")));
    EXPECT_EQ(modeOf(keychain.path()), mode_t(0600));
    // The keychain's folder is owner-only as well, at 0700.
    EXPECT_EQ(modeOf(QFileInfo(keychain.path()).path()), mode_t(0700));
}

} // namespace moxsdk
