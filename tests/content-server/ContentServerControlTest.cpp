/*
 * Exercises the content service's test controls and stateful endpoints: faults set with setFault
 * on a path prefix, optionally limited to given parameter values or substituting values through
 * "answerAs"; the event collector; the request log; per-user shelves; and refusal of a second
 * instance on a busy port. Requests are built as ServiceCall values: send returns the raw reply
 * with status, content type and body, while answer returns the parsed JSON object. A fault stays
 * on the service until it is replaced, cleared or reset, so within a test the order of setFault
 * calls and requests decides each result. Fault paths spell the partner as "mox-demo", which is
 * what the {partnerId} template becomes in logged paths.
 */
#include "ContentServerFixture.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QProcess>
#include <QUrl>

#include <functional>

namespace moxsdk {

class ContentServerControlTest : public ContentServerFixture {
protected:
    // Asks billboard 11 for its first page of 20 books. It returns the call unsent, so a test can
    // set faults before sending it.
    static ServiceCall rankBooks()
    {
        return get("/lisToRead/sdk/{partnerId}/billblard/bookList/{timestamp}",
                   { { "billboardId", "11" }, { "pageSize", "20" }, { "pageNumber", "1" } });
    }
};

// Each switch changes what it says and nothing else; it applies to its path
// prefix only.
TEST_F(ContentServerControlTest, FaultSwitchesDoWhatTheySay)
{
    // name labels the trace, fault holds the switch without its path, and check inspects the
    // reply.
    struct FaultCase {
        const char* name;
        QJsonObject fault;
        std::function<void(const SyncHttpReply&)> check;
    };
    // Expected effects, one per case. A delay still answers normally. An HTTP status fault changes
    // only the status and keeps the normal body. "malformed" sends a non-empty body under status
    // 200 that does not parse as JSON. A code fault replaces code and message and leaves data
    // null. An empty list clears the items and sets total to 0.
    const QList<FaultCase> cases {
        { "delay", { { "delayMs", 300 } },
          [](const SyncHttpReply& reply) { EXPECT_EQ(reply.json().object().value("code").toInt(-1), 0); } },
        { "http 500", { { "httpStatus", 500 } },
          [](const SyncHttpReply& reply) {
              EXPECT_EQ(reply.status, 500);
              EXPECT_EQ(reply.json().object().value("code").toInt(-1), 0);
          } },
        { "malformed", { { "malformed", true } },
          [](const SyncHttpReply& reply) {
              EXPECT_EQ(reply.status, 200);
              EXPECT_FALSE(reply.body.isEmpty());
              QJsonParseError error;
              QJsonDocument::fromJson(reply.body, &error);
              EXPECT_NE(error.error, QJsonParseError::NoError);
          } },
        { "code", { { "code", 5 }, { "msg", "LocalTransactional execute:书城维护中" } },
          [](const SyncHttpReply& reply) {
              const QJsonObject answer = reply.json().object();
              EXPECT_EQ(answer.value("code").toInt(), 5);
              EXPECT_EQ(answer.value("msg").toString(), QString::fromUtf8("LocalTransactional execute:书城维护中"));
              EXPECT_TRUE(answer.value("data").isNull());
          } },
        { "empty list", { { "emptyList", true } },
          [](const SyncHttpReply& reply) {
              const QJsonObject data = reply.json().object().value("data").toObject();
              EXPECT_EQ(reply.json().object().value("code").toInt(-1), 0);
              EXPECT_TRUE(data.value("items").toArray().isEmpty());
              EXPECT_EQ(data.value("total").toInt(-1), 0);
          } },
    };
    // The config path lies outside the faulted prefix and must answer normally in every case.
    const ServiceCall other = get("/lisToRead/sdk/{partnerId}/config/{timestamp}");
    for (const FaultCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        QJsonObject fault = testCase.fault;
        // The path is added per case, which keeps the case table free of it.
        fault.insert("path", "/lisToRead/sdk/mox-demo/billblard/");
        service().setFault(fault);
        QElapsedTimer clock;
        // Timing starts before the send, so a 300 ms delay shows up as at least 300 ms elapsed.
        clock.start();
        const SyncHttpReply reply = rankBooks().send(service());
        // ASSERT ends the case when the reply never finished, since the checks would have nothing
        // to read.
        ASSERT_TRUE(reply.finished);
        testCase.check(reply);
        if (fault.contains("delayMs")) {
            EXPECT_GE(clock.elapsed(), 300);
        }
        // Another prefix is untouched.
        const SyncHttpReply untouched = other.send(service());
        EXPECT_EQ(untouched.status, 200);
        EXPECT_EQ(untouched.json().object().value("code").toInt(-1), 0);
        // Resetting clears this fault before the next case sets its own.
        service().reset();
    }
}

TEST_F(ContentServerControlTest, LongestPrefixWinsAndResetClearsFaults)
{
    service().setFault({ { "path", "/lisToRead/" }, { "code", 9 }, { "msg", "broad" } });
    // Both prefixes match the rank-list path, and the longer one's code 8 applies there; config
    // matches only the broad prefix and gets 9.
    service().setFault({ { "path", "/lisToRead/sdk/mox-demo/billblard/" }, { "code", 8 }, { "msg", "narrow" } });
    EXPECT_EQ(rankBooks().answer(service()).value("code").toInt(), 8);
    EXPECT_EQ(get("/lisToRead/sdk/{partnerId}/config/{timestamp}").answer(service()).value("code").toInt(), 9);

    // A fault that changes nothing clears its prefix.
    service().setFault({ { "path", "/lisToRead/sdk/mox-demo/billblard/" } });
    // With the narrow entry gone, the rank list falls back to the broad code 9.
    EXPECT_EQ(rankBooks().answer(service()).value("code").toInt(), 9);

    // reset drops every fault, including the broad one, so the code is back to 0.
    service().reset();
    EXPECT_EQ(rankBooks().answer(service()).value("code").toInt(-1), 0);
}

// A fault naming parameters hits only the requests that carry those values
// (one page of a paged list); beside a plain fault of the same prefix, it wins.
TEST_F(ContentServerControlTest, FaultLimitedToParameterValues)
{
    // page returns the answer's code, or -1 when the code is absent.
    auto page = [&](const QString& number) {
        return get("/lisToRead/sdk/{partnerId}/billblard/bookList/{timestamp}",
                   { { "billboardId", "11" }, { "pageSize", "20" }, { "pageNumber", number } })
            .answer(service())
            .value("code")
            .toInt(-1);
    };
    // The limit gives pageNumber as the number 3 while requests send the text "3", and they still
    // match. Page "30" does not match, so the comparison is exact, not by prefix.
    service().setFault({ { "path", "/lisToRead/sdk/mox-demo/billblard/" }, { "params", QJsonObject { { "pageNumber", 3 } } },
                         { "code", 7 } });
    EXPECT_EQ(page("1"), 0);
    EXPECT_EQ(page("3"), 7);
    EXPECT_EQ(page("30"), 0);

    // This plain fault on the same path sits beside the limited one instead of replacing it: page
    // 1 gets 6, while page 3 keeps the limited 7.
    service().setFault({ { "path", "/lisToRead/sdk/mox-demo/billblard/" }, { "code", 6 } });
    EXPECT_EQ(page("1"), 6);
    EXPECT_EQ(page("3"), 7);

    // Clearing the limited fault leaves the plain one.
    service().setFault({ { "path", "/lisToRead/sdk/mox-demo/billblard/" }, { "params", QJsonObject { { "pageNumber", "3" } } } });
    // The limit was cleared using the string "3" although it was set with the number 3, so both
    // forms name the same entry; page 3 then falls back to the plain code 6.
    EXPECT_EQ(page("3"), 6);
}

// "answerAs" answers with other parameter values than the request's (still
// signed and logged as sent): a rank list that ignores "pageNumber".
TEST_F(ContentServerControlTest, AnswerAsReplacesParameterValues)
{
    // firstBook returns the id of the first book on the given page of the rank list.
    auto firstBook = [&](const QString& number) {
        return get("/lisToRead/sdk/{partnerId}/billblard/bookList/{timestamp}",
                   { { "billboardId", "11" }, { "pageSize", "20" }, { "pageNumber", number } })
            .answer(service())
            .value("data")
            .toObject()
            .value("items")
            .toArray()
            .first()
            .toObject()
            .value("id")
            .toInteger();
    };
    const qint64 onPageOne = firstBook("1");
    // ASSERT that pages 1 and 2 start with different books; otherwise the answerAs check would
    // pass even if answerAs did nothing.
    ASSERT_NE(onPageOne, firstBook("2"));
    service().setFault({ { "path", "/lisToRead/sdk/mox-demo/billblard/" }, { "answerAs", QJsonObject { { "pageNumber", 1 } } } });
    EXPECT_EQ(firstBook("2"), onPageOne);
    EXPECT_EQ(service().requests().last().toObject().value("params").toObject().value("pageNumber").toString(), "2");

    // A fault with only a path clears answerAs, so page 2 shows its own books again.
    service().setFault({ { "path", "/lisToRead/sdk/mox-demo/billblard/" } });
    EXPECT_NE(firstBook("2"), onPageOne);
}

TEST_F(ContentServerControlTest, EmptyListEmptiesTopLevelListsAndVolumes)
{
    // One fault on the partner's whole prefix covers both the page path and the chapter-list path.
    service().setFault({ { "path", "/lisToRead/sdk/mox-demo/" }, { "emptyList", true } });
    const QJsonValue modules = get("/lisToRead/sdk/{partnerId}/page/choice/{timestamp}", { { "page", "1" } })
                                   .answer(service())
                                   .value("data");
    // Emptied page modules stay an array, so a client sees an empty list rather than a missing
    // value.
    EXPECT_TRUE(modules.isArray());
    EXPECT_TRUE(modules.toArray().isEmpty());
    const QJsonObject catalogue = get("/lisToRead/sdk/{partnerId}/chapter/1001/list/{timestamp}")
                                      .answer(service())
                                      .value("data")
                                      .toObject();
    EXPECT_TRUE(catalogue.value("volumes").toArray().isEmpty());
    // Data that is not a list, such as bookInfo, survives; only volumes is emptied.
    EXPECT_EQ(catalogue.value("bookInfo").toObject().value("id").toInt(), 1001);
}

TEST_F(ContentServerControlTest, CollectorRecordsEventsInOrder)
{
    // The collector accepts three body shapes: an array of events, a single event object, and an
    // object holding an "events" array.
    const QByteArray batch = R"([{"event":"show_book","properties":{"novelID":1001}},{"event":"click_book"}])";
    EXPECT_EQ(SyncHttp::post(service().baseUrl() + "/collect", batch, "application/json").json().object().value("code").toInt(-1), 0);
    const QByteArray single = R"({"event":"read_exit"})";
    SyncHttp::post(service().baseUrl() + "/collect", single, "application/json");
    const QByteArray wrapped = R"({"events":[{"event":"search_click"}]})";
    SyncHttp::post(service().baseUrl() + "/collect", wrapped, "application/json");
    // A body that is not JSON gets code 400 inside the JSON answer and adds no event, which is why
    // the list below has only four names.
    EXPECT_EQ(SyncHttp::post(service().baseUrl() + "/collect", "nonsense", "text/plain").json().object().value("code").toInt(), 400);

    const QJsonArray events = service().collected();
    QStringList names;
    for (const QJsonValue& event : events)
        names.append(event.toObject().value("event").toString());
    // Events keep their arrival order, and events within a batch keep the batch's order.
    EXPECT_EQ(names, QStringList({ "show_book", "click_book", "read_exit", "search_click" }));
    EXPECT_EQ(events.first().toObject().value("properties").toObject().value("novelID").toInt(), 1001);

    // reset also empties the collected events.
    service().reset();
    EXPECT_TRUE(service().collected().isEmpty());
}

TEST_F(ContentServerControlTest, RequestLogShowsMethodPathQueryAndBody)
{
    get("/lisToRead/sdk/{partnerId}/book/search/{timestamp}", { { "searchName", QString::fromUtf8("剑") }, { "pageNumber", "1" } })
        .send(service());
    postForm("/union/{partnerId}/collect/book/remove/{timestamp}", { { "userId", "3" }, { "bookIds", "1001" } })
        .send(service());

    const QJsonArray log = service().requests();
    // Exactly two entries means the log starts empty for this test and holds only its own
    // requests.
    ASSERT_EQ(log.size(), 2);
    const QJsonObject search = log.at(0).toObject();
    EXPECT_EQ(search.value("method").toString(), "GET");
    EXPECT_TRUE(search.value("path").toString().startsWith("/lisToRead/sdk/mox-demo/book/search/"));
    // The query carries platform=3&sdk_version=4, which the test never passed.
    EXPECT_TRUE(search.value("query").toString().contains("platform=3&sdk_version=4"));
    // params holds decoded values, so the UTF-8 search text comes back equal.
    EXPECT_EQ(search.value("params").toObject().value("searchName").toString(), QString::fromUtf8("剑"));
    const QJsonObject remove = log.at(1).toObject();
    EXPECT_EQ(remove.value("method").toString(), "POST");
    // A form post logs its fields in the body, led by sdk_version=4, and keeps them out of the
    // query.
    EXPECT_EQ(remove.value("body").toString(), "sdk_version=4&userId=3&bookIds=1001");
    EXPECT_FALSE(remove.value("query").toString().contains("bookIds"));
}

// Each user has a shelf of their own that add and remove change.
TEST_F(ContentServerControlTest, ShelfKeepsStatePerUser)
{
    // add shelves bookId for userId with a bookmark at chapterId (0 for none) and progress 30, and
    // returns the whole answer.
    auto add = [&](int userId, int bookId, qint64 chapterId) {
        return postJson("/union/{partnerId}/collect/book/{timestamp}",
                        { { "userId", userId }, { "categoryId", 0 }, { "bookAuthorId", 0 },
                          { "book", QJsonObject { { "bookId", bookId } } },
                          { "bookmarkChapter", QJsonObject { { "bookId", bookId }, { "chapterId", chapterId } } },
                          { "progress", 30 } })
            .answer(service());
    };
    // shelf returns up to 20 items from the start of a user's shelf.
    auto shelf = [&](int userId) {
        return get("/union/{partnerId}/collect/book/list/{timestamp}",
                   { { "userId", QString::number(userId) }, { "categoryId", "0" }, { "offset", "0" }, { "count", "20" } })
            .answer(service())
            .value("data")
            .toObject()
            .value("items")
            .toArray();
    };
    ASSERT_EQ(add(1, 1002, 100200005).value("code").toInt(-1), 0);
    ASSERT_EQ(add(1, 2001, 0).value("code").toInt(-1), 0);
    ASSERT_EQ(add(2, 1003, 0).value("code").toInt(-1), 0);
    // Adding book 4242 must fail with a nonzero code; toInt(0) makes a missing code count as a
    // failure too.
    EXPECT_NE(add(1, 4242, 0).value("code").toInt(0), 0);

    const QJsonArray first = shelf(1);
    ASSERT_EQ(first.size(), 2);
    // Newest first: 2001 was added after 1002.
    const QJsonObject newest = first.at(0).toObject();
    EXPECT_EQ(newest.value("book").toObject().value("id").toInt(), 2001);
    EXPECT_EQ(newest.value("bookmarkChapter").toObject().value("chapterId").toInt(-1), 0);
    const QJsonObject bookmarked = first.at(1).toObject();
    EXPECT_EQ(bookmarked.value("bookmarkChapter").toObject().value("chapterId").toInteger(), 100200005);
    // Book 1002's last chapter has index 64 and bookmark 100200005 is taken as its fifth chapter,
    // so 64 − 5 = 59 chapters are unread.
    EXPECT_EQ(bookmarked.value("unReadChapterCount").toInt(), 64 - 5);
    EXPECT_EQ(bookmarked.value("progress").toInt(), 30);
    EXPECT_EQ(bookmarked.value("lastUpdateChapter").toObject().value("chapterIndex").toInt(), 64);
    EXPECT_EQ(shelf(2).size(), 1);
    // User 3 never added anything and gets an empty list, not an error.
    EXPECT_TRUE(shelf(3).isEmpty());

    // Adding a shelved book again moves its bookmark instead of doubling it.
    add(1, 1002, 100200009);
    // Still two books: re-adding 1002 moved it to the front, and its unread count is now 64 − 9 =
    // 55.
    EXPECT_EQ(shelf(1).size(), 2);
    EXPECT_EQ(shelf(1).at(0).toObject().value("unReadChapterCount").toInt(), 64 - 9);

    // bookIds takes a comma-separated list, so both books are removed in one call.
    const QJsonObject removed = postForm("/union/{partnerId}/collect/book/remove/{timestamp}",
                                         { { "userId", "1" }, { "categoryId", "0" }, { "bookIds", "1002,2001" } })
                                    .answer(service());
    EXPECT_EQ(removed.value("data"), QJsonValue(true));
    EXPECT_TRUE(shelf(1).isEmpty());
    // Removing user 1's books leaves user 2's shelf unchanged.
    EXPECT_EQ(shelf(2).size(), 1);
}

// A second service started on the port of a running one does not share it:
// it says so and ends, and the running one keeps every request.
TEST_F(ContentServerControlTest, ASecondServiceOnAPortInUseFailsToStart)
{
    // The port is read from the running service's base URL.
    const int port = QUrl(service().baseUrl()).port();
    QProcess second;
    // Standard output is discarded; only standard error is checked.
    second.setStandardOutputFile(QProcess::nullDevice());
    second.start(QStringLiteral(MOXSDK_CONTENT_SERVER_PATH),
                 { "--port", QString::number(port), "--data", QStringLiteral(MOXSDK_DATA_DIR) });
    // Waits up to 10 seconds for the second process to quit. If it is still running, it is killed
    // and waited for before the test fails, so no process outlives the test.
    if (!second.waitForFinished(10000)) {
        second.kill();
        second.waitForFinished();
        FAIL() << "the second service runs on the port in use";
    }
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(second.exitCode(), 0);
    EXPECT_TRUE(second.readAllStandardError().contains(QStringLiteral("127.0.0.1:%1: the port is in use").arg(port).toUtf8()));

    for (int i = 0; i < 8; ++i)
        rankBooks().send(service());
    // The log held nothing before these eight requests, so every one of them reached the running
    // service.
    EXPECT_EQ(service().requests().size(), 8);
}

} // namespace moxsdk
