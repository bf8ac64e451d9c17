#pragma once

#include "BookListModel.h"
#include "ReaderRecordModel.h"
#include "Volume.h"

// The reader's per-book document: catalogue, book record, last position.
class ReaderModel : public JsonModel<ReaderModel> {
public:
    std::optional<QList<Volume>> volumes;
    std::optional<BookListModel> bookListModel;
    std::optional<ReaderRecordModel> readerRecord;

    template <typename Self, typename Visitor>
    static void mapFields(Self& self, Visitor& v)
    {
        v.field(self.volumes, "volumes");
        v.field(self.bookListModel, "bookListModel");
        v.field(self.readerRecord, "readerRecord");
    }
};
