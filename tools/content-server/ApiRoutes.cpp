/*
 * Builds the route table once and dispatches every request through it. Each route joins a root
 * prefix, a middle part and the timestamp suffix into a pattern anchored at both ends. answer()
 * walks the table in insertion order and calls the first route whose pattern and method both
 * match, passing along its captured groups.
 */
#include "ApiRoutes.h"

namespace moxsdk {

ApiRoutes::ApiRoutes(Services services)
    : m_services(std::move(services))
{
    const QString sdkRoot = QStringLiteral("^/lisToRead/sdk/\\{partnerId\\}/");
    const QString unionRoot = QStringLiteral("^/union/\\{partnerId\\}/");
    const QString end = QStringLiteral("/\\{timestamp\\}$");
    // The braces are escaped because the route text holds the literal placeholders {partnerId} and
    // {timestamp}, not their values.
    auto route = [&](const char* method, const QString& root, const char* middle, Handler handler) {
        m_routes.push_back({ QLatin1String(method), QRegularExpression(root + QLatin1String(middle) + end), handler });
    };
    const char* get = "GET";
    const char* post = "POST";
    route(post, unionRoot, "user/login", &ApiRoutes::login);
    // The alternation is a capture group, so the handler receives the page kind, for example
    // "boy", as its first capture.
    route(get, sdkRoot, "page/(choice|boy|girl|class|home)", &ApiRoutes::bookCityPage);
    route(get, sdkRoot, "page/search", &ApiRoutes::searchPage);
    route(get, sdkRoot, "billblard/billboardList", &ApiRoutes::rankList);
    route(get, sdkRoot, "billblard/bookList", &ApiRoutes::rankBooks);
    route(get, sdkRoot, "subCategory/(\\d+)/bookList", &ApiRoutes::categoryBooks);
    route(get, sdkRoot, "book/(\\d+)/home", &ApiRoutes::bookDetail);
    route(get, sdkRoot, "book/endPageRecommend", &ApiRoutes::endPage);
    route(get, sdkRoot, "chapter/(\\d+)/list", &ApiRoutes::chapterList);
    route(get, sdkRoot, "chapter/(\\d+)/(\\d+)/content", &ApiRoutes::chapterContent);
    route(get, sdkRoot, "config", &ApiRoutes::configuration);
    route(get, sdkRoot, "book/associative", &ApiRoutes::suggestions);
    route(get, sdkRoot, "book/search", &ApiRoutes::searchResults);
    route(get, unionRoot, "collect/book/list", &ApiRoutes::shelfList);
    route(post, unionRoot, "collect/book", &ApiRoutes::shelfAdd);
    route(post, unionRoot, "collect/book/remove", &ApiRoutes::shelfRemove);
}

ApiAnswer ApiRoutes::answer(const ApiRequest& request) const
{
    bool pathKnown = false;
    for (const Route& route : m_routes) {
        const QRegularExpressionMatch match = route.pattern.match(request.route);
        if (!match.hasMatch())
            continue;
        // A path that matches only under another method still counts as known, which turns the 404
        // answer into a 405.
        pathKnown = true;
        if (route.method != request.method)
            continue;
        // mid(1) drops the whole match, so the handler gets only the groups. The path book/12/home
        // yields ["12"], and chapter/12/7/content yields ["12", "7"].
        return (this->*route.handler)(request, match.capturedTexts().mid(1));
    }
    if (pathKnown)
        return ApiAnswer::error(ApiMethodNotAllowed, QStringLiteral("请求方式错误"));
    return ApiAnswer::error(ApiNotFound, QStringLiteral("接口不存在"));
}

} // namespace moxsdk
