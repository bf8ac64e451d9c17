/*
 * Reads one server-shelf entry from JSON and writes it back through mapFields. The nested book and
 * chapter records decode as their own models, and each stays none when its key is missing or its
 * value is not an object.
 */
#pragma once

#include "ReaderMoxSDK/core/models/BookListModel.h"
#include "ReaderMoxSDK/core/models/BookmarkChapter.h"
#include "ReaderMoxSDK/core/models/LastUpdateChapter.h"

namespace moxsdk {

// One entry of the user's server shelf.
class BookShelfModel : public JsonModel<BookShelfModel> {
public:
    qint64 userId = 0;
    qint64 categoryId = 0;
    qint64 progress = 0;
    QString moduleType;
    std::optional<BookListModel> book;
    std::optional<LastUpdateChapter> lastUpdateChapter;
    std::optional<BookmarkChapter> bookmarkChapter;
    qint64 unReadChapterCount = 0;

    // Needed by JsonModel::fromJson, which default-constructs the model before filling it.
    BookShelfModel() = default;
    // An entry for a book the server shelf does not hold yet.
    explicit BookShelfModel(const BookListModel& booklist)
        : book(booklist)
    {
    }

    template <typename Self, typename Visitor>
    static void mapFields(Self& self, Visitor& v)
    {
        v.field(self.userId, "userId");
        v.field(self.categoryId, "categoryId");
        v.field(self.progress, "progress");
        v.field(self.moduleType, "moduleType");
        v.field(self.book, "book");
        v.field(self.lastUpdateChapter, "lastUpdateChapter");
        v.field(self.bookmarkChapter, "bookmarkChapter");
        v.field(self.unReadChapterCount, "unReadChapterCount");
    }
};

} // namespace moxsdk
