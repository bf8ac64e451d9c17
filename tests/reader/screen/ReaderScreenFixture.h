#pragma once

#include "LocalContentService.h"
#include "ManualClock.h"
#include "UiTestFixture.h"
#include "WaitFor.h"

#include "ReaderMoxSDK/reader/chapter/QHReadChapter.h"
#include "ReaderMoxSDK/reader/page/QHReadContentView.h"
#include "ReaderMoxSDK/reader/page/ReaderHintHeaderFooterView.h"
#include "ReaderMoxSDK/reader/screen/BookReaderViewController.h"
#include "ReaderMoxSDK/reader/settings/QHReadConfig.h"

#include "ReaderMoxSDK/pxreader/PXPageViewController.h"

#include "ReaderMoxSDK/core/archive/ArchiveBook.h"
#include "ReaderMoxSDK/core/archive/SdkPaths.h"
#include "ReaderMoxSDK/platform/foundation/FileSystemPaths.h"
#include "ReaderMoxSDK/platform/foundation/UserDefaults.h"
#include "ReaderMoxSDK/core/network/NetWorkManger.h"
#include "ReaderMoxSDK/core/network/SdkCredentials.h"
#include "ReaderMoxSDK/core/route/QHRoute.h"
#include "ReaderMoxSDK/core/screens/BaseNavController.h"
#include "ReaderMoxSDK/core/user/UserManager.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

namespace moxsdk {

// The reading screen in the kit's navigation stack in the phone window, its
// client pointed at the local content service; no tables, archives or
// reader settings at the start of a test. Route addresses opened by the
// reader are recorded instead of shown.
class ReaderScreenFixture : public UiTestFixture {
protected:
    // A book of 40 chapters in one volume.
    static constexpr qint64 kBookId = 1011;
    static constexpr qint64 chapterIdOf(int index) { return kBookId * 100000 + index; }

    void SetUp() override
    {
        UiTestFixture::SetUp();
        ASSERT_TRUE(service.isRunning());
        service.reset();
        qputenv("MOXSDK_SERVICE_URL", service.baseUrl().toUtf8());
        SdkCredentials::shared().setAppid(QStringLiteral("mox-demo"));
        SdkCredentials::shared().setSecret(QStringLiteral("demo-secret"));
        QDir(FileSystemPaths::caches() + QStringLiteral("/MoxSdkTables")).removeRecursively();
        QDir(SdkPaths::kSdkRootPath()).removeRecursively();
        UserManager::shared().setSdkuser(std::nullopt);
        clearReaderSettings();
        QHRoute::setUrlRouteHandleOver([this](BaseViewController* screen, const QString& url, std::optional<bool>, const QVariantMap&) {
            delete screen;
            openedAddresses.append(url);
        });
        navigation = new BaseNavController(new ViewController);
        window->setRootViewController(navigation);
        showWindow();
    }

    // A stored device user, for the tests that write to the shelf.
    static void setCurrentUser(qint64 userId)
    {
        SdkUser user;
        user.userId = userId;
        UserManager::shared().setSdkuser(user);
    }

    void TearDown() override
    {
        window.reset();
        drainMainQueue();
        // Views with timers on a test's clock go first, those deleted later too.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        manualClock.reset();
        QHRoute::setUrlRouteHandleOver({});
        NetWorkManger::setTransferTimeout(0);
        clearReaderSettings();
        SdkCredentials::shared().setAppid(std::nullopt);
        SdkCredentials::shared().setSecret(std::nullopt);
        qunsetenv("MOXSDK_SERVICE_URL");
        UiTestFixture::TearDown();
    }

    static void clearReaderSettings()
    {
        UserDefaults& defaults = UserDefaults::standard();
        for (auto key : { QHReadConfig::QHUserDefaults::Int::skinType, QHReadConfig::QHUserDefaults::Int::fontSize,
                 QHReadConfig::QHUserDefaults::Int::transitionStyle })
            defaults.removeObject(QHReadConfig::QHUserDefaults::userDefaultsKey(key));
        for (auto key : { QHReadConfig::QHUserDefaults::Bool::isNight, QHReadConfig::QHUserDefaults::Bool::singleTapMode })
            defaults.removeObject(QHReadConfig::QHUserDefaults::userDefaultsKey(key));
    }

    BookReaderViewController* openReader(const QVariantMap& params = {})
    {
        auto* reader = new BookReaderViewController(params, { QString::number(kBookId) });
        navigation->pushViewController(reader, false);
        return reader;
    }

    // Leaves the reader and forgets what it archived.
    void closeReaderForgettingIt()
    {
        navigation->popViewController(false);
        drainMainQueue();
        QDir(SdkPaths::kSdkRootPath()).removeRecursively();
    }

    // The page on screen with its chapter's text laid out, no turn or scroll running.
    static bool pageReady(BookReaderViewController* reader)
    {
        PXPageViewController* pages = reader->pageViewController();
        if ((pages->pageCurlController() && pages->pageCurlController()->isInteracting())
            || (pages->circleScrollView() && pages->circleScrollView()->isInteracting())
            || (pages->coverView() && pages->coverView()->isInteracting()))
            return false;
        QHReadContentView* view = reader->currentContentView();
        if (!view || !view->page()->segment() || view->page()->operating())
            return false;
        const QHReadChapterPtr chapter = view->chapter();
        return !chapter->operating() && chapter->pageArray().size() > 1;
    }
    static ::testing::AssertionResult waitForPage(BookReaderViewController* reader)
    {
        if (waitFor([&] { return pageReady(reader); }, 10000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "no laid-out page on screen";
    }

    struct Position {
        qint64 chapterId = 0;
        int index = -1;
        int count = 0;
        bool operator==(const Position&) const = default;
        friend void PrintTo(const Position& position, std::ostream* out)
        {
            *out << "chapter " << position.chapterId << " page " << position.index << " of " << position.count;
        }
    };
    static Position position(BookReaderViewController* reader)
    {
        QHReadContentView* view = reader->currentContentView();
        if (!view)
            return {};
        return { view->chapter()->chapterModel().chapterId, view->page()->index(), int(view->chapter()->pageArray().size()) };
    }

    // A click in the middle of the left, centre or right third of the page.
    enum class Zone { Left, Middle, Right };
    void tap(BookReaderViewController* reader, Zone zone)
    {
        QWidget* pages = reader->pageViewController()->view();
        const int x = zone == Zone::Left ? pages->width() / 6 : zone == Zone::Middle ? pages->width() / 2 : pages->width() * 5 / 6;
        const QPoint point(x, pages->height() / 2);
        QWidget* target = pages->childAt(point);
        if (!target)
            target = pages;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(pages, point));
    }

    // Runs a step that turns to another page and waits for it, laid out.
    static ::testing::AssertionResult turned(BookReaderViewController* reader, const std::function<void()>& step)
    {
        const Position before = position(reader);
        step();
        if (waitFor([&] { return position(reader) != before && pageReady(reader); }, 10000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "no turn from page " << before.index << " of chapter " << before.chapterId
                                             << "; now page " << position(reader).index << ", ready " << pageReady(reader)
                                             << ", shown views " << reader->pageViewController()->shownViews().size();
    }
    // Runs a step that shows the page anew in another page view and waits for it.
    static ::testing::AssertionResult redrawn(BookReaderViewController* reader, const std::function<void()>& step)
    {
        const QPointer<QHReadContentView> shown = reader->currentContentView();
        step();
        if (waitFor([&] { return reader->currentContentView() != shown && pageReady(reader); }, 10000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the page was not shown anew";
    }

    // Turns forward with right taps until the chapter changes; the new position.
    Position tapIntoNextChapter(BookReaderViewController* reader)
    {
        const qint64 start = position(reader).chapterId;
        for (int turn = 0; turn < 80 && position(reader).chapterId == start; ++turn) {
            if (!turned(reader, [&] { tap(reader, Zone::Right); }))
                break;
        }
        return position(reader);
    }

    int contentRequests(qint64 chapterId)
    {
        int count = 0;
        const QString suffix = QStringLiteral("/%1/%2/content/").arg(kBookId).arg(chapterId);
        for (const QJsonValue& request : service.requests()) {
            if (request.toObject().value(QStringLiteral("path")).toString().contains(suffix))
                ++count;
        }
        return count;
    }

    static std::optional<ReaderModel> archivedBook()
    {
        return ArchiveBook(kBookId).unarchiverWithClass<ReaderModel>();
    }

    LocalContentService service;
    // A test that steps time installs it before it makes the reader.
    std::optional<ManualClock> manualClock;
    BaseNavController* navigation = nullptr;
    QStringList openedAddresses;
};

} // namespace moxsdk
