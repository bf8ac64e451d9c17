#pragma once

#include "LocalContentService.h"
#include "Typing.h"
#include "UiTestFixture.h"
#include "WaitFor.h"

#include "ReaderMoxSDK/books/search/BookSearchViewController.h"
#include "ReaderMoxSDK/books/search/SearchResultViewController.h"
#include "ReaderMoxSDK/books/search/SearchSuggestionViewController.h"

#include "ReaderMoxSDK/core/analytics/AnalyticsClient.h"
#include "ReaderMoxSDK/core/archive/SdkPaths.h"
#include "ReaderMoxSDK/core/network/NetWorkManger.h"
#include "ReaderMoxSDK/core/network/SdkCredentials.h"
#include "ReaderMoxSDK/core/route/QHRoute.h"

#include "ReaderMoxSDK/platform/ui/NavigationController.h"
#include "ReaderMoxSDK/platform/ui/views/TextField.h"

#include <QFile>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>

namespace moxsdk {

// The search page on the kit's navigation stack in an active phone window,
// its client pointed at the local content service and its analytics at the
// service's collector; every route the page opens is recorded instead of
// shown. Each test starts without a search history.
class SearchFixture : public UiTestFixture {
protected:
    void SetUp() override
    {
        UiTestFixture::SetUp();
        ASSERT_TRUE(service.isRunning());
        service.reset();
        qputenv("MOXSDK_SERVICE_URL", service.baseUrl().toUtf8());
        SdkCredentials::shared().setAppid(QStringLiteral("mox-demo"));
        SdkCredentials::shared().setSecret(QStringLiteral("demo-secret"));
        AnalyticsConfiguration configuration;
        configuration.collectorAddress = QUrl(service.baseUrl() + QStringLiteral("/collect"));
        configuration.queueFilePath = m_folder.filePath(QStringLiteral("events.jsonl"));
        configuration.flushIntervalMs = 10;
        AnalyticsClient::start(configuration);
        QFile::remove(SdkPaths::kSearchHistoriesPath());
        QHRoute::setUrlRouteHandleOver([this](BaseViewController* screen, const QString& url, std::optional<bool>,
                                           const QVariantMap&) {
            delete screen;
            opened.append(url);
        });
        navigation = new NavigationController(new ViewController);
        window->setRootViewController(navigation);
        showWindow();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override
    {
        QHRoute::setUrlRouteHandleOver({});
        NetWorkManger::setTransferTimeout(0);
        UiTestFixture::TearDown();
        delete AnalyticsClient::sharedInstance();
        drainMainQueue();
    }

    // Pushes a new search page and waits for its recommendations (or their failure).
    BookSearchViewController* showPage(bool waitForRecommendations = true)
    {
        auto* page = new BookSearchViewController({}, {});
        navigation->pushViewController(page, false);
        if (waitForRecommendations)
            EXPECT_TRUE(waitFor([page] { return !page->dataArray().isEmpty(); }));
        return page;
    }

    // Taps into the field (the keyboard comes up) and types.
    void type(BookSearchViewController* page, const QString& text)
    {
        TextField* field = page->textField();
        if (!field->isEditing())
            QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() - 40, field->height() / 2));
        typeText(field, text);
    }

    void submit(BookSearchViewController* page, const QString& text)
    {
        type(page, text);
        QTest::keyClick(page->textField(), Qt::Key_Return);
    }

    // The "params" of the logged requests whose path holds `part`.
    QList<QJsonObject> requestsTo(const QString& part)
    {
        QList<QJsonObject> found;
        for (const QJsonValue& value : service.requests()) {
            const QJsonObject request = value.toObject();
            if (request.value(QStringLiteral("path")).toString().contains(part))
                found.append(request.value(QStringLiteral("params")).toObject());
        }
        return found;
    }

    // The custom events named `name` the collector got before a marker sent
    // after everything else, as their properties. An answer still on its way
    // may add events after the marker (a late "search_result"): the marker is
    // looked for anywhere, not only last.
    QList<QJsonObject> events(const QString& name)
    {
        const int marker = ++m_markers;
        AnalyticsClient::sharedInstance()->track(QStringLiteral("marker"), { { QStringLiteral("n"), marker } });
        auto isMarker = [marker](const QJsonValue& event) {
            return event.toObject().value(QStringLiteral("event")).toString() == QStringLiteral("marker")
                && event.toObject().value(QStringLiteral("properties")).toObject().value(QStringLiteral("n")).toInt() == marker;
        };
        QJsonArray all;
        EXPECT_TRUE(waitFor([&] {
            all = service.collected();
            return std::any_of(all.begin(), all.end(), isMarker);
        }));
        QList<QJsonObject> found;
        for (const QJsonValue& event : all) {
            if (isMarker(event))
                break;
            if (event.toObject().value(QStringLiteral("event")).toString() == name)
                found.append(event.toObject().value(QStringLiteral("properties")).toObject());
        }
        return found;
    }

    // Counts the client's finished replies, answered in time or late.
    std::unique_ptr<QSignalSpy> watchReplies()
    {
        return std::make_unique<QSignalSpy>(&NetWorkManger::manager(), &QNetworkAccessManager::finished);
    }

    void setDelay(const QString& path, int delayMs)
    {
        service.setFault({ { QStringLiteral("path"), path }, { QStringLiteral("delayMs"), delayMs } });
    }

    LocalContentService service;
    NavigationController* navigation = nullptr;
    QStringList opened;

private:
    QTemporaryDir m_folder;
    int m_markers = 0;
};

inline const QString kSuggestPath = QStringLiteral("/lisToRead/sdk/mox-demo/book/associative");
inline const QString kResultPath = QStringLiteral("/lisToRead/sdk/mox-demo/book/search/");
inline const QString kRecomPath = QStringLiteral("/lisToRead/sdk/mox-demo/page/search");

} // namespace moxsdk
