#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace moxsdk {

class BaseViewController;
struct BookShelfDBModel;
class BookListModel;

// The capture groups of a route pattern's first match, in order; a group
// that took no part is absent.
using RouteCaptures = QList<std::optional<QString>>;

// Routes "moxpath://" addresses to the kit's screens. A table of regular
// expressions names the screen each address creates; one handler puts the
// screen on the kit's stack. Main thread only.
class QHRoute {
public:
    // Makes a routed screen from the merged parameters and the captures.
    using ScreenFactory = std::function<BaseViewController*(const QVariantMap& params, const RouteCaptures& captures)>;
    // Receives the screen (none when no pattern matched; the handler owns it),
    // the address as given, the modal choice and the merged parameters.
    using Handler = std::function<void(BaseViewController* screen, const QString& url, std::optional<bool> modal,
        const QVariantMap& params)>;

    struct Parsed {
        std::optional<QString> pattern;
        QVariantMap query;
        std::optional<RouteCaptures> captures;
    };

    // A pattern registered again keeps its place and takes the new factory.
    static void registerRoute(const QString& pattern, ScreenFactory factory);
    static void setUrlRouteHandleOver(Handler handler);
    // Installs the handler that brings up the kit's stack.
    static void initUrlRouteHandler();

    static void open(const QString& url, std::optional<bool> modal = std::nullopt,
        const std::optional<QVariantMap>& params = std::nullopt);
    // The matching pattern (none when none matches), the query and the
    // captures. A capture of digits that does not fit in 64 bits matches nothing.
    static Parsed routeParsing(const QString& url);
    // name=value pairs after the first "?", as written (no percent-decoding).
    static QVariantMap getQueryDictionary(const QString& url);

    static void open(qint64 bookId);
    static void open(qint64 bookId, qint64 chapterId, const QString& bookName, std::optional<bool> isVoice);
    static void open(qint64 bookId, const QString& name, bool isReader);
    static void openReader(const BookListModel& booklist, std::optional<bool> isVoice);
    // Named apart from the chapter-list open, which an integer flag would pick.
    static void openCategory(qint64 categoryId, const QString& name, std::optional<int> isOver);
    static void openReader(const BookShelfDBModel& bookShelf);

private:
    struct Route {
        QString pattern;
        ScreenFactory factory;
    };
    static QList<Route>& urlRouteSore();
    static Handler& urlRouteHandleOver();
    static void openAddress(const QString& pattern, qint64 id, const QVariantMap& query);
};

} // namespace moxsdk
