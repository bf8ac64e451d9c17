#pragma once

#include "LocalContentService.h"
#include "UiTestFixture.h"
#include "WaitFor.h"

#include "ReaderMoxSDK/books/BooksScreens.h"

#include "ReaderMoxSDK/core/archive/SdkPaths.h"
#include "ReaderMoxSDK/platform/foundation/FileSystemPaths.h"
#include "ReaderMoxSDK/core/host/KitHost.h"
#include "ReaderMoxSDK/core/network/NetWorkManger.h"
#include "ReaderMoxSDK/core/network/RequestFeedback.h"
#include "ReaderMoxSDK/core/network/SdkCredentials.h"
#include "ReaderMoxSDK/core/route/QHRoute.h"
#include "ReaderMoxSDK/core/screens/BaseViewController.h"
#include "ReaderMoxSDK/core/user/UserManager.h"

#include "ReaderMoxSDK/platform/ui/NavigationController.h"

#include <QDir>
#include <QJsonObject>

namespace moxsdk {

// The books screens on a navigation stack in the phone window, the client
// pointed at the local content service, with no shelf rows, archives or
// device user. Routed screens of this library are pushed; every address
// opened is recorded, and screens of other libraries are not shown.
class BooksFixture : public UiTestFixture {
protected:
    struct OpenedRoute {
        QString url;
        QVariantMap params;
    };

    void SetUp() override
    {
        UiTestFixture::SetUp();
        QDir(FileSystemPaths::caches() + QStringLiteral("/MoxSdkTables")).removeRecursively();
        QDir(SdkPaths::kSdkRootPath()).removeRecursively();
        UserManager::shared().setSdkuser(std::nullopt);
        ASSERT_TRUE(service.isRunning());
        service.reset();
        qputenv("MOXSDK_SERVICE_URL", service.baseUrl().toUtf8());
        SdkCredentials::shared().setAppid(QStringLiteral("mox-demo"));
        SdkCredentials::shared().setSecret(QStringLiteral("demo-secret"));
        registerBooksScreens();
        QHRoute::setUrlRouteHandleOver(
            [this](BaseViewController* screen, const QString& url, std::optional<bool>, const QVariantMap& params) {
                opened.append({ url, params });
                if (screen)
                    navigation->pushViewController(screen, false);
            });
        navigation = new NavigationController(new ViewController);
        window->setRootViewController(navigation);
        showWindow();
    }

    void TearDown() override
    {
        QHRoute::setUrlRouteHandleOver({});
        KitHost::shared().bookCellAdDelegate = nullptr;
        NetWorkManger::setTransferTimeout(0);
        UserManager::shared().setSdkuser(std::nullopt);
        UiTestFixture::TearDown();
        drainMainQueue();
    }

    static void setCurrentUser(qint64 userId)
    {
        SdkUser user;
        user.userId = userId;
        UserManager::shared().setSdkuser(user);
    }

    // The top screen once it is of class T.
    template <class T>
    T* top()
    {
        T* screen = nullptr;
        EXPECT_TRUE(waitFor([&] { return (screen = qobject_cast<T*>(navigation->topViewController())) != nullptr; }));
        return screen;
    }

    // Requests of the service's log whose path holds the text.
    int requestsTo(const QString& pathPart)
    {
        int count = 0;
        for (const QJsonValue& request : service.requests()) {
            if (request.toObject().value(QStringLiteral("path")).toString().contains(pathPart))
                ++count;
        }
        return count;
    }

    LocalContentService service;
    NavigationController* navigation = nullptr;
    QList<OpenedRoute> opened;
};

} // namespace moxsdk
