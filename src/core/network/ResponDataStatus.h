#pragma once

#include "ReaderMoxSDK/core/models/JsonMapper.h"

namespace moxsdk {

// "code" and "msg" of an answer object.
class ResponDataStatus : public JsonModel<ResponDataStatus> {
public:
    qint64 code = -1;
    std::optional<QString> msg;

    template <typename Self, typename Visitor>
    static void mapFields(Self& self, Visitor& v)
    {
        v.field(self.code, "code");
        v.field(self.msg, "msg");
    }
};

} // namespace moxsdk
