/*
 * Declares the router that turns a checked ApiRequest into an ApiAnswer. The constructor fills a
 * table of method, pattern and member-function handler, and there is one handler per request kind,
 * each reading the shared Services. Handlers are const and receive the regex captures as a string
 * list, with the whole match left out.
 */
#pragma once

#include "ApiAnswer.h"
#include "ApiRequest.h"
#include "Catalogue.h"
#include "ChapterCatalogue.h"
#include "DeviceUsers.h"
#include "ShelfStore.h"
#include "StoreFront.h"

#include <QRegularExpression>

#include <vector>

namespace moxsdk {

// The service's request kinds: each path template with its method and the
// answer it gives. Routes are matched on the path with the partner id and
// the timestamp put back as "{partnerId}" and "{timestamp}".
class ApiRoutes {
public:
    // Holds non-owning pointers to the data the handlers read. The objects they point to must
    // outlive the router.
    struct Services {
        const Catalogue* catalogue;
        const StoreFront* storeFront;
        const ChapterCatalogue* chapters;
        // The configuration is held by value, and the configuration handler returns it unchanged
        // on every request.
        QJsonObject configuration;
        // Shelves and users are non-const pointers, so const handlers can still change those
        // stores through them.
        ShelfStore* shelves;
        DeviceUsers* users;
    };

    explicit ApiRoutes(Services services);

    ApiAnswer answer(const ApiRequest& request) const;

private:
    using Handler = ApiAnswer (ApiRoutes::*)(const ApiRequest&, const QStringList&) const;
    struct Route {
        QString method;
        // Anchored with ^ and $, so a pattern matches only a whole route path and never a prefix
        // of a longer one.
        QRegularExpression pattern;
        // Called through this->* with the request and the capture list.
        Handler handler;
    };

    // Catalogue and reading.
    ApiAnswer bookCityPage(const ApiRequest& request, const QStringList& captures) const;
    ApiAnswer searchPage(const ApiRequest& request, const QStringList& captures) const;
    ApiAnswer rankList(const ApiRequest& request, const QStringList& captures) const;
    ApiAnswer rankBooks(const ApiRequest& request, const QStringList& captures) const;
    ApiAnswer categoryBooks(const ApiRequest& request, const QStringList& captures) const;
    ApiAnswer bookDetail(const ApiRequest& request, const QStringList& captures) const;
    ApiAnswer endPage(const ApiRequest& request, const QStringList& captures) const;
    ApiAnswer chapterList(const ApiRequest& request, const QStringList& captures) const;
    ApiAnswer chapterContent(const ApiRequest& request, const QStringList& captures) const;
    ApiAnswer configuration(const ApiRequest& request, const QStringList& captures) const;
    ApiAnswer suggestions(const ApiRequest& request, const QStringList& captures) const;
    ApiAnswer searchResults(const ApiRequest& request, const QStringList& captures) const;

    // Device user and shelf.
    ApiAnswer login(const ApiRequest& request, const QStringList& captures) const;
    ApiAnswer shelfList(const ApiRequest& request, const QStringList& captures) const;
    ApiAnswer shelfAdd(const ApiRequest& request, const QStringList& captures) const;
    ApiAnswer shelfRemove(const ApiRequest& request, const QStringList& captures) const;
    QJsonObject shelfRecord(qint64 userId, const ShelfEntry& entry, const Book& book, const QString& origin) const;

    Services m_services;
    // Order is significant: answer() stops at the first route whose pattern and method both match.
    std::vector<Route> m_routes;
};

} // namespace moxsdk
