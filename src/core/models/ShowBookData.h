#pragma once

#include "ReaderMoxSDK/core/models/JsonMapper.h"

namespace moxsdk {

// A book's heat figure: the number, the figure as shown and its unit.
class ShowBookData : public JsonModel<ShowBookData> {
public:
    qint64 dataNum = 0;
    QString simpleDataNum;
    QString showUnit;

    template <typename Self, typename Visitor>
    static void mapFields(Self& self, Visitor& v)
    {
        v.field(self.dataNum, "dataNum");
        v.field(self.simpleDataNum, "simpleDataNum");
        v.field(self.showUnit, "showUnit");
    }
};

} // namespace moxsdk
