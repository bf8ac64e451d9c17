// Answers of the catalogue and reading requests.
#include "ApiRoutes.h"

namespace moxsdk {

namespace {

// The page size used when a request gives none, and also the number of books each billboard record
// carries in the rank list.
constexpr qint64 DefaultPageSize = 20;

ApiAnswer unknownBook()
{
    return ApiAnswer::error(ApiUnknownBook, QStringLiteral("书籍不存在"));
}

} // namespace

ApiAnswer ApiRoutes::bookCityPage(const ApiRequest& request, const QStringList& captures) const
{
    // The first capture is the page kind from the route pattern, and page defaults to 1.
    return ApiAnswer::ok(m_services.storeFront->page(captures.value(0), request.integer(QStringLiteral("page"), 1),
                                                     *m_services.catalogue, request.origin));
}

ApiAnswer ApiRoutes::searchPage(const ApiRequest& request, const QStringList&) const
{
    // The search page is the store front's page named "search", and it is always page 1.
    return ApiAnswer::ok(m_services.storeFront->page(QStringLiteral("search"), 1, *m_services.catalogue, request.origin));
}

ApiAnswer ApiRoutes::rankList(const ApiRequest& request, const QStringList&) const
{
    // Only billboards whose topLabelType equals the request's are listed. A missing parameter
    // reads as 0, which matches billboards of type 0.
    const qint64 topLabelType = request.integer(QStringLiteral("topLabelType"));
    QJsonArray billboards;
    for (const QJsonObject& billboard : m_services.catalogue->billboards()) {
        if (billboard.value(QStringLiteral("topLabelType")).toInteger() == topLabelType)
            billboards.append(StoreFront::billboardRecord(billboard, *m_services.catalogue, request.origin,
                                                          int(DefaultPageSize)));
    }
    return ApiAnswer::ok(billboards);
}

ApiAnswer ApiRoutes::rankBooks(const ApiRequest& request, const QStringList&) const
{
    // An unknown or missing billboardId gives an empty page rather than an error.
    const auto billboard = m_services.catalogue->billboard(request.integer(QStringLiteral("billboardId")));
    const QJsonArray books = billboard
        ? m_services.catalogue->bookRecords(m_services.catalogue->billboardBooks(*billboard), request.origin)
        : QJsonArray();
    return ApiAnswer::ok(pagedItems(books, request.integer(QStringLiteral("pageNumber"), 1),
                                    request.integer(QStringLiteral("pageSize"), DefaultPageSize)));
}

ApiAnswer ApiRoutes::categoryBooks(const ApiRequest& request, const QStringList& captures) const
{
    // The status is read under the name bookStatue. startWord and endWord default to 0, which
    // means no lower and no upper bound.
    const auto books = m_services.catalogue->filtered(captures.value(0).toLongLong(),
                                                      request.text(QStringLiteral("bookStatue")),
                                                      request.integer(QStringLiteral("startWord")),
                                                      request.integer(QStringLiteral("endWord")));
    return ApiAnswer::ok(pagedItems(m_services.catalogue->bookRecords(books, request.origin),
                                    request.integer(QStringLiteral("pageNumber"), 1),
                                    request.integer(QStringLiteral("pageSize"), DefaultPageSize)));
}

ApiAnswer ApiRoutes::bookDetail(const ApiRequest& request, const QStringList& captures) const
{
    const Book* book = m_services.catalogue->book(captures.value(0).toLongLong());
    if (!book)
        return unknownBook();
    const QJsonObject record = m_services.catalogue->bookRecord(*book, request.origin);
    auto module = [](const char* type, const QJsonObject& data) {
        return QJsonObject { { QStringLiteral("moduleType"), QLatin1String(type) }, { QStringLiteral("data"), data } };
    };
    // Advertisement slots carry no data; the host fills them.
    auto advert = [](const char* type) { return QJsonObject { { QStringLiteral("moduleType"), QLatin1String(type) } }; };

    QJsonArray modules { module("book_top", record), module("book_intro", record), advert("sdk_advert_normal") };
    // The first-chapter module is added only when firstChapterFlag is a nonzero number, nonzero
    // text, or true.
    if (request.integer(QStringLiteral("firstChapterFlag")) != 0) {
        QJsonObject withChapter = record;
        withChapter.insert(QStringLiteral("firstChapter"), m_services.chapters->firstChapter(*book));
        modules.append(module("first_chapter", withChapter));
    }
    QJsonObject withRights = record;
    withRights.insert(QStringLiteral("copyRight"),
                      QJsonObject { { QStringLiteral("description"), QStringLiteral("本书为墨读样书，仅供演示与测试。") },
                                    { QStringLiteral("copy_right"), QStringLiteral("本作品版权归作者%1所有").arg(book->author) },
                                    { QStringLiteral("publisher"), QStringLiteral("墨读样书馆") },
                                    { QStringLiteral("authorPenName"), book->author },
                                    { QStringLiteral("law"), QStringLiteral("未经许可，不得转载") } });
    modules.append(module("copy_right", withRights));
    modules.append(advert("sdk_advert_bold"));
    return ApiAnswer::ok(modules);
}

ApiAnswer ApiRoutes::endPage(const ApiRequest& request, const QStringList&) const
{
    // The book comes from the bookId parameter rather than the path, and at most 6 books of the
    // same channel are recommended.
    const Book* book = m_services.catalogue->book(request.integer(QStringLiteral("bookId")));
    if (!book)
        return unknownBook();
    return ApiAnswer::ok(
        m_services.catalogue->bookRecords(m_services.catalogue->recommendations(*book, 6), request.origin));
}

ApiAnswer ApiRoutes::chapterList(const ApiRequest& request, const QStringList& captures) const
{
    const Book* book = m_services.catalogue->book(captures.value(0).toLongLong());
    if (!book)
        return unknownBook();
    return ApiAnswer::ok(QJsonObject { { QStringLiteral("volumes"), m_services.chapters->volumes(*book) },
                                       { QStringLiteral("bookInfo"),
                                         m_services.catalogue->bookRecord(*book, request.origin) } });
}

ApiAnswer ApiRoutes::chapterContent(const ApiRequest&, const QStringList& captures) const
{
    const Book* book = m_services.catalogue->book(captures.value(0).toLongLong());
    if (!book)
        return unknownBook();
    // Both ids come from the path. chapterIndex maps the chapter id to its index in the book, or
    // gives nothing, which leads to the ApiUnknownChapter answer.
    const std::optional<int> index = ChapterCatalogue::chapterIndex(*book, captures.value(1).toLongLong());
    if (!index)
        return ApiAnswer::error(ApiUnknownChapter, QStringLiteral("章节不存在"));
    return ApiAnswer::ok(m_services.chapters->content(*book, *index));
}

ApiAnswer ApiRoutes::configuration(const ApiRequest&, const QStringList&) const
{
    return ApiAnswer::ok(m_services.configuration);
}

ApiAnswer ApiRoutes::suggestions(const ApiRequest& request, const QStringList&) const
{
    // At most 10 suggestions, not paged. A blank searchName gives an empty list.
    return ApiAnswer::ok(m_services.catalogue->bookRecords(
        m_services.catalogue->suggestions(request.text(QStringLiteral("searchName")), 10), request.origin));
}

ApiAnswer ApiRoutes::searchResults(const ApiRequest& request, const QStringList&) const
{
    const auto books = m_services.catalogue->search(request.text(QStringLiteral("searchName")));
    // Search results are paged like category lists. A blank searchName gives total 0 and no items.
    return ApiAnswer::ok(pagedItems(m_services.catalogue->bookRecords(books, request.origin),
                                    request.integer(QStringLiteral("pageNumber"), 1),
                                    request.integer(QStringLiteral("pageSize"), DefaultPageSize)));
}

} // namespace moxsdk
