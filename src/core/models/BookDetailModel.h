#pragma once

#include "ReaderMoxSDK/core/host/HostAdView.h"
#include "ReaderMoxSDK/core/models/BookListModel.h"

namespace moxsdk {

// One module of the book detail page.
class BookDetailModel : public JsonModel<BookDetailModel> {
public:
    QString moduleType;
    std::optional<BookListModel> data;
    // 0.01 marks an advertisement slot that has not reported a height yet.
    double adHeight = 0.01;
    // The host's advertisement view of the slot, kept by the module.
    HostAdView adView;

    template <typename Self, typename Visitor>
    static void mapFields(Self& self, Visitor& v)
    {
        v.field(self.moduleType, "moduleType");
        v.field(self.data, "data");
        v.field(self.adHeight, "adHeight");
    }
};

} // namespace moxsdk
