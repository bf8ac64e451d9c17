#pragma once

#include "ReaderMoxSDK/core/models/CopyRight.h"
#include "ReaderMoxSDK/core/models/JsonMapper.h"
#include "ReaderMoxSDK/core/models/ShowBookData.h"
#include "ReaderMoxSDK/core/models/Source.h"

namespace moxsdk {

// The universal book record; in store-front answers also a module item (a
// banner, a guidance entry, a category tile). "id" and "bookId" both fill
// bookId ("id" wins), "cover" and "coverImageUrl" both fill coverImageUrl
// ("cover" wins).
class BookListModel : public JsonModel<BookListModel> {
public:
    qint64 bookId = 0;
    qint64 wordCount = 0;
    qint64 status = 0;
    qint64 orderNo = 0;
    QString bookName;
    QString channelName;
    QString categoryName;
    QString coverImageUrl;
    QString introduction;
    QString authorPenname;
    qint64 chapterNum = 0;
    QString lastUpdateChapterDate;
    // "01" while the book is ongoing; anything else means finished.
    QString bookStatus;
    QString className;
    QString keyWord;
    // Kept as text, so a numeric value of 12000 is read as "12000".
    QString pageViewNum;
    qint64 cpPageViewNum = 0;
    // Kept as a raw JSON object; any other value leaves it empty.
    QJsonObject firstChapter;
    qint64 lastUpdateChapterTime = 0;
    // Also filled from "id", so an object with "id" sets both id and bookId; when writing, bookId
    // claims "id" first and this field is skipped, e.g. {"id": 5, "bookId": 7} reads bookId 5 and
    // id 5 and writes back only "id": 5.
    qint64 id = 0;
    QString name;
    QString imgPath;
    QString targetPath;
    qint64 targetBillboardId = 0;
    QString numberBg;
    QString contentBg;
    QString moduleType;
    QString moduleDesc;
    QString topBarStart;
    QString topBarEnd;
    qint64 topLabelType = 0;
    // Nested items of a store-front module, decoded recursively as the same type.
    QList<BookListModel> items;
    QString buttonName;
    QString buttonImgPath;
    // Stays none when the key is missing or its value is not an object, and a none is not written.
    std::optional<CopyRight> copyRight;
    std::optional<Source> source;
    qint64 chapterId = 0;
    QString authorCategory;
    QString title;
    QString target;
    std::optional<ShowBookData> showBookData;

    template <typename Self, typename Visitor>
    static void mapFields(Self& self, Visitor& v)
    {
        // The reader stops at the first key present even if its value cannot be converted, so
        // {"id": null, "bookId": 7} leaves bookId at 0.
        v.field(self.bookId, { QLatin1String("id"), QLatin1String("bookId") });
        v.field(self.wordCount, "wordCount");
        v.field(self.status, "status");
        v.field(self.orderNo, "orderNo");
        v.field(self.bookName, "bookName");
        v.field(self.channelName, "channelName");
        v.field(self.categoryName, "categoryName");
        // Written back only under "cover", never under "coverImageUrl".
        v.field(self.coverImageUrl, { QLatin1String("cover"), QLatin1String("coverImageUrl") });
        v.field(self.introduction, "introduction");
        v.field(self.authorPenname, "authorPenname");
        v.field(self.chapterNum, "chapterNum");
        v.field(self.lastUpdateChapterDate, "lastUpdateChapterDate");
        v.field(self.bookStatus, "bookStatus");
        v.field(self.className, "className");
        v.field(self.keyWord, "keyWord");
        v.field(self.pageViewNum, "pageViewNum");
        v.field(self.cpPageViewNum, "cpPageViewNum");
        v.field(self.firstChapter, "firstChapter");
        v.field(self.lastUpdateChapterTime, "lastUpdateChapterTime");
        v.field(self.id, "id");
        v.field(self.name, "name");
        v.field(self.imgPath, "imgPath");
        v.field(self.targetPath, "targetPath");
        v.field(self.targetBillboardId, "targetBillboardId");
        v.field(self.numberBg, "numberBg");
        v.field(self.contentBg, "contentBg");
        v.field(self.moduleType, "moduleType");
        v.field(self.moduleDesc, "moduleDesc");
        v.field(self.topBarStart, "topBarStart");
        v.field(self.topBarEnd, "topBarEnd");
        v.field(self.topLabelType, "topLabelType");
        v.field(self.items, "items");
        v.field(self.buttonName, "buttonName");
        v.field(self.buttonImgPath, "buttonImgPath");
        v.field(self.copyRight, "copyRight");
        v.field(self.source, "source");
        v.field(self.chapterId, "chapterId");
        v.field(self.authorCategory, "authorCategory");
        v.field(self.title, "title");
        v.field(self.target, "target");
        v.field(self.showBookData, "showBookData");
    }
};

} // namespace moxsdk
