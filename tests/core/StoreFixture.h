/*
 * Each test starts with the on-disk tables cache and the SDK root directory deleted and no shared
 * current user, and the user is unset again afterwards. setCurrentUser installs a user that has
 * only its id set.
 */
#pragma once

#include "ReaderMoxSDK/core/archive/SdkPaths.h"
#include "ReaderMoxSDK/platform/foundation/FileSystemPaths.h"
#include "ReaderMoxSDK/core/user/UserManager.h"

#include <QDir>

#include <gtest/gtest.h>

namespace moxsdk {

// Starts each test with no tables, no archives and no current user.
class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(FileSystemPaths::caches() + QStringLiteral("/MoxSdkTables")).removeRecursively();
        QDir(SdkPaths::kSdkRootPath()).removeRecursively();
        UserManager::shared().setSdkuser(std::nullopt);
    }
    void TearDown() override { UserManager::shared().setSdkuser(std::nullopt); }

    // Static, so a test body can switch users partway through; every other field of the user keeps
    // its default value.
    static void setCurrentUser(qint64 userId)
    {
        SdkUser user;
        user.userId = userId;
        UserManager::shared().setSdkuser(user);
    }
};

} // namespace moxsdk
