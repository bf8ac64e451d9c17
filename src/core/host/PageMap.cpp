/*
 * Builds the screen-name table once, on the first call, from a fixed array of class name, type and
 * title triples, and finds entries by any of their values.
 */
#include "ReaderMoxSDK/core/host/PageMap.h"

namespace moxsdk {

const QList<QVariantMap>& PageMap::entries()
{
    // The lambda runs only on the first call; later calls return the same function-local static
    // list, so the reference handed out stays valid for the rest of the program.
    static const QList<QVariantMap> table = [] {
        const char* const entries[][3] = {
            { "WebViewController", "webview", "web页" },
            { "BookReaderViewController", "reader", "阅读页" },
            { "BookPageEndViewController", "readerEnd", "阅读结束页" },
            { "BookSearchViewController", "search", "搜索页" },
            { "SearchSuggestionViewController", "searchSuggestion", "搜索联想" },
            { "SearchResultViewController", "searchResult", "搜索结果" },
            { "BookCategoryViewController", "bookCategory", "分类详情" },
            { "BookDetailViewController", "bookDetail", "书籍详情" },
            { "ChapterListViewController", "chapterList", "目录" },
            { "BookRankViewController", "rank", "排行榜单" },
            { "BookRankChildViewController", "rankDetail", "榜单详情" },
            { "BookCityViewController", "bookCity", "书城" },
            { "BookCityContentViewController", "bookCityContent", "书城详情" },
            { "BookShelfViewController", "bookshelf", "书架" },
            { "BookManageViewController", "bookManage", "书架编辑" },
            { "BookHistoryViewController", "history", "阅读历史" },
        };
        QList<QVariantMap> list;
        for (const auto& entry : entries) {
            // Each entry becomes a map of three keys; the texts are decoded as UTF-8 because the
            // titles are not ASCII.
            list.append({ { QStringLiteral("calssName"), QString::fromUtf8(entry[0]) },
                { QStringLiteral("type"), QString::fromUtf8(entry[1]) },
                { QStringLiteral("title"), QString::fromUtf8(entry[2]) } });
        }
        return list;
    }();
    return table;
}

std::optional<QVariantMap> PageMap::entry(const QString& className)
{
    for (const QVariantMap& entry : entries()) {
        // Every value of an entry is compared, not only the class name, so entry("reader") returns
        // the BookReaderViewController entry; the first entry in table order wins.
        for (const QVariant& value : entry) {
            if (value.toString() == className)
                return entry;
        }
    }
    return std::nullopt;
}

} // namespace moxsdk
