/*
 * Gives shelf tests one local content service per suite, started over a temporary catalogue, and
 * rebuilds the per-test state in SetUp. That state points the client at the service with demo
 * credentials, records toasts in a Feedback, removes the table and SDK folders, makes kUserId
 * current, and records each route opened in `opened` instead of showing it. The helpers put books
 * on the server shelf through the client's own add request, and write local shelf rows with their
 * archives. They read shelf state back from the database, the server, the service's request log
 * and its analytics collector. Helpers that act as another user save the current user first and
 * restore it after.
 */
#pragma once

#include "LocalContentService.h"
#include "UiTestFixture.h"
#include "WaitFor.h"

#include "ReaderMoxSDK/core/analytics/AnalyticsClient.h"
#include "ReaderMoxSDK/core/archive/ArchiveBook.h"
#include "ReaderMoxSDK/core/archive/SdkPaths.h"
#include "ReaderMoxSDK/core/db/WCDBManager.h"
#include "ReaderMoxSDK/platform/foundation/Bundle.h"
#include "ReaderMoxSDK/platform/foundation/FileSystemPaths.h"
#include "ReaderMoxSDK/platform/foundation/UserDefaults.h"
#include "ReaderMoxSDK/core/network/NetWorkManger.h"
#include "ReaderMoxSDK/core/network/RequestFeedback.h"
#include "ReaderMoxSDK/core/network/SdkCredentials.h"
#include "ReaderMoxSDK/core/network/requests/RequestBookShelfList.h"
#include "ReaderMoxSDK/core/route/QHRoute.h"
#include "ReaderMoxSDK/core/screens/BaseViewController.h"
#include "ReaderMoxSDK/core/shelf/AddBookShelf.h"
#include "ReaderMoxSDK/core/user/UserManager.h"

#include "ReaderMoxSDK/platform/ui/NavigationController.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <memory>

namespace moxsdk {

// The shelf screens in the phone window over a local content service whose
// catalogue holds 50 books, with a clean store, device user kUserId, the
// client's toasts recorded and every route opened recorded instead of shown.
class ShelfFixture : public UiTestFixture {
protected:
    // The device user every test starts as, the default of the local-shelf helpers, and the only
    // user serverShelfIds asks about.
    static constexpr qint64 kUserId = 7;
    // How many books writeCatalogue puts in the suite's catalogue.
    static constexpr int kCatalogueBooks = 50;

    // Installed as the request feedback in SetUp. Activity calls do nothing, and each toast text
    // is appended in order, so tests can check what the client would have shown.
    struct Feedback final : RequestFeedback {
        void showActivity(QWidget*) override { }
        void hideActivity(QWidget*) override { }
        void showToast(QWidget*, const QString& text) override { toasts.append(text); }
        QStringList toasts;
    };
    // One route the client asked to open, as captured by the handler SetUp installs.
    struct OpenedRoute {
        QString url;
        QVariantMap params;
    };

    // Runs once per suite. The catalogue must exist before the service is built on its folder, and
    // the folder must outlive the service.
    static void SetUpTestSuite()
    {
        // Removed from this process's environment before the service is created.
        qunsetenv("MOXSDK_SIGNING_CONSTANT");
        s_data = std::make_unique<QTemporaryDir>();
        // On failure ASSERT_TRUE returns from SetUpTestSuite, so no service is started over a
        // missing catalogue.
        ASSERT_TRUE(LocalContentService::writeCatalogue(s_data->path(), kCatalogueBooks));
        s_service = std::make_unique<LocalContentService>(s_data->path());
    }
    static void TearDownTestSuite()
    {
        // The service goes before the temporary directory it serves from.
        s_service.reset();
        s_data.reset();
    }

    void SetUp() override
    {
        UiTestFixture::SetUp();
        ASSERT_TRUE(service().isRunning());
        // One service instance serves every test, so it is reset at the start of each.
        service().reset();
        // Set before any request is made, so every client request in the test goes to the local
        // service.
        qputenv("MOXSDK_SERVICE_URL", service().baseUrl().toUtf8());
        SdkCredentials::shared().setAppid(QStringLiteral("mox-demo"));
        SdkCredentials::shared().setSecret(QStringLiteral("demo-secret"));
        Bundle::main().setInfoDictionary({});
        feedback = std::make_shared<Feedback>();
        RequestFeedback::install(feedback);
        // The table folder and the SDK root are both removed, so shelfRowIds and hasArchive see
        // only what this test writes.
        QDir(FileSystemPaths::caches() + QStringLiteral("/MoxSdkTables")).removeRecursively();
        QDir(SdkPaths::kSdkRootPath()).removeRecursively();
        setCurrentUser(kUserId);
        // Deletes the screen it is handed and records the url and params, so nothing is shown. It
        // captures `this`, which is why TearDown clears it.
        QHRoute::setUrlRouteHandleOver([this](BaseViewController* screen, const QString& url, std::optional<bool>,
                                           const QVariantMap& params) {
            delete screen;
            opened.append({ url, params });
        });
    }

    // Pending main-queue work is drained while the route handler, feedback and credentials are
    // still installed; only then are the globals undone.
    void TearDown() override
    {
        UiTestFixture::TearDown();
        drainMainQueue();
        delete AnalyticsClient::sharedInstance();
        QHRoute::setUrlRouteHandleOver({});
        RequestFeedback::install(nullptr);
        SdkCredentials::shared().setAppid(std::nullopt);
        SdkCredentials::shared().setSecret(std::nullopt);
        UserManager::shared().setSdkuser(std::nullopt);
        qunsetenv("MOXSDK_SERVICE_URL");
    }

    static LocalContentService& service() { return *s_service; }

    // Replaces the current user with one whose only set field is userId.
    static void setCurrentUser(qint64 userId)
    {
        SdkUser user;
        user.userId = userId;
        UserManager::shared().setSdkuser(user);
    }

    // Puts the books on the current user's server shelf, the last one newest.
    static void putOnServerShelf(const QList<qint64>& bookIds)
    {
        // Books are posted one at a time, each answer awaited before the next post, so the service
        // receives them in list order. A timeout ends this helper through ASSERT_TRUE.
        for (qint64 bookId : bookIds) {
            bool answered = false;
            AddBookShelf::post({ bookId, 0, 0 }, nullptr, [&answered](bool added) {
                EXPECT_TRUE(added);
                answered = true;
            });
            ASSERT_TRUE(waitFor([&] { return answered; }));
        }
    }

    // A local shelf row of the user, with the book's reading archive.
    static void putOnLocalShelf(qint64 bookId, qint64 userId = kUserId, double lastReadTime = 0)
    {
        // A row with only the user, the book, a generated name and the read time set.
        BookShelfDBModel row;
        row.userId = userId;
        row.bookId = bookId;
        row.bookName = QStringLiteral("本地%1").arg(bookId);
        row.lastReadTime = lastReadTime;
        WCDBManager::insertBook(row);
        writeArchive(bookId, userId);
    }

    // Archive paths follow the current user, so userId is made current for the write and the
    // previous user is restored. The archived model carries only the book id.
    static void writeArchive(qint64 bookId, qint64 userId)
    {
        const auto current = UserManager::shared().sdkuser();
        setCurrentUser(userId);
        ReaderModel model;
        BookListModel book;
        book.bookId = bookId;
        model.bookListModel = book;
        ArchiveBook(bookId).readKeyedArchiver(model);
        UserManager::shared().setSdkuser(current);
    }

    // True when the user's folder for the book exists, as writeArchive leaves it.
    static bool hasArchive(qint64 bookId, qint64 userId = kUserId)
    {
        return QDir(SdkPaths::bookFolder(userId, bookId)).exists();
    }

    // Every book id that has a shelf row, of any user.
    static QList<qint64> shelfRowIds(qint64 userId = kUserId)
    {
        QList<qint64> ids;
        // selectAllBooks runs with userId as the current user, which is restored after. A null
        // result yields an empty list, and the ids are sorted so tests can compare them regardless
        // of order.
        const auto current = UserManager::shared().sdkuser();
        setCurrentUser(userId);
        for (const BookShelfDBModel& row : WCDBManager::selectAllBooks().value_or(QList<BookShelfDBModel>()))
            ids.append(row.bookId);
        UserManager::shared().setSdkuser(current);
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // The book ids of the user's server shelf.
    static QList<qint64> serverShelfIds()
    {
        QList<qint64> ids;
        // Asks for pages of 20 at offsets 0, 20, 40 and so on, stopping at a page of fewer than 20
        // items or an unanswered request. For 45 books the pages are 20, 20 and 5, three requests;
        // for exactly 40 a third request returns 0 items.
        for (int offset = 0;; offset += 20) {
            bool answered = false;
            int count = 0;
            NetWorkManger::request(RequestBookShelfList(kUserId, 0, offset), nullptr, true, [&](const ResponData& respon) {
                // Missing data or items read as an empty array, giving a count of 0 that ends the
                // loop.
                const QJsonArray items = respon.data.value_or(QJsonValue()).toObject().value(QStringLiteral("items")).toArray();
                for (const QJsonValue& item : items)
                    ids.append(item.toObject().value(QStringLiteral("book")).toObject().value(QStringLiteral("id")).toInteger());
                count = int(items.size());
                answered = true;
            });
            if (!waitFor([&] { return answered; }) || count < 20)
                break;
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // The "offset" of each shelf-list request the service received, in order.
    static QStringList shelfListOffsets()
    {
        QStringList offsets;
        // Walks the service's request log in order and keeps the offset parameter, as text, of
        // each request whose path contains the shelf-list segment.
        for (const QJsonValue& request : service().requests()) {
            const QJsonObject object = request.toObject();
            if (object.value(QStringLiteral("path")).toString().contains(QStringLiteral("/collect/book/list/")))
                offsets.append(object.value(QStringLiteral("params")).toObject().value(QStringLiteral("offset")).toString());
        }
        return offsets;
    }

    // Starts the analytics client on the service's collector, its queue in `folder`.
    static void startAnalytics(const QTemporaryDir& folder)
    {
        AnalyticsConfiguration configuration;
        configuration.collectorAddress = QUrl(service().baseUrl() + QStringLiteral("/collect"));
        configuration.queueFilePath = folder.filePath(QStringLiteral("events.jsonl"));
        // A 10 ms flush interval gets queued events to the collector quickly.
        configuration.flushIntervalMs = 10;
        AnalyticsClient::start(configuration);
    }
    // The properties of each collected event of that name, once the events
    // sent so far have all arrived.
    static QList<QJsonObject> collectedEvents(const QString& name)
    {
        // Tracks a marker event, then waits until the marker is the last collected event. This
        // relies on events arriving in the order they were tracked, so that everything tracked
        // before the marker has already been collected.
        AnalyticsClient::sharedInstance()->track(QStringLiteral("marker"));
        QJsonArray events;
        EXPECT_TRUE(waitFor([&] {
            events = service().collected();
            return !events.isEmpty()
                && events.last().toObject().value(QStringLiteral("event")).toString() == QStringLiteral("marker");
        }));
        QList<QJsonObject> found;
        // Keeps the properties of matching events, in collected order.
        for (const QJsonValue& event : events) {
            if (event.toObject().value(QStringLiteral("event")).toString() == name)
                found.append(event.toObject().value(QStringLiteral("properties")).toObject());
        }
        return found;
    }

    // Shows the screen as the root of a navigation stack in the window.
    NavigationController* showInNavigation(ViewController* screen)
    {
        // The navigation controller becomes the window's root, and the window is shown at once.
        auto* navigation = new NavigationController(screen);
        window->setRootViewController(navigation);
        showWindow();
        return navigation;
    }

    // Created and installed anew in each SetUp; tests read its toasts.
    std::shared_ptr<Feedback> feedback;
    // Cleared with the fixture for each test, and filled by the route handler in call order.
    QList<OpenedRoute> opened;

private:
    // Shared by every test in the suite and set only by the suite setup and teardown.
    static inline std::unique_ptr<QTemporaryDir> s_data;
    static inline std::unique_ptr<LocalContentService> s_service;
};

} // namespace moxsdk
