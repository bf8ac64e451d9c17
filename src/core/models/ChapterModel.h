#pragma once

#include "ReaderMoxSDK/core/models/JsonMapper.h"

namespace moxsdk {

// One chapter's text as the service sends it (repaired right after decoding
// by the chapter-content request).
class ChapterModel : public JsonModel<ChapterModel> {
public:
    qint64 bookId = 0;
    qint64 chapterId = 0;
    QString bookName;
    QString chapterName;
    QString isVIP;
    QString chapterContent;
    qint64 chapterIndex = 0;
    qint64 wordCount = 0;

    // Archives the chapter in the current user's folder of its book, under
    // its chapter id, replacing an older copy.
    void saveToLocal() const;

    template <typename Self, typename Visitor>
    static void mapFields(Self& self, Visitor& v)
    {
        v.field(self.bookId, "bookId");
        v.field(self.chapterId, "chapterId");
        v.field(self.bookName, "bookName");
        v.field(self.chapterName, "chapterName");
        v.field(self.isVIP, "isVIP");
        v.field(self.chapterContent, "chapterContent");
        v.field(self.chapterIndex, "chapterIndex");
        v.field(self.wordCount, "wordCount");
    }
};

} // namespace moxsdk
