#pragma once

#include "ReaderMoxSDK/core/models/BookListModel.h"
#include "ReaderMoxSDK/core/models/ReaderRecordModel.h"
#include "ReaderMoxSDK/core/models/Volume.h"

namespace moxsdk {

// The reader's per-book document: catalogue, book record, last position.
class ReaderModel : public JsonModel<ReaderModel> {
public:
    std::optional<QList<Volume>> volumes;
    std::optional<BookListModel> bookListModel;
    std::optional<ReaderRecordModel> readerRecord;

    // Archives the document as the book's "book_<id>" file and, when the book
    // is on the shelf and a reading position is known, moves its shelf row to
    // that chapter (with the count of catalogue chapters after it), marks it
    // read and stamps the read time.
    void updateReadModel() const;

    template <typename Self, typename Visitor>
    static void mapFields(Self& self, Visitor& v)
    {
        v.field(self.volumes, "volumes");
        v.field(self.bookListModel, "bookListModel");
        v.field(self.readerRecord, "readerRecord");
    }
};

} // namespace moxsdk
