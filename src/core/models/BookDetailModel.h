#pragma once

#include "ReaderMoxSDK/core/models/BookListModel.h"

#include <QPointer>
#include <QWidget>

namespace moxsdk {

// One module of the book detail page.
class BookDetailModel : public JsonModel<BookDetailModel> {
public:
    QString moduleType;
    std::optional<BookListModel> data;
    // 0.01 marks an advertisement slot that has not reported a height yet.
    double adHeight = 0.01;
    // The host's advertisement view of the detail page's ad cell; never in JSON.
    QPointer<QWidget> adView;

    template <typename Self, typename Visitor>
    static void mapFields(Self& self, Visitor& v)
    {
        v.field(self.moduleType, "moduleType");
        v.field(self.data, "data");
        v.field(self.adHeight, "adHeight");
    }
};

} // namespace moxsdk
