#pragma once

#include "ReaderMoxSDK/core/host/HostAdView.h"
#include "ReaderMoxSDK/core/models/BookListModel.h"

namespace moxsdk {

// One store-front module with its items and the store front's batch state.
class BookCityModel : public JsonModel<BookCityModel> {
public:
    QString moduleType;
    QString moduleDesc;
    QString name;
    QString targetPath;
    QString targetBillboardId;
    QString topLabelType;
    QList<BookListModel> items;
    qint64 selectedIdx = 0;
    qint64 id = 0;
    QString imgPath;
    QString authorCategory;
    qint64 step = 0;
    QList<BookListModel> changeArray;
    // 0.01 marks an advertisement slot that has not reported a height yet.
    double adHeight = 0.01;
    // The host's advertisement view of the slot, kept by the module.
    HostAdView adView;

    template <typename Self, typename Visitor>
    static void mapFields(Self& self, Visitor& v)
    {
        v.field(self.moduleType, "moduleType");
        v.field(self.moduleDesc, "moduleDesc");
        v.field(self.name, "name");
        v.field(self.targetPath, "targetPath");
        v.field(self.targetBillboardId, "targetBillboardId");
        v.field(self.topLabelType, "topLabelType");
        v.field(self.items, "items");
        v.field(self.selectedIdx, "selectedIdx");
        v.field(self.id, "id");
        v.field(self.imgPath, "imgPath");
        v.field(self.authorCategory, "authorCategory");
        v.field(self.step, "step");
        v.field(self.changeArray, "changeArray");
        v.field(self.adHeight, "adHeight");
    }
};

} // namespace moxsdk
