/*
 * Routes addresses to screens through a process-wide table of regular expressions paired with
 * factories, plus one handler that receives each result. Patterns are tried in registration order
 * against the address's path; the first match with readable ids gets the merged query and caller
 * parameters and its captures. The handler then owns the screen, or receives none; the typed open
 * helpers write an id into a pattern and route that address.
 */
#include "ReaderMoxSDK/core/route/QHRoute.h"

#include "ReaderMoxSDK/core/db/BookShelfDBModel.h"
#include "ReaderMoxSDK/core/models/BookListModel.h"
#include "ReaderMoxSDK/core/route/RouteHandler.h"
#include "ReaderMoxSDK/core/screens/BaseViewController.h"
#include "ReaderMoxSDK/core/utils/DictionaryText.h"

#include "ReaderMoxSDK/platform/foundation/Log.h"

#include <QRegularExpression>

#include <algorithm>

namespace moxsdk {

// Created on first use and shared by every call; its order is the matching order.
QList<QHRoute::Route>& QHRoute::urlRouteSore()
{
    static QList<Route> table;
    return table;
}

QHRoute::Handler& QHRoute::urlRouteHandleOver()
{
    static Handler handler;
    return handler;
}

// Searching by pattern text keeps each pattern in the table once.
void QHRoute::registerRoute(const QString& pattern, ScreenFactory factory)
{
    for (Route& route : urlRouteSore()) {
        if (route.pattern == pattern) {
            route.factory = std::move(factory);
            return;
        }
    }
    urlRouteSore().append({ pattern, std::move(factory) });
}

void QHRoute::setUrlRouteHandleOver(Handler handler)
{
    urlRouteHandleOver() = std::move(handler);
}

void QHRoute::initUrlRouteHandler()
{
    setUrlRouteHandleOver(&RouteHandler::handle);
}

// "x?a=1&b" gives a="1" and b=""; a repeated key keeps its last value, and text after a second "?"
// or "=" is dropped.
QVariantMap QHRoute::getQueryDictionary(const QString& url)
{
    const QStringList pieces = url.split(QLatin1Char('?'));
    if (pieces.size() < 2)
        return {};
    QVariantMap query;
    for (const QString& pair : pieces.at(1).split(QLatin1Char('&'))) {
        const QStringList parts = pair.split(QLatin1Char('='));
        query.insert(parts.at(0), parts.value(1));
    }
    return query;
}

namespace {

// A capture of digits alone is an id, read as a 64-bit number: one beyond
// that range would reach its screen wrapped or as 0, so the route matches
// nothing instead.
bool isUnreadableId(const QString& capture)
{
    // "42" is readable, "99999999999999999999" is not, and empty or signed text is never taken as
    // an id.
    const bool digitsOnly = !capture.isEmpty()
        && std::all_of(capture.cbegin(), capture.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    bool fits = false;
    capture.toLongLong(&fits);
    return digitsOnly && !fits;
}

} // namespace

QHRoute::Parsed QHRoute::routeParsing(const QString& url)
{
    Parsed parsed;
    parsed.query = getQueryDictionary(url);
    // The query is cut off, so patterns see only the path.
    const QString path = url.section(QLatin1Char('?'), 0, 0);
    for (const Route& route : urlRouteSore()) {
        // Compiled anew on every call; a pattern that does not compile is passed over.
        const QRegularExpression expression(route.pattern);
        if (!expression.isValid())
            continue;
        const QRegularExpressionMatch match = expression.match(path);
        if (!match.hasMatch())
            continue;
        RouteCaptures captures;
        // A group that took no part stays as an absent entry, so positions match group numbers.
        for (int group = 1; group <= expression.captureCount(); ++group) {
            if (match.capturedStart(group) < 0)
                captures.append(std::nullopt);
            else
                captures.append(match.captured(group));
        }
        // An overlong id skips only this route; later patterns still get the address.
        if (std::any_of(captures.cbegin(), captures.cend(),
                [](const std::optional<QString>& capture) { return capture && isUnreadableId(*capture); }))
            continue;
        parsed.pattern = route.pattern;
        parsed.captures = captures;
        break;
    }
    return parsed;
}

// Caller params override same-named query values; an address alone gives only text values.
void QHRoute::open(const QString& url, std::optional<bool> modal, const std::optional<QVariantMap>& params)
{
    const Parsed parsed = routeParsing(url);
    QVariantMap merged = parsed.query;
    if (params)
        merged.insert(*params);
    BaseViewController* screen = nullptr;
    if (parsed.pattern) {
        // An empty factory, or one returning null, sends the handler a null screen.
        for (const Route& route : urlRouteSore()) {
            if (route.pattern == *parsed.pattern && route.factory)
                screen = route.factory(merged, parsed.captures.value_or(RouteCaptures()));
        }
    }
    // With no handler nothing would own the screen.
    if (!urlRouteHandleOver()) {
        delete screen;
        return;
    }
    urlRouteHandleOver()(screen, url, modal, merged);
}

void QHRoute::openAddress(const QString& pattern, qint64 id, const QVariantMap& query)
{
    QString url = QString(pattern).replace(QStringLiteral("(\\d+)"), QString::number(id));
    if (const std::optional<QString> text = transitionString(query, QStringLiteral("&")))
        url += (url.contains(QLatin1Char('?')) ? QStringLiteral("&") : QStringLiteral("?")) + *text;
    open(url);
}

void QHRoute::open(qint64 bookId)
{
    openAddress(QStringLiteral("moxpath://book/(\\d+)"), bookId, {});
}

// An absent isVoice is written as false.
void QHRoute::open(qint64 bookId, qint64 chapterId, const QString& bookName, std::optional<bool> isVoice)
{
    openAddress(QStringLiteral("moxpath://reader/(\\d+)"), bookId,
        { { QStringLiteral("chapterId"), chapterId }, { QStringLiteral("bookName"), bookName },
            { QStringLiteral("isVoice"), isVoice.value_or(false) } });
}

void QHRoute::open(qint64 bookId, const QString& name, bool isReader)
{
    openAddress(QStringLiteral("moxpath://chapterlist/(\\d+)"), bookId,
        { { QStringLiteral("name"), name }, { QStringLiteral("isReader"), isReader } });
}

void QHRoute::openReader(const BookListModel& booklist, std::optional<bool>)
{
    openAddress(QStringLiteral("moxpath://reader/(\\d+)"), booklist.bookId,
        { { QStringLiteral("chapterId"), booklist.chapterId }, { QStringLiteral("bookName"), booklist.bookName } });
}

// isOver goes as the given integer, or as false when absent.
void QHRoute::openCategory(qint64 categoryId, const QString& name, std::optional<int> isOver)
{
    openAddress(QStringLiteral("moxpath://category/(\\d+)"), categoryId,
        { { QStringLiteral("name"), name },
            { QStringLiteral("isOver"), isOver ? QVariant(*isOver) : QVariant(false) } });
}

void QHRoute::openReader(const BookShelfDBModel& bookShelf)
{
    openAddress(QStringLiteral("moxpath://reader/(\\d+)"), bookShelf.bookId,
        { { QStringLiteral("chapterId"), bookShelf.chapterId }, { QStringLiteral("bookName"), bookShelf.bookName } });
}

} // namespace moxsdk
