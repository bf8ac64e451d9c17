/*
 * Tests the local content server over HTTP through the fixture's ServiceCall builders. Every path
 * template the client uses is answered with code 0 and data of the expected shape. A bad, missing
 * or stale sign, a wrong partner or a missing query field is refused with a non-zero code, a
 * message and null data. Unknown paths, wrong methods, unknown records and malformed bodies give
 * error codes, login maps each device flag to one user, and extreme numbers yield empty pages.
 * Table cases run under SCOPED_TRACE so a failure names its case.
 */
#include "ContentServerFixture.h"

#include <QDateTime>

#include <functional>

namespace moxsdk {

namespace {

using Check = std::function<void(const QJsonValue& data)>;

// One request with a check on the data field of its answer.
struct TemplateCase {
    const char* name;
    ServiceCall call;
    Check check;
};

// A missing items field reads as an empty array.
QJsonArray items(const QJsonValue& data)
{
    return data.toObject().value(QStringLiteral("items")).toArray();
}

// The Chinese search and category literals are UTF-8 and are converted explicitly before being
// compared or sent.
QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

class ContentServerApiTest : public ContentServerFixture { };

// Every path template the kit's client sends, correctly signed, is answered
// with code 0 and data of the shape its screens read.
TEST_F(ContentServerApiTest, AcceptsSignedRequestOfEveryPathTemplate)
{
    // Sent by the shelf-add case, whose check reads book 1001 back from the answer.
    const QJsonObject shelfBody { { "userId", 7 }, { "categoryId", 0 }, { "bookAuthorId", 0 },
                                  { "book", QJsonObject { { "bookId", 1001 } } },
                                  { "bookmarkChapter", QJsonObject { { "bookId", 1001 }, { "chapterId", 100100003 } } },
                                  { "progress", 40 } };
    // Sent by the login case, which expects a user id of at least 1.
    const QJsonObject loginBody { { "deviceFlag", "0123456789ABCDEF0123456789ABCDEF" }, { "platform", "3" },
                                  { "channel", "mox-demo" }, { "merchant", "mox-demo" }, { "app", "6" },
                                  { "subApp", "0" } };
    const QList<TemplateCase> cases {
        { "login", postJson("/union/{partnerId}/user/login/{timestamp}", loginBody),
          [](const QJsonValue& data) { EXPECT_GE(data.toObject().value("userId").toInteger(), 1); } },
        { "book city choice", get("/lisToRead/sdk/{partnerId}/page/choice/{timestamp}", { { "userId", "0" }, { "page", "1" } }),
          [](const QJsonValue& data) { EXPECT_GT(data.toArray().size(), 5); } },
        { "book city boy", get("/lisToRead/sdk/{partnerId}/page/boy/{timestamp}", { { "userId", "0" }, { "page", "1" } }),
          [](const QJsonValue& data) { EXPECT_FALSE(data.toArray().isEmpty()); } },
        { "book city girl", get("/lisToRead/sdk/{partnerId}/page/girl/{timestamp}", { { "userId", "0" }, { "page", "1" } }),
          [](const QJsonValue& data) { EXPECT_FALSE(data.toArray().isEmpty()); } },
        { "book city class", get("/lisToRead/sdk/{partnerId}/page/class/{timestamp}", { { "userId", "0" }, { "page", "1" } }),
          [](const QJsonValue& data) {
              // The class page begins with a sub_category module.
              EXPECT_EQ(data.toArray().first().toObject().value("moduleType").toString(), "sub_category");
          } },
        { "book city home", get("/lisToRead/sdk/{partnerId}/page/home/{timestamp}", { { "userId", "0" }, { "page", "1" } }),
          [](const QJsonValue& data) { EXPECT_FALSE(data.toArray().isEmpty()); } },
        { "rank list", get("/lisToRead/sdk/{partnerId}/billblard/billboardList/{timestamp}", { { "topLabelType", "2" } }),
          [](const QJsonValue& data) {
              ASSERT_FALSE(data.toArray().isEmpty());
              const QJsonObject first = data.toArray().first().toObject();
              // Asking for topLabelType 2 returns boards of that label, each with a name and
              // books.
              EXPECT_EQ(first.value("topLabelType").toInt(), 2);
              EXPECT_FALSE(first.value("billboardName").toString().isEmpty());
              EXPECT_FALSE(first.value("bookList").toArray().isEmpty());
          } },
        { "rank works", get("/lisToRead/sdk/{partnerId}/billblard/bookList/{timestamp}",
                            { { "billboardId", "11" }, { "pageSize", "20" }, { "pageNumber", "2" } }),
          [](const QJsonValue& data) { EXPECT_EQ(items(data).size(), 4); } },
        { "category works", get("/lisToRead/sdk/{partnerId}/subCategory/11/bookList/{timestamp}",
                                { { "subCategoryId", "11" }, { "bookStatue", "" }, { "startWord", "0" },
                                  { "endWord", "100000" }, { "pageSize", "20" }, { "pageNumber", "1" } }),
          [](const QJsonValue& data) {
              ASSERT_FALSE(items(data).isEmpty());
              // Every book in subcategory 11 reports the same category name.
              for (const QJsonValue& book : items(data))
                  EXPECT_EQ(book.toObject().value("categoryName").toString(), text("东方玄幻"));
          } },
        { "book detail", get("/lisToRead/sdk/{partnerId}/book/1001/home/{timestamp}",
                             { { "bookId", "1001" }, { "userId", "0" }, { "firstChapterFlag", "1" } }),
          [](const QJsonValue& data) {
              // Collects the module types of the book home page so that all four required modules
              // can be checked, with the list printed on failure.
              QStringList types;
              for (const QJsonValue& module : data.toArray())
                  types.append(module.toObject().value("moduleType").toString());
              EXPECT_TRUE(types.contains("book_top") && types.contains("book_intro") && types.contains("first_chapter")
                          && types.contains("copy_right"))
                  << types.join(',').toStdString();
              // The first module's data carries the requested book's id.
              EXPECT_EQ(data.toArray().first().toObject().value("data").toObject().value("id").toInt(), 1001);
              const QJsonObject firstChapter = data.toArray().at(types.indexOf("first_chapter")).toObject()
                                                   .value("data").toObject().value("firstChapter").toObject();
              // The first chapter module links to its next chapter.
              EXPECT_EQ(firstChapter.value("nextChapterId").toInteger(), 100100002);
              // The chapter body does not start with its own title.
              EXPECT_FALSE(firstChapter.value("content").toString().startsWith(firstChapter.value("chapterName").toString()));
          } },
        { "end page", get("/lisToRead/sdk/{partnerId}/book/endPageRecommend/{timestamp}", { { "bookId", "2001" }, { "userId", "0" } }),
          [](const QJsonValue& data) { EXPECT_EQ(data.toArray().size(), 6); } },
        { "chapter list", get("/lisToRead/sdk/{partnerId}/chapter/1002/list/{timestamp}", { { "bookId", "1002" } }),
          [](const QJsonValue& data) {
              EXPECT_FALSE(data.toObject().value("volumes").toArray().isEmpty());
              EXPECT_EQ(data.toObject().value("bookInfo").toObject().value("id").toInt(), 1002);
          } },
        { "chapter content", get("/lisToRead/sdk/{partnerId}/chapter/1002/100200001/content/{timestamp}"),
          [](const QJsonValue& data) { EXPECT_GT(data.toObject().value("chapterContent").toString().size(), 500); } },
        { "configuration", get("/lisToRead/sdk/{partnerId}/config/{timestamp}"),
          [](const QJsonValue& data) {
              const QJsonObject read = data.toObject().value("read").toObject();
              EXPECT_TRUE(read.contains("period") && read.contains("initialDelay") && read.contains("readIntervalNum"));
          } },
        { "search page", get("/lisToRead/sdk/{partnerId}/page/search/{timestamp}", { { "userId", "0" } }),
          [](const QJsonValue& data) {
              ASSERT_EQ(data.toArray().size(), 3);
              EXPECT_EQ(data.toArray().first().toObject().value("moduleType").toString(), "guess_like");
          } },
        { "suggestions", get("/lisToRead/sdk/{partnerId}/book/associative/{timestamp}", { { "searchName", text("长夜") } }),
          [](const QJsonValue& data) {
              ASSERT_EQ(data.toArray().size(), 1);
              EXPECT_EQ(data.toArray().first().toObject().value("id").toInt(), 1003);
          } },
        { "search results", get("/lisToRead/sdk/{partnerId}/book/search/{timestamp}",
                                { { "searchName", text("悬疑") }, { "pageNumber", "1" }, { "pageSize", "20" } }),
          [](const QJsonValue& data) {
              EXPECT_EQ(data.toObject().value("total").toInt(), 3);
              EXPECT_FALSE(data.toObject().value("hasMore").toBool());
          } },
        { "shelf list", get("/union/{partnerId}/collect/book/list/{timestamp}",
                            { { "userId", "7" }, { "categoryId", "0" }, { "offset", "0" }, { "count", "20" } }),
          [](const QJsonValue& data) { EXPECT_TRUE(data.toObject().value("items").isArray()); } },
        { "shelf add", postJson("/union/{partnerId}/collect/book/{timestamp}", shelfBody),
          [](const QJsonValue& data) { EXPECT_EQ(data.toObject().value("book").toObject().value("id").toInt(), 1001); } },
        { "shelf remove", postForm("/union/{partnerId}/collect/book/remove/{timestamp}",
                                   { { "userId", "7" }, { "categoryId", "0" }, { "bookIds", "1001,1002" } }),
          [](const QJsonValue& data) { EXPECT_EQ(data, QJsonValue(true)); } },
    };
    // An ASSERT inside the loop ends the whole test at the first unfinished reply or non-zero
    // code. A missing code reads as -1 and so fails.
    for (const TemplateCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const SyncHttpReply reply = testCase.call.send(service());
        ASSERT_TRUE(reply.finished);
        EXPECT_EQ(reply.status, 200);
        const QJsonObject answer = reply.json().object();
        ASSERT_EQ(answer.value("code").toInt(-1), 0) << answer.value("msg").toString().toStdString();
        EXPECT_TRUE(answer.contains("msg"));
        testCase.check(answer.value("data"));
    }
}

// Refusals carry a non-zero code, a message and null data.
TEST_F(ContentServerApiTest, RefusesBadMissingOrStaleSigns)
{
    // The accepted baseline that every refusal case changes in exactly one respect.
    const ServiceCall good = get("/lisToRead/sdk/{partnerId}/config/{timestamp}");
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Copies the good call and applies one change, so any refusal comes from that change alone.
    auto variant = [&](const std::function<void(ServiceCall&)>& change) {
        ServiceCall call = good;
        change(call);
        return call;
    };
    const QList<QPair<const char*, ServiceCall>> cases {
        { "bad sign", variant([](ServiceCall& c) { c.signOverride = QString(32, QLatin1Char('A')); }) },
        { "lower-case sign", variant([&](ServiceCall& c) {
              // The timestamp is fixed so the sign is computed over the same filled path that is
              // sent. Lower-casing that otherwise correct sign is then refused, so the server does
              // not fold case when comparing.
              c.timestamp = now;
              c.signOverride = ServiceCall::sign(c.filledPath(), c.appid, c.secret).toLower();
          }) },
        { "missing sign", variant([](ServiceCall& c) { c.withSign = false; }) },
        { "wrong secret", variant([](ServiceCall& c) { c.secret = QStringLiteral("guess"); }) },
        { "unknown partner", variant([](ServiceCall& c) { c.appid = QStringLiteral("nobody"); }) },
        { "stale timestamp", variant([&](ServiceCall& c) { c.timestamp = now - 11 * 60; }) },
        { "future timestamp", variant([&](ServiceCall& c) { c.timestamp = now + 11 * 60; }) },
        { "no sdk_version", variant([](ServiceCall& c) { c.withSdkVersion = false; }) },
        { "no platform", variant([](ServiceCall& c) { c.withPlatform = false; }) },
    };
    for (const auto& [name, call] : cases) {
        SCOPED_TRACE(name);
        const QJsonObject answer = call.answer(service());
        // A missing code reads as 0, which fails this check.
        EXPECT_NE(answer.value("code").toInt(0), 0);
        EXPECT_FALSE(answer.value("msg").toString().isEmpty());
        EXPECT_TRUE(answer.value("data").isNull());
    }
    // The unchanged call is still accepted, so the refusals above are not caused by the service
    // itself.
    EXPECT_EQ(good.answer(service()).value("code").toInt(-1), 0);
}

TEST_F(ContentServerApiTest, SignCoversPathOnlySoAnotherPathIsRefused)
{
    ServiceCall call = get("/lisToRead/sdk/{partnerId}/chapter/1001/list/{timestamp}", { { "bookId", "1001" } });
    // The sign is computed over the same path with 1002 in place of 1001 and sent on the 1001
    // path, with the bookId query unchanged. The server answers 1003, so the sign is tied to the
    // path.
    call.timestamp = QDateTime::currentSecsSinceEpoch();
    call.signOverride = ServiceCall::sign(call.filledPath().replace("1001", "1002"), call.appid, call.secret);
    EXPECT_EQ(call.answer(service()).value("code").toInt(), 1003);
}

TEST_F(ContentServerApiTest, UnknownPathsMethodsAndRecordsAreErrorsNotCrashes)
{
    // A GET on the shelf-add path.
    ServiceCall wrongMethod = get("/union/{partnerId}/collect/book/{timestamp}");
    ServiceCall missingBook = get("/lisToRead/sdk/{partnerId}/chapter/999/list/{timestamp}");
    // The chapter id that the content case reads under book 1002, asked for under book 1001.
    ServiceCall foreignChapter = get("/lisToRead/sdk/{partnerId}/chapter/1001/100200001/content/{timestamp}");
    ServiceCall unknownPath = get("/lisToRead/sdk/{partnerId}/nothing/here/{timestamp}");
    // An empty JSON body on the shelf-add path.
    ServiceCall badJson = postJson("/union/{partnerId}/collect/book/{timestamp}", {});
    for (const ServiceCall* call : { &wrongMethod, &missingBook, &foreignChapter, &unknownPath, &badJson }) {
        SCOPED_TRACE(call->pathTemplate.toStdString());
        const QJsonObject answer = call->answer(service());
        EXPECT_NE(answer.value("code").toInt(0), 0);
        EXPECT_TRUE(answer.value("data").isNull());
    }
    // A body that is not JSON at all still gets a JSON answer, with code 400.
    const SyncHttpReply notJson = SyncHttp::post(badJson.url(service().baseUrl()), "{not json", "application/json");
    EXPECT_EQ(notJson.json().object().value("code").toInt(), 400);
}

TEST_F(ContentServerApiTest, LoginGivesEachDeviceOneStableUser)
{
    // Logs in with only a device flag and returns the data object of the answer.
    auto login = [&](const char* flag) {
        return postJson("/union/{partnerId}/user/login/{timestamp}", { { "deviceFlag", flag } })
            .answer(service())
            .value("data")
            .toObject();
    };
    // A new flag gives newUserFlag 1; the same flag again gives the same user with flag 0, and
    // another flag gives a different user.
    const QJsonObject first = login("DEVICE-A");
    EXPECT_EQ(first.value("newUserFlag").toInt(), 1);
    const QJsonObject again = login("DEVICE-A");
    EXPECT_EQ(again.value("userId"), first.value("userId"));
    EXPECT_EQ(again.value("newUserFlag").toInt(), 0);
    EXPECT_NE(login("DEVICE-B").value("userId"), first.value("userId"));
}

TEST_F(ContentServerApiTest, OutlandishNumbersGiveEmptyPagesNotCrashes)
{
    // The int64 maximum, negative sizes and a non-numeric userId, on paging endpoints.
    const QList<ServiceCall> calls {
        get("/lisToRead/sdk/{partnerId}/book/search/{timestamp}",
            { { "searchName", "a" }, { "pageNumber", "9223372036854775807" }, { "pageSize", "-5" } }),
        get("/lisToRead/sdk/{partnerId}/subCategory/0/bookList/{timestamp}",
            { { "startWord", "9223372036854775807" }, { "endWord", "-1" }, { "pageNumber", "-3" } }),
        get("/lisToRead/sdk/{partnerId}/page/choice/{timestamp}", { { "page", "9223372036854775807" } }),
        get("/union/{partnerId}/collect/book/list/{timestamp}", { { "userId", "x" }, { "offset", "9223372036854775807" } }),
    };
    for (const ServiceCall& call : calls) {
        SCOPED_TRACE(call.pathTemplate.toStdString());
        const QJsonObject answer = call.answer(service());
        EXPECT_EQ(answer.value("code").toInt(-1), 0);
        const QJsonValue data = answer.value("data");
        // Array data must be empty; object data must have an empty items array.
        EXPECT_TRUE(data.isArray() ? data.toArray().isEmpty() : data.toObject().value("items").toArray().isEmpty());
    }
}

} // namespace moxsdk
