/*
 * Checks that Bundle reads string values from an Info.json file, and that an environment variable
 * overrides a setting's file value. A missing file, or one whose top level is not a JSON object,
 * yields no dictionary.
 */
#include "ReaderMoxSDK/platform/foundation/Bundle.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace moxsdk {

TEST(Bundle, ReadsTextsAndSettingsWithEnvironmentOverride)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Info.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // CFBundleVersion is the number 7, not a string, so text() returns nothing for it.
    file.write(R"({"CFBundleShortVersionString":"4.0.0","CFBundleVersion":7,"MoxKey":"from-file"})");
    file.close();

    const Bundle bundle = Bundle::fromInfoFile(path);
    ASSERT_TRUE(bundle.infoDictionary().has_value());
    EXPECT_EQ(bundle.text(QStringLiteral("CFBundleShortVersionString")), QStringLiteral("4.0.0"));
    EXPECT_FALSE(bundle.text(QStringLiteral("CFBundleVersion")).has_value()) << "not text";
    EXPECT_FALSE(bundle.text(QStringLiteral("missing")).has_value());

    // With the variable unset, the file's value is used; once the variable is set, its value wins.
    qunsetenv("MOXSDK_TEST_SETTING");
    EXPECT_EQ(bundle.setting(QStringLiteral("MoxKey"), "MOXSDK_TEST_SETTING"), QStringLiteral("from-file"));
    qputenv("MOXSDK_TEST_SETTING", "from-env");
    EXPECT_EQ(bundle.setting(QStringLiteral("MoxKey"), "MOXSDK_TEST_SETTING"), QStringLiteral("from-env"));
    // Unset again so later tests in the process do not see it.
    qunsetenv("MOXSDK_TEST_SETTING");
}

TEST(Bundle, MissingOrForeignFileHasNoDictionary)
{
    EXPECT_FALSE(Bundle::fromInfoFile(QStringLiteral("/nonexistent/Info.json")).infoDictionary().has_value());
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("Info.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A JSON array at the top level, not an object, so no dictionary is read.
    file.write("[1,2,3]");
    file.close();
    EXPECT_FALSE(Bundle::fromInfoFile(file.fileName()).infoDictionary().has_value());
}

} // namespace moxsdk
