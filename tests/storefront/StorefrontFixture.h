/*
 * Gives each store-front test a host screen whose client talks to a freshly reset local content
 * service, with fixed app credentials and the store-front screens registered. SetUp swaps in a
 * route handler that keeps each route's url and parameters in `opened`, and TearDown removes it
 * before the base tear-down. The helpers show a channel page, find a module's section, scroll an
 * element into view and read back the page requests the service logged.
 */
#pragma once

#include "LocalContentService.h"
#include "UiTestFixture.h"
#include "WaitFor.h"

#include "ReaderMoxSDK/storefront/bookcity/BookCityContentViewController.h"
#include "ReaderMoxSDK/storefront/bookcity/BookCityModuleLayout.h"
#include "ReaderMoxSDK/storefront/StorefrontScreens.h"

#include "ReaderMoxSDK/core/host/KitHost.h"
#include "ReaderMoxSDK/core/network/SdkCredentials.h"
#include "ReaderMoxSDK/core/route/QHRoute.h"

#include "ReaderMoxSDK/platform/ui/list/CollectionView.h"

#include <QJsonObject>

namespace moxsdk {

// A store-front screen in the phone window, its client pointed at the local
// content service; every route the screens open is recorded instead of shown.
class StorefrontFixture : public UiTestFixture {
protected:
    struct OpenedRoute {
        QString url;
        QVariantMap params;
    };

    void SetUp() override
    {
        UiTestFixture::SetUp();
        // ASSERT ends SetUp when the service did not start, so no test body runs against port 0.
        ASSERT_TRUE(service.isRunning());
        service.reset();
        qputenv("MOXSDK_SERVICE_URL", service.baseUrl().toUtf8());
        SdkCredentials::shared().setAppid(QStringLiteral("mox-demo"));
        SdkCredentials::shared().setSecret(QStringLiteral("demo-secret"));
        registerStorefrontScreens();
        KitHost::shared().presentingViewController = nullptr;
        // The screen each route built is never shown, so it is deleted here; only the url and
        // parameters are kept, in opening order.
        QHRoute::setUrlRouteHandleOver([this](BaseViewController* screen, const QString& url, std::optional<bool>,
                                           const QVariantMap& params) {
            delete screen;
            opened.append({ url, params });
        });
        host = showHostScreen();
    }

    void TearDown() override
    {
        // The handler captures `this`, so it is removed before the fixture goes away.
        QHRoute::setUrlRouteHandleOver({});
        KitHost::shared().presentingViewController = nullptr;
        UiTestFixture::TearDown();
        // Runs what the tear-down posted to the main queue, so it does not spill into the next
        // test.
        drainMainQueue();
    }

    // A channel page of the kind filling the host screen, loaded.
    BookCityContentViewController* showPage(BookCityType type, bool waitForModules = true)
    {
        auto* page = new BookCityContentViewController;
        page->setBookCityType(type);
        host->addChild(page);
        page->view()->setParent(host->view());
        page->view()->setGeometry(host->view()->rect());
        page->view()->show();
        page->beginAppearanceTransition(true, false);
        page->endAppearanceTransition();
        // With waitForModules false the page is returned as soon as it is shown; a page whose
        // modules never come records a failure but is still returned.
        if (waitForModules) {
            EXPECT_TRUE(waitFor([page] { return !page->bookCityModels().isEmpty(); }));
        }
        page->bookCityCv()->layoutIfNeeded();
        return page;
    }

    // The section of the first module with the key.
    static int sectionOf(BookCityContentViewController* page, const QString& key)
    {
        const BookCityModules& modules = page->bookCityModels();
        for (int s = 0; s < modules.size(); ++s) {
            if (modules.at(s)->moduleType == key)
                return s;
        }
        // No module with the key gives -1; when several share it, the first wins.
        return -1;
    }

    // Scrolls the element into view and gives its view.
    static ReusableView* shown(BookCityContentViewController* page, ElementKind kind, int section, int row = 0)
    {
        CollectionView* list = page->bookCityCv();
        list->layoutIfNeeded();
        const auto frame = list->frame({ kind, { section, row } });
        if (!frame)
            return nullptr;
        // Puts the element's top 60 points below the list's top, then lays out again so its view
        // exists before it is looked up.
        list->setContentOffset(QPointF(0, frame->top() - 60));
        list->layoutIfNeeded();
        return list->visibleView({ kind, { section, row } });
    }

    // The page requests of the service's log, as "kind:page".
    QStringList pageRequests()
    {
        QStringList pages;
        for (const QJsonValue& value : service.requests()) {
            const QJsonObject request = value.toObject();
            const QString path = request.value(QStringLiteral("path")).toString();
            // A path such as /page/rank/list with page 2 in its parameters gives "rank:2": the
            // text after "/page/" up to the next slash, then the page value, empty when absent.
            const qsizetype at = path.indexOf(QStringLiteral("/page/"));
            if (at < 0)
                continue;
            const QString kind = path.mid(at + 6).section(QLatin1Char('/'), 0, 0);
            pages.append(kind + QLatin1Char(':') + request.value(QStringLiteral("params")).toObject().value(QStringLiteral("page")).toVariant().toString());
        }
        return pages;
    }

    LocalContentService service;
    ViewController* host = nullptr;
    QList<OpenedRoute> opened;
};

} // namespace moxsdk
