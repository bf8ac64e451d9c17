#pragma once

#include "ReaderMoxSDK/core/models/JsonMapper.h"

namespace moxsdk {

// Where a book sits in the service's pages; its page and module names take
// precedence in the book analytics events.
class Source : public JsonModel<Source> {
public:
    QString sourceType;
    QString sourceModelId;
    QString sourceModelName;
    QString sourcePageName;
    QString orderNo;

    template <typename Self, typename Visitor>
    static void mapFields(Self& self, Visitor& v)
    {
        v.field(self.sourceType, "sourceType");
        v.field(self.sourceModelId, "sourceModelId");
        v.field(self.sourceModelName, "sourceModelName");
        v.field(self.sourcePageName, "sourcePageName");
        v.field(self.orderNo, "orderNo");
    }
};

} // namespace moxsdk
