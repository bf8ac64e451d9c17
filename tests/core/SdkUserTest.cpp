/*
 * Checks the device user file. Writing a server answer stores it and makes that user current,
 * while a missing or unusable file reads back as no user.
 */
#include "StoreFixture.h"

#include "ReaderMoxSDK/platform/foundation/KeyedArchiver.h"

#include <QFile>

namespace moxsdk {

using DeviceUserFile = StoreFixture;

TEST_F(DeviceUserFile, WriteLocalStoresTheAnswerAndMakesItCurrent)
{
    const QJsonObject answer { { QStringLiteral("userId"), 100001 }, { QStringLiteral("nickname"), QStringLiteral("书友") },
        { QStringLiteral("unknownKey"), QStringLiteral("kept in the file") } };
    // The whole answer is archived, including keys the model does not know, and the user id
    // becomes current.
    SdkUser::fromJson(answer).writeLocal(answer);
    EXPECT_EQ(UserManager::shared().currentUserId(), 100001);
    const auto stored = KeyedArchiver::unarchiveObject(SdkPaths::kSdkUserPath());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->toMap().value(QStringLiteral("unknownKey")).toString(), QStringLiteral("kept in the file"));
    const auto reread = UserManager::readStoredUser();
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->nickname, QStringLiteral("书友"));
}

TEST_F(DeviceUserFile, UnusableFilesGiveNoUser)
{
    struct Case {
        const char* name;
        std::optional<QVariant> root; // none: raw garbage bytes
    };
    const Case cases[] = {
        { "garbage", std::nullopt },
        { "array root", QVariant(QVariantList { 1, 2 }) },
        { "text root", QVariant(QStringLiteral("user")) },
        { "empty dictionary", QVariant(QVariantMap {}) },
    };
    // Before anything is written, the missing file alone gives no user.
    EXPECT_FALSE(UserManager::readStoredUser()) << "no file";
    // The root folder must exist for the raw-bytes case to open the file for writing.
    QDir().mkpath(SdkPaths::kSdkRootPath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.root) {
            ASSERT_TRUE(KeyedArchiver::archiveRootObject(*c.root, SdkPaths::kSdkUserPath()));
        } else {
            QFile file(SdkPaths::kSdkUserPath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("not an archive");
        }
        // Each case overwrites the same file, so every kind of bad root is checked on its own.
        EXPECT_FALSE(UserManager::readStoredUser());
    }
}

} // namespace moxsdk
