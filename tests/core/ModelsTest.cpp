/*
 * Tests the JSON models' fromJson and toJson: alias keys, coercion of values of the wrong type,
 * which fields keep their defaults, nested records held as optionals or lists, and exact round
 * trips of 64-bit ids through JSON text. The object and array helpers parse the inline samples,
 * and each model is then checked field by field.
 */
#include "ReaderMoxSDK/core/models/BillBoard.h"
#include "ReaderMoxSDK/core/models/BookCityModel.h"
#include "ReaderMoxSDK/core/models/BookDetailModel.h"
#include "ReaderMoxSDK/core/models/BookListModel.h"
#include "ReaderMoxSDK/core/models/BookShelfModel.h"
#include "ReaderMoxSDK/core/models/ChapterModel.h"
#include "ReaderMoxSDK/core/models/ReaderModel.h"
#include "ReaderMoxSDK/core/models/ReaderRecordModel.h"
#include "ReaderMoxSDK/core/models/Volume.h"
#include "ReaderMoxSDK/core/network/ResponDataStatus.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace moxsdk {

namespace {

// On a parse error this fails the current test but still returns the object, so the test carries
// on and shows its own failures too.
QJsonObject object(const char* json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(json), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
    return document.object();
}

// Unlike object, this does no parse check, so bad JSON gives an empty array.
QJsonArray array(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).array();
}

} // namespace

TEST(Models, BookListModelFromSample)
{
    const BookListModel book = BookListModel::fromJson(object(R"({
        "id": 10001, "bookName": "星河长明", "authorPenname": "江南月", "cover": "http://127.0.0.1/c/10001.jpg",
        "wordCount": 1234567, "chapterNum": 320, "bookStatus": "01", "keyWord": "玄幻,热血",
        "pageViewNum": "12.3万", "cpPageViewNum": 123000, "lastUpdateChapterTime": 1700000000000,
        "firstChapter": {"chapterName": "第一章", "content": "正文", "nextChapterId": 2},
        "copyRight": {"description": "版权", "copy_right": "cr", "publisher": "出版社", "authorPenName": "江南月", "law": "法"},
        "source": {"sourceType": "1", "sourceModelId": "7", "sourceModelName": "热门", "sourcePageName": "精选", "orderNo": "3"},
        "showBookData": {"dataNum": 98765, "simpleDataNum": "9.8", "showUnit": "万"},
        "items": [{"bookId": 2, "bookName": "inner"}, 5, {"id": 3}]
    })"));
    // The sample has only "id", which fills both bookId and id. "cover" fills coverImageUrl.
    EXPECT_EQ(book.bookId, 10001);
    EXPECT_EQ(book.id, 10001) << "\"id\" fills both";
    EXPECT_EQ(book.bookName, QStringLiteral("星河长明"));
    EXPECT_EQ(book.coverImageUrl, QStringLiteral("http://127.0.0.1/c/10001.jpg"));
    EXPECT_EQ(book.wordCount, 1234567);
    EXPECT_EQ(book.lastUpdateChapterTime, 1700000000000LL);
    // firstChapter is kept as a raw JSON object, not as a model.
    EXPECT_EQ(book.firstChapter.value(QLatin1String("nextChapterId")).toInt(), 2);
    ASSERT_TRUE(book.copyRight.has_value());
    EXPECT_EQ(book.copyRight->copy_right, QStringLiteral("cr"));
    ASSERT_TRUE(book.source.has_value());
    EXPECT_EQ(book.source->sourcePageName, QStringLiteral("精选"));
    ASSERT_TRUE(book.showBookData.has_value());
    EXPECT_EQ(book.showBookData->dataNum, 98765);
    // Of the three elements, the number 5 is skipped, and {"id": 3} still counts as a book because
    // "id" fills bookId.
    ASSERT_EQ(book.items.size(), 2) << "non-object elements are skipped";
    EXPECT_EQ(book.items[0].bookId, 2);
    EXPECT_EQ(book.items[0].id, 0) << "\"bookId\" alone leaves id at 0";
    EXPECT_EQ(book.items[1].bookId, 3);
}

TEST(Models, AliasKeys)
{
    // With both aliases present, the first key of each pair wins: id over bookId, and cover over
    // coverImageUrl.
    const BookListModel both = BookListModel::fromJson(object(
        R"({"id": 5, "bookId": 6, "cover": "c", "coverImageUrl": "u"})"));
    EXPECT_EQ(both.bookId, 5);
    EXPECT_EQ(both.id, 5);
    EXPECT_EQ(both.coverImageUrl, QStringLiteral("c"));
    // The second key of a pair is read only when the first is absent.
    const BookListModel second = BookListModel::fromJson(object(R"({"bookId": 6, "coverImageUrl": "u"})"));
    EXPECT_EQ(second.bookId, 6);
    EXPECT_EQ(second.coverImageUrl, QStringLiteral("u"));
}

TEST(Models, HostileValuesKeepDefaults)
{
    // Every field gets a value of an unexpected type. The checks below show which ones coerce and
    // which keep their default.
    const BookListModel book = BookListModel::fromJson(object(R"({
        "id": "77", "wordCount": "not a number", "status": null, "orderNo": [1], "bookName": 42,
        "channelName": {"x": 1}, "chapterNum": 3.9, "bookStatus": true, "cpPageViewNum": 1e30,
        "firstChapter": "text", "items": {"id": 1}, "copyRight": "none", "source": null, "showBookData": [],
        "lastUpdateChapterTime": 9223372036854775807, "targetBillboardId": 12345678901234567890,
        "topLabelType": "-12", "chapterId": " 8 ", "title": 1.5
    })"));
    // Numeric text converts, including " 8 " with its spaces and the negative "-12".
    EXPECT_EQ(book.bookId, 77) << "numeric text becomes the number";
    // Non-numeric text, null and arrays leave integer fields at 0.
    EXPECT_EQ(book.wordCount, 0);
    EXPECT_EQ(book.status, 0);
    EXPECT_EQ(book.orderNo, 0);
    // String fields take numbers as decimal text (42 and 1.5), while objects and booleans leave
    // them empty.
    EXPECT_EQ(book.bookName, QStringLiteral("42")) << "a number becomes its decimal text";
    EXPECT_EQ(book.channelName, QString());
    EXPECT_EQ(book.chapterNum, 3) << "cut toward zero";
    EXPECT_EQ(book.bookStatus, QString());
    // A double converts only if it falls inside the 64-bit range, and 1e30 does not.
    EXPECT_EQ(book.cpPageViewNum, 0) << "out of the 64-bit range";
    // Records and lists that meet the wrong JSON type come out empty or absent, and decoding still
    // succeeds.
    EXPECT_TRUE(book.firstChapter.isEmpty());
    EXPECT_TRUE(book.items.isEmpty());
    EXPECT_FALSE(book.copyRight.has_value());
    EXPECT_FALSE(book.source.has_value());
    EXPECT_FALSE(book.showBookData.has_value());
    EXPECT_EQ(book.lastUpdateChapterTime, std::numeric_limits<qint64>::max()) << "64-bit integers are exact";
    EXPECT_EQ(book.targetBillboardId, 0) << "beyond 64 bits keeps the default";
    EXPECT_EQ(book.topLabelType, -12);
    EXPECT_EQ(book.chapterId, 8);
    EXPECT_EQ(book.title, QStringLiteral("1.5"));

    // An empty object gives a model in which every field checked here has its default.
    const BookListModel empty = BookListModel::fromJson(QJsonObject());
    EXPECT_EQ(empty.bookId, 0);
    EXPECT_EQ(empty.bookName, QString());
    EXPECT_TRUE(empty.items.isEmpty());
}

TEST(Models, HugeIdsSurviveDecodeAndSerialize)
{
    // 9007199254740993 is 2^53 + 1, the first integer that a double cannot hold exactly.
    const BookListModel book = BookListModel::fromJson(object(R"({"id": 9007199254740993, "chapterId": -9007199254740993})"));
    EXPECT_EQ(book.bookId, 9007199254740993LL) << "above 2^53, not representable as a double";
    EXPECT_EQ(book.chapterId, -9007199254740993LL);
    // The compact text must carry the exact digits, and reading it back must give the same values,
    // so both directions keep full 64-bit precision.
    const QByteArray text = QJsonDocument(book.toJson()).toJson(QJsonDocument::Compact);
    EXPECT_TRUE(text.contains("\"id\":9007199254740993")) << text.constData();
    const BookListModel back = BookListModel::fromJson(QJsonDocument::fromJson(text).object());
    EXPECT_EQ(back.bookId, 9007199254740993LL);
    EXPECT_EQ(back.chapterId, -9007199254740993LL);
}

TEST(Models, StoreFrontModels)
{
    // The string "junk" in the array is skipped, so two modules come back.
    const QList<BookCityModel> modules = BookCityModel::listFromJson(array(R"([
        {"moduleType": "banner", "name": "推荐", "targetBillboardId": 12, "topLabelType": "1", "id": 4,
         "items": [{"id": 1, "imgPath": "a.png"}, {"bookId": 2}]},
        "junk",
        {"moduleType": "rank", "adHeight": 50}
    ])"));
    ASSERT_EQ(modules.size(), 2);
    // BookCityModel holds these ids as text, so the number 12 becomes "12", unlike BookListModel's
    // integer fields.
    EXPECT_EQ(modules[0].targetBillboardId, QStringLiteral("12")) << "text in this model";
    EXPECT_EQ(modules[0].topLabelType, QStringLiteral("1"));
    EXPECT_EQ(modules[0].items.size(), 2);
    // adHeight is 0.01 when absent and adView starts null. The second module's 50 overrides the
    // default.
    EXPECT_DOUBLE_EQ(modules[0].adHeight, 0.01);
    EXPECT_TRUE(modules[0].adView.isNull());
    EXPECT_DOUBLE_EQ(modules[1].adHeight, 50);
    // A value that is not an array gives an empty list.
    EXPECT_TRUE(BookCityModel::listFromJson(QJsonValue(3)).isEmpty());

    const QList<BookDetailModel> detail = BookDetailModel::listFromJson(array(R"([
        {"moduleType": "bookInfo", "data": {"id": 42, "bookName": "书"}}, {"moduleType": "ad"}])"));
    ASSERT_EQ(detail.size(), 2);
    ASSERT_TRUE(detail[0].data.has_value());
    EXPECT_EQ(detail[0].data->bookId, 42);
    EXPECT_FALSE(detail[1].data.has_value());
    // A default-constructed detail module has the same 0.01 ad height.
    EXPECT_DOUBLE_EQ(BookDetailModel().adHeight, 0.01);

    const BillBoard board = BillBoard::fromJson(object(R"({"id": 3, "topLabelType": 1, "billboardName": "热榜",
        "status": 1, "billboardType": 2, "orderNo": 1, "categorySub": 9, "bookList": [{"id": 7}]})"));
    EXPECT_EQ(board.billboardName, QStringLiteral("热榜"));
    EXPECT_EQ(board.categorySub, 9);
    ASSERT_EQ(board.bookList.size(), 1);
    EXPECT_EQ(board.bookList[0].bookId, 7);
}

TEST(Models, ShelfModels)
{
    // The three nested records come back as optionals, each filled from its own object.
    const BookShelfModel entry = BookShelfModel::fromJson(object(R"({
        "userId": 88, "categoryId": 0, "progress": 45, "unReadChapterCount": 2,
        "book": {"bookId": 10001, "bookName": "星河长明"},
        "lastUpdateChapter": {"bookId": 10001, "chapterId": 320, "isVIP": 1, "chapterName": "终章", "updateTimeValue": 1700000000000},
        "bookmarkChapter": {"bookId": 10001, "chapterId": 12, "chapterIndex": 11}
    })"));
    EXPECT_EQ(entry.userId, 88);
    ASSERT_TRUE(entry.book.has_value());
    EXPECT_EQ(entry.book->bookId, 10001);
    ASSERT_TRUE(entry.lastUpdateChapter.has_value());
    EXPECT_EQ(entry.lastUpdateChapter->isVIP, QStringLiteral("1")) << "number into text";
    EXPECT_EQ(entry.lastUpdateChapter->updateTimeValue, 1700000000000LL);
    ASSERT_TRUE(entry.bookmarkChapter.has_value());
    EXPECT_EQ(entry.bookmarkChapter->chapterIndex, 11);

    // With no book key, the book record stays absent.
    EXPECT_FALSE(BookShelfModel::fromJson(object(R"({"userId": 1})")).book.has_value());

    BookListModel book;
    book.bookId = 5;
    // Building a shelf entry from a BookListModel wraps it as the book, with userId at 0 and no
    // bookmark.
    const BookShelfModel row(book);
    ASSERT_TRUE(row.book.has_value());
    EXPECT_EQ(row.book->bookId, 5);
    EXPECT_EQ(row.userId, 0);
    EXPECT_FALSE(row.bookmarkChapter.has_value());
}

TEST(Models, CatalogueAndChapter)
{
    // chapterList is a list of chapter records, and a null chapterList gives an empty list.
    const QList<Volume> volumes = Volume::listFromJson(array(R"([
        {"volumeId": 1, "bookId": 10001, "volumeName": "第一卷", "chapterList": [
            {"bookId": 10001, "chapterId": 1, "chapterName": "第一章", "chapterIndex": 0, "isVIP": "0"},
            {"bookId": 10001, "chapterId": 2, "chapterName": "第二章", "chapterIndex": 1, "isVIP": 0}]},
        {"volumeId": 2, "chapterList": null}
    ])"));
    ASSERT_EQ(volumes.size(), 2);
    ASSERT_EQ(volumes[0].chapterList.size(), 2);
    EXPECT_EQ(volumes[0].chapterList[1].chapterName, QStringLiteral("第二章"));
    // isVIP is a text field here, so the number 0 and the string "0" both read as "0".
    EXPECT_EQ(volumes[0].chapterList[1].isVIP, QStringLiteral("0"));
    EXPECT_TRUE(volumes[1].chapterList.isEmpty());

    const ChapterModel chapter = ChapterModel::fromJson(object(R"({"bookId": 10001, "chapterId": 2, "bookName": "书",
        "chapterName": "第二章", "isVIP": "0", "chapterContent": "正文", "chapterIndex": 1, "wordCount": 2})"));
    EXPECT_EQ(chapter.chapterContent, QStringLiteral("正文"));
    EXPECT_EQ(chapter.wordCount, 2);

    // With no code key, code defaults to -1, not 0.
    const ResponDataStatus status = ResponDataStatus::fromJson(object(R"({"msg": "x"})"));
    EXPECT_EQ(status.code, -1);
    EXPECT_EQ(status.msg, QStringLiteral("x"));
    // A null msg leaves msg absent.
    EXPECT_FALSE(ResponDataStatus::fromJson(object(R"({"code": 0, "msg": null})")).msg.has_value());
}

TEST(Models, SerializeUsesFirstKeyAndLeavesAbsentRecordsOut)
{
    // bookId and id are given different values to show which one toJson writes under "id".
    BookListModel book;
    book.bookId = 10001;
    book.id = 3;
    book.coverImageUrl = QStringLiteral("c.jpg");
    book.items.append(BookListModel());
    const QJsonObject json = book.toJson();
    // Only the first key of each alias pair is written. The id field's own 3 is lost, because "id"
    // carries bookId.
    EXPECT_EQ(json.value(QLatin1String("id")).toInteger(), 10001) << "the book id is kept under \"id\"";
    EXPECT_FALSE(json.contains(QLatin1String("bookId")));
    EXPECT_EQ(json.value(QLatin1String("cover")).toString(), QStringLiteral("c.jpg"));
    EXPECT_FALSE(json.contains(QLatin1String("coverImageUrl")));
    // An absent optional record is left out of the output, not written as null.
    EXPECT_FALSE(json.contains(QLatin1String("copyRight")));
    EXPECT_EQ(json.value(QLatin1String("items")).toArray().size(), 1);

    ReaderModel reader;
    reader.bookListModel = book;
    reader.volumes = QList<Volume> { Volume() };
    // Of the optional fields, the set ones (bookListModel, volumes) are written and the unset
    // readerRecord is not.
    const QJsonObject readerJson = reader.toJson();
    EXPECT_FALSE(readerJson.contains(QLatin1String("readerRecord")));
    EXPECT_TRUE(readerJson.contains(QLatin1String("volumes")));

    // Reading back finds bookId under "id" and the cover under "cover", the keys that toJson
    // wrote.
    const ReaderModel back = ReaderModel::fromJson(readerJson);
    ASSERT_TRUE(back.bookListModel.has_value());
    EXPECT_EQ(back.bookListModel->bookId, 10001) << "an archived book record keeps its book id";
    EXPECT_EQ(back.bookListModel->coverImageUrl, QStringLiteral("c.jpg"));
    ASSERT_TRUE(back.volumes.has_value());
    EXPECT_EQ(back.volumes->size(), 1);
    EXPECT_FALSE(back.readerRecord.has_value());
    // A default ReaderModel has no volumes at all, not an empty list.
    EXPECT_FALSE(ReaderModel().volumes.has_value());

    BookCityModel module;
    module.adHeight = 80;
    // adView is never written, even when other fields are set.
    EXPECT_FALSE(module.toJson().contains(QLatin1String("adView")));
}

TEST(Models, ReaderRecordRoundTrip)
{
    // A record whose chapter id is above 2^53 goes through indented JSON text and back. Each field
    // that was set must survive, and the unset book record must stay absent.
    ReaderRecordModel record;
    record.progress = 45;
    record.pageNum = 3;
    ChapterList chapter;
    chapter.chapterId = 9007199254740993LL;
    chapter.chapterName = QStringLiteral("第三章");
    record.chapterListModel = chapter;
    const QByteArray text = QJsonDocument(record.toJson()).toJson();
    const ReaderRecordModel back = ReaderRecordModel::fromJson(QJsonDocument::fromJson(text).object());
    EXPECT_EQ(back.progress, 45);
    EXPECT_EQ(back.pageNum, 3);
    ASSERT_TRUE(back.chapterListModel.has_value());
    EXPECT_EQ(back.chapterListModel->chapterId, 9007199254740993LL);
    EXPECT_EQ(back.chapterListModel->chapterName, QStringLiteral("第三章"));
    EXPECT_FALSE(back.bookListModel.has_value());
}

} // namespace moxsdk
