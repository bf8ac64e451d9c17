/*
 * Plain chapter fields with one mapFields template that visits each under the JSON key matching
 * its name; a model mixes this class in beside JsonModel, as LastUpdateChapter does, so these
 * fields travel with the model's own.
 */
#pragma once

#include "ReaderMoxSDK/core/models/JsonMapper.h"

namespace moxsdk {

// The fields shared by a shelf entry's newest chapter and its bookmark.
class ShelfChapterFields {
public:
    qint64 bookId = 0;
    qint64 chapterId = 0;
    qint64 chapterIndex = 0;
    qint64 volumeCode = 0;
    qint64 volumeId = 0;
    qint64 updateTimeValue = 0;
    qint64 createTimeValue = 0;
    QString isVIP;
    QString chapterName;
    QString updateDate;

    // Templated on Self so one list of keys serves both a const and a mutable object; the visitor
    // meets the keys in the order of these calls.
    template <typename Self, typename Visitor>
    static void mapFields(Self& self, Visitor& v)
    {
        v.field(self.bookId, "bookId");
        v.field(self.chapterId, "chapterId");
        v.field(self.chapterIndex, "chapterIndex");
        v.field(self.volumeCode, "volumeCode");
        v.field(self.volumeId, "volumeId");
        v.field(self.updateTimeValue, "updateTimeValue");
        v.field(self.createTimeValue, "createTimeValue");
        v.field(self.isVIP, "isVIP");
        v.field(self.chapterName, "chapterName");
        v.field(self.updateDate, "updateDate");
    }
};

} // namespace moxsdk
