/*
 * Checks that the kit's Documents, Caches and Library folders sit under the directory named by
 * MOXSDK_HOME. It also checks that childPath joins a relative path under a root only when the
 * result stays inside that root, and returns an empty string otherwise.
 */
#include "ReaderMoxSDK/platform/foundation/FileSystemPaths.h"

#include <QDir>

#include <gtest/gtest.h>

namespace moxsdk {

TEST(FileSystemPaths, KitHomeHoldsDocumentsAndCaches)
{
    const QString home = qEnvironmentVariable("MOXSDK_HOME");
    // The test environment must set MOXSDK_HOME; if it is empty, the test fails here instead of
    // comparing against bare paths.
    ASSERT_FALSE(home.isEmpty());
    EXPECT_EQ(FileSystemPaths::documents(), home + QStringLiteral("/Documents"));
    EXPECT_EQ(FileSystemPaths::caches(), home + QStringLiteral("/Caches"));
    EXPECT_EQ(FileSystemPaths::library(), home + QStringLiteral("/Library"));
    EXPECT_TRUE(QDir(FileSystemPaths::documents()).exists());
}

TEST(FileSystemPaths, ChildPathNeverLeavesItsRoot)
{
    struct Case {
        const char* relative;
        const char* expected;
    };
    // Only plain downward segments are accepted. Parent steps, absolute paths, "//", empty or "."
    // input and backslash forms all give an empty string, and the root's trailing slash is not
    // doubled.
    const Case cases[] = {
        { "MoxSdk/12/34", "/root/MoxSdk/12/34" },
        { "sdkuser", "/root/sdkuser" },
        { "../etc/passwd", "" },
        { "a/../../b", "" },
        { "/etc/passwd", "" },
        { "a//b", "" },
        { "", "" },
        { ".", "" },
        { "a\\..\\b", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relative);
        EXPECT_EQ(FileSystemPaths::childPath(QStringLiteral("/root/"), QString::fromUtf8(c.relative)),
            QString::fromUtf8(c.expected));
    }
}

} // namespace moxsdk
