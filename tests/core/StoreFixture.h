#pragma once

#include "archive/SdkPaths.h"
#include "foundation/FileSystemPaths.h"
#include "user/UserManager.h"

#include <QDir>

#include <gtest/gtest.h>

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

    static void setCurrentUser(qint64 userId)
    {
        SdkUser user;
        user.userId = userId;
        UserManager::shared().setSdkuser(user);
    }
};
