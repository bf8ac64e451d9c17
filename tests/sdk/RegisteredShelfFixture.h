#pragma once

#include "ShelfReadingFixture.h"

#include "ReaderMoxSDK/books/shelf/ShelfSync.h"
#include "ReaderMoxSDK/core/shelf/ShelfWrites.h"
#include "ReaderMoxSDK/core/user/UserManager.h"

namespace moxsdk {

// The shelf and reader fixture under a device user registered by the kit's
// config, with starts of the process on the same data folder.
class RegisteredShelfFixture : public ShelfReadingFixture {
protected:
    static inline const QString kBookmarkPath = QStringLiteral("/union/mox-demo/collect/book/");

    void SetUp() override
    {
        ShelfReadingFixture::SetUp();
        // A registered device user, the same one at every start.
        kit().config(QStringLiteral("mox-demo"), QStringLiteral("demo-secret"), std::nullopt);
        ASSERT_TRUE(waitFor([] { return UserManager::shared().sdkuser().has_value(); }));
        m_userId = UserManager::shared().currentUserId();
    }
    void TearDown() override
    {
        comeUp();
        ShelfReadingFixture::TearDown();
        UserManager::shared().setSdkuser(std::nullopt);
    }

    // The service up at its address, answering the shelf's writes and list at once.
    void comeUp()
    {
        qputenv("MOXSDK_SERVICE_URL", service.baseUrl().toUtf8());
        service.setFault({ { "path", kBookmarkPath } });
        service.setFault({ { "path", kBookmarkPath + QStringLiteral("list/") } });
        NetWorkManger::setTransferTimeout(0);
    }
    // Waits for every shelf write sent so far to be answered.
    void awaitWrites()
    {
        QObject context;
        bool written = false;
        ShelfWrites::shared().afterWritesSent(&context, [&written] { written = true; });
        ASSERT_TRUE(waitFor([&] { return written; }, 10000));
    }
    // Waits for the writes, then for a sync of the shelf (joining the one the
    // shelf runs, if any) to end.
    void awaitShelfSync()
    {
        awaitWrites();
        if (HasFatalFailure())
            return;
        QObject context;
        bool synced = false;
        ShelfSync::start(nullptr, true, &context, [&synced](bool) { synced = true; });
        ASSERT_TRUE(waitFor([&] { return synced; }, 10000));
        drainMainQueue();
    }
    // The process ends and starts again on the same data folder, with the
    // service up.
    void restart()
    {
        window.reset();
        drainMainQueue();
        comeUp();
        window = std::make_unique<Window>();
        host = showHostScreen();
        kit().config(QStringLiteral("mox-demo"), QStringLiteral("demo-secret"), std::nullopt);
        ASSERT_TRUE(waitFor([&] { return UserManager::shared().currentUserId() == m_userId; }));
    }

    qint64 m_userId = 0;
};

} // namespace moxsdk
