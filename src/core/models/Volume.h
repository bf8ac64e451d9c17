#pragma once

#include "ReaderMoxSDK/core/models/ChapterList.h"

namespace moxsdk {

// One volume of a book's catalogue; the reading order is the volumes'
// chapter lists one after another.
class Volume : public JsonModel<Volume> {
public:
    qint64 volumeId = 0;
    qint64 bookId = 0;
    QString volumeName;
    QString bookName;
    QList<ChapterList> chapterList;

    template <typename Self, typename Visitor>
    static void mapFields(Self& self, Visitor& v)
    {
        v.field(self.volumeId, "volumeId");
        v.field(self.bookId, "bookId");
        v.field(self.volumeName, "volumeName");
        v.field(self.bookName, "bookName");
        v.field(self.chapterList, "chapterList");
    }
};

} // namespace moxsdk
