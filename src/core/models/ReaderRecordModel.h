#pragma once

#include "ReaderMoxSDK/core/models/BookListModel.h"
#include "ReaderMoxSDK/core/models/ChapterList.h"

namespace moxsdk {

// A reading position: percent of the chapter's pages, the page index within
// the chapter, the book and the chapter.
class ReaderRecordModel : public JsonModel<ReaderRecordModel> {
public:
    qint64 progress = 0;
    qint64 pageNum = 0;
    std::optional<BookListModel> bookListModel;
    std::optional<ChapterList> chapterListModel;

    template <typename Self, typename Visitor>
    static void mapFields(Self& self, Visitor& v)
    {
        v.field(self.progress, "progress");
        v.field(self.pageNum, "pageNum");
        v.field(self.bookListModel, "bookListModel");
        v.field(self.chapterListModel, "chapterListModel");
    }
};

} // namespace moxsdk
