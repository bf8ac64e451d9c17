// Every request kind through the client against the local content service.
#include "KitOnLocalService.h"
#include "WaitFor.h"

#include "ReaderMoxSDK/core/models/BillBoard.h"
#include "ReaderMoxSDK/core/models/BookCityModel.h"
#include "ReaderMoxSDK/core/models/BookDetailModel.h"
#include "ReaderMoxSDK/core/models/BookShelfModel.h"
#include "ReaderMoxSDK/core/models/Volume.h"
#include "ReaderMoxSDK/core/network/requests/ChapterContentPath.h"
#include "ReaderMoxSDK/core/network/requests/NormalRequest.h"
#include "ReaderMoxSDK/core/network/requests/RequestAddBookShelf.h"
#include "ReaderMoxSDK/core/network/requests/RequestBookCity.h"
#include "ReaderMoxSDK/core/network/requests/RequestBookDetail.h"
#include "ReaderMoxSDK/core/network/requests/RequestBookEndPage.h"
#include "ReaderMoxSDK/core/network/requests/RequestBookShelfList.h"
#include "ReaderMoxSDK/core/network/requests/RequestCategoryWorksList.h"
#include "ReaderMoxSDK/core/network/requests/RequestChapterList.h"
#include "ReaderMoxSDK/core/network/requests/RequestDelBook.h"
#include "ReaderMoxSDK/core/network/requests/RequestRankList.h"
#include "ReaderMoxSDK/core/network/requests/RequestRankWorksList.h"
#include "ReaderMoxSDK/core/network/requests/RequestSearchAssociate.h"
#include "ReaderMoxSDK/core/network/requests/RequestSearchRecom.h"
#include "ReaderMoxSDK/core/network/requests/RequestSearchResult.h"
#include "ReaderMoxSDK/core/network/requests/RequestUserLogin.h"

#include <QJsonArray>

namespace moxsdk {

// Runs one local content service for the whole suite and connects the kit to it before each test.
// Each test sends real requests through NetWorkManger and checks both the answers and the
// service's request log.
class ContentService : public ::testing::Test, public KitOnLocalService {
protected:
    static void SetUpTestSuite() { startService(); }
    static void TearDownTestSuite() { stopService(); }

    void SetUp() override { connectKit(); }
    void TearDown() override { disconnectKit(); }

    // Sends one request with the fixture's view as the feedback target and waits up to 10 seconds
    // for the callback. On timeout the test fails and a default ResponData is returned, so the
    // caller's own checks fail instead of reading an empty optional.
    ResponData send(const RequestProtocol& request)
    {
        std::optional<ResponData> answer;
        NetWorkManger::request(request, &view, false, [&](const ResponData& envelope) { answer = envelope; });
        EXPECT_TRUE(waitFor([&] { return answer.has_value(); }, 10000));
        return answer.value_or(ResponData());
    }
    // Expects a successful envelope, naming the request and the service's message on failure.
    // Returns the envelope's data, or a null QJsonValue when it has none.
    QJsonValue sendForData(const RequestProtocol& request, const char* name)
    {
        const ResponData answer = send(request);
        EXPECT_EQ(answer.result(), ResponResult::success)
            << name << ": " << answer.status.value_or(ResponDataStatus()).msg.value_or(QString()).toStdString();
        return answer.data.value_or(QJsonValue());
    }

    QWidget view;
};

TEST_F(ContentService, EveryRequestKind)
{
    // The login answer supplies the user id that the later book city, detail, search and shelf
    // requests are sent for.
    const qint64 userId = sendForData(RequestUserLogin(QStringLiteral(R"({"deviceFlag":"D-1","app":1})")), "login")
                              .toObject()
                              .value(QLatin1String("userId"))
                              .toInteger();
    EXPECT_GT(userId, 0);

    // All five book city tabs must come back non-empty; the tab's number is printed on failure.
    for (const BookCityType type : { BookCityType::bkSelected, BookCityType::bkBoy, BookCityType::bkGirl,
             BookCityType::bkCategory, BookCityType::bkHome }) {
        const QJsonValue page = sendForData(RequestBookCity(userId, 1, type), "book city");
        EXPECT_FALSE(BookCityModel::listFromJson(page).isEmpty()) << int(type);
    }

    const QList<BillBoard> boards = BillBoard::listFromJson(sendForData(RequestRankList(1), "rank list"));
    ASSERT_FALSE(boards.isEmpty());
    // The first board has id 11, the same id the rank works request below asks for.
    EXPECT_EQ(boards.first().id, 11);

    const QJsonValue rankBooks = sendForData(RequestRankWorksList(11, 1), "rank books");
    const QList<BookListModel> ranked = BookListModel::listFromJson(rankBooks.toObject().value(QLatin1String("items")));
    ASSERT_FALSE(ranked.isEmpty());
    EXPECT_EQ(ranked.first().bookId, 1003);

    const QJsonValue categoryBooks = sendForData(RequestCategoryWorksList(11, 1, QString(), 0, 100000000), "category books");
    EXPECT_FALSE(BookListModel::listFromJson(categoryBooks.toObject().value(QLatin1String("items"))).isEmpty());

    const QList<BookDetailModel> detail = BookDetailModel::listFromJson(sendForData(RequestBookDetail(1001, userId), "detail"));
    // Detail comes back as a list of modules; only one of them needs to carry the data of book
    // 1001.
    const bool hasBook = std::any_of(detail.cbegin(), detail.cend(),
        [](const BookDetailModel& module) { return module.data && module.data->bookId == 1001; });
    EXPECT_TRUE(hasBook);

    // The end page, configuration and search page answers are checked only for success.
    sendForData(RequestBookEndPage(1001, userId), "end page");
    sendForData(NormalRequest(kUrlPathConfig()), "configuration");
    sendForData(RequestSearchRecom(userId), "search page");
    EXPECT_FALSE(BookListModel::listFromJson(sendForData(RequestSearchAssociate(QStringLiteral("星")), "suggestions")).isEmpty());
    const QJsonValue results = sendForData(RequestSearchResult(QStringLiteral("星河"), 1), "search results");
    EXPECT_FALSE(BookListModel::listFromJson(results.toObject().value(QLatin1String("items"))).isEmpty());

    const QJsonObject catalogue = sendForData(RequestChapterList(1003), "chapter list").toObject();
    const QList<Volume> volumes = Volume::listFromJson(catalogue.value(QLatin1String("volumes")));
    qsizetype chapters = 0;
    for (const Volume& volume : volumes)
        chapters += volume.chapterList.size();
    // Book 1003's catalogue holds 3260 chapters summed over all its volumes, and its bookInfo
    // names the same book.
    EXPECT_EQ(chapters, 3260);
    EXPECT_EQ(BookListModel::fromJson(catalogue.value(QLatin1String("bookInfo")).toObject()).bookId, 1003);

    ASSERT_FALSE(volumes.isEmpty());
    ASSERT_FALSE(volumes.first().chapterList.isEmpty());
    const qint64 firstChapter = volumes.first().chapterList.first().chapterId;
    std::optional<ChapterModel> chapter;
    bool answered = false;
    // Chapter content goes through its own call, whose callback receives the parsed chapter
    // alongside the envelope.
    NetWorkManger::chapterContent(1003, firstChapter, &view, false, [&](const ResponData& envelope, const std::optional<ChapterModel>& model) {
        EXPECT_EQ(envelope.result(), ResponResult::success);
        chapter = model;
        answered = true;
    });
    ASSERT_TRUE(waitFor([&] { return answered; }, 10000));
    ASSERT_TRUE(chapter.has_value());
    EXPECT_EQ(chapter->chapterId, firstChapter);
    // The text is expected to arrive reformatted: paragraphs start with two ideographic spaces
    // (U+3000) and no <br> tags remain.
    EXPECT_TRUE(chapter->chapterContent.startsWith(QStringLiteral("\u3000\u3000")));
    EXPECT_FALSE(chapter->chapterContent.contains(QStringLiteral("<br>")));

    // The add-to-shelf body is raw JSON built around the login user id.
    const QString addDocument = QStringLiteral(
        R"({"userId":%1,"categoryId":0,"bookAuthorId":0,"book":{"bookId":1001},"bookmarkChapter":{"bookId":1001,"chapterId":0},"progress":0})")
                                    .arg(userId);
    EXPECT_TRUE(sendForData(RequestAddBookShelf(addDocument), "add to shelf").isObject());
    const QList<BookShelfModel> shelf = BookShelfModel::listFromJson(
        sendForData(RequestBookShelfList(userId, 0, 0), "shelf").toObject().value(QLatin1String("items")));
    // Exactly one entry is expected, the book just added.
    ASSERT_EQ(shelf.size(), 1);
    ASSERT_TRUE(shelf.first().book.has_value());
    EXPECT_EQ(shelf.first().book->bookId, 1001);
    // Removal answers with the JSON value true, and the shelf listed afterwards must be empty.
    EXPECT_EQ(sendForData(RequestDelBook(userId, 0, QStringLiteral("1001")), "remove from shelf"), QJsonValue(true));
    EXPECT_TRUE(sendForData(RequestBookShelfList(userId, 0, 0), "shelf after removal")
                    .toObject()
                    .value(QLatin1String("items"))
                    .toArray()
                    .isEmpty());

    // A fully successful run shows no toast at all.
    EXPECT_TRUE(feedback->toasts().isEmpty()) << feedback->toasts().join(',').toStdString();
    const QJsonArray requests = service().requests();
    // 21 tallies the sends above. Login is 1 and the book city tabs are 5. Rank list, rank books,
    // category, detail, end page, configuration, search page, suggestions, results and chapter
    // list add 10. Chapter content adds 1. Add, list, remove and list again add 4.
    EXPECT_EQ(requests.size(), 21) << "one per request sent";
    for (const QJsonValue& request : requests) {
        const QString path = request.toObject().value(QLatin1String("path")).toString();
        // Every logged path must sit under one of the two service prefixes.
        EXPECT_TRUE(path.startsWith(QLatin1String("/lisToRead/sdk/mox-demo/")) || path.startsWith(QLatin1String("/union/mox-demo/")))
            << path.toStdString();
    }
}

TEST_F(ContentService, ServiceFaultsReachTheCallerAndTheUser)
{
    // A service-level fault with code 9. The caller sees serviceFailure with that code, and the
    // toast shows the message without its "LocalTransactional execute:" prefix.
    service().setFault({ { "path", "/lisToRead/sdk/mox-demo/billblard/" }, { "code", 9 }, { "msg", "LocalTransactional execute:榜单维护中" } });
    ResponData answer = send(RequestRankList(1));
    EXPECT_EQ(answer.result(), ResponResult::serviceFailure);
    EXPECT_EQ(answer.status.value_or(ResponDataStatus()).code, 9);
    EXPECT_EQ(feedback->toasts(), QStringList({ "榜单维护中" }));

    feedback->events.clear();
    // An HTTP 502 with a malformed body counts as a network failure. It keeps the HTTP code and
    // shows the generic network toast instead of any service text.
    service().setFault({ { "path", "/lisToRead/sdk/mox-demo/billblard/" }, { "httpStatus", 502 }, { "malformed", true } });
    answer = send(RequestRankList(1));
    EXPECT_EQ(answer.result(), ResponResult::networkFailure);
    EXPECT_EQ(answer.httpCode(), 502);
    EXPECT_EQ(feedback->toasts(), QStringList({ QStringLiteral("网络异常，请重新尝试！") }));

    feedback->events.clear();
    // With a 300 ms transfer timeout and a 3000 ms service delay, the request is cut off and
    // reported as timedOut, with the same network toast.
    NetWorkManger::setTransferTimeout(300);
    service().setFault({ { "path", "/lisToRead/sdk/mox-demo/billblard/" }, { "delayMs", 3000 } });
    answer = send(RequestRankList(1));
    EXPECT_EQ(answer.result(), ResponResult::networkFailure);
    EXPECT_EQ(answer.error(), TransportFailure::timedOut);
    EXPECT_EQ(feedback->toasts(), QStringList({ QStringLiteral("网络异常，请重新尝试！") }));
}

TEST_F(ContentService, WrongSecretIsRefusedByTheService)
{
    // The service refuses the request with code 1003, and its message becomes the user's toast.
    SdkCredentials::shared().setSecret(QStringLiteral("not-the-secret"));
    const ResponData answer = send(RequestRankList(1));
    EXPECT_EQ(answer.result(), ResponResult::serviceFailure);
    EXPECT_EQ(answer.status.value_or(ResponDataStatus()).code, 1003);
    EXPECT_EQ(feedback->toasts(), QStringList({ QStringLiteral("签名错误") }));
}

// The kit leaves "?" and "/" unescaped in query values; the service takes
// such a word like any other and reads it back intact.
TEST_F(ContentService, SearchWordsWithQueryMarksReachTheService)
{
    const QString words[] = { QStringLiteral("a?b"), QStringLiteral("星河?"), QStringLiteral("?"),
        QStringLiteral("a?b?c/d"), QStringLiteral("谁?&x=1") };
    for (const QString& word : words) {
        // The request log is reset for each word, so exactly one logged request belongs to it.
        service().reset();
        const ResponData answer = send(RequestSearchResult(word, 1));
        EXPECT_EQ(answer.result(), ResponResult::success) << word.toStdString();
        EXPECT_EQ(answer.status.value_or(ResponDataStatus()).code, 0) << word.toStdString();
        EXPECT_TRUE(answer.data.value_or(QJsonValue()).toObject().value(QLatin1String("items")).isArray())
            << word.toStdString();
        const QJsonArray requests = service().requests();
        ASSERT_EQ(requests.size(), 1) << word.toStdString();
        const QJsonObject request = requests.first().toObject();
        // The service's decoded searchName must equal the word, while the raw query in the log
        // still shows the unescaped '?'.
        EXPECT_EQ(request.value(QLatin1String("params")).toObject().value(QLatin1String("searchName")).toString(), word);
        EXPECT_TRUE(request.value(QLatin1String("query")).toString().contains(QLatin1Char('?')))
            << "the log keeps the query as it was sent: " << request.value(QLatin1String("query")).toString().toStdString();
    }
    EXPECT_TRUE(feedback->toasts().isEmpty()) << feedback->toasts().join(',').toStdString();
}

} // namespace moxsdk
