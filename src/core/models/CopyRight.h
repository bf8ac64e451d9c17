#pragma once

#include "ReaderMoxSDK/core/models/JsonMapper.h"

namespace moxsdk {

// The rights notice of a book, shown by the detail page.
class CopyRight : public JsonModel<CopyRight> {
public:
    QString description;
    QString copy_right;
    QString publisher;
    QString authorPenName;
    QString law;

    template <typename Self, typename Visitor>
    static void mapFields(Self& self, Visitor& v)
    {
        v.field(self.description, "description");
        v.field(self.copy_right, "copy_right");
        v.field(self.publisher, "publisher");
        v.field(self.authorPenName, "authorPenName");
        v.field(self.law, "law");
    }
};

} // namespace moxsdk
