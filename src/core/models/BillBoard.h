/*
 * One rank list, read from and written to JSON by mapFields, with each property under its own
 * name.
 */
#pragma once

#include "ReaderMoxSDK/core/models/BookListModel.h"

namespace moxsdk {

// One rank list.
class BillBoard : public JsonModel<BillBoard> {
public:
    qint64 id = 0;
    qint64 topLabelType = 0;
    QString billboardName;
    qint64 status = 0;
    qint64 billboardType = 0;
    qint64 orderNo = 0;
    qint64 categorySub = 0;
    // Decoded as BookListModel records; elements that are not objects are dropped, and a value
    // that is not an array keeps the list empty.
    QList<BookListModel> bookList;

    template <typename Self, typename Visitor>
    static void mapFields(Self& self, Visitor& v)
    {
        v.field(self.id, "id");
        v.field(self.topLabelType, "topLabelType");
        v.field(self.billboardName, "billboardName");
        v.field(self.status, "status");
        v.field(self.billboardType, "billboardType");
        v.field(self.orderNo, "orderNo");
        v.field(self.categorySub, "categorySub");
        v.field(self.bookList, "bookList");
    }
};

} // namespace moxsdk
