// Putting a book on the shelf through the local content service.
#include "KitOnLocalService.h"
#include "ManualClock.h"
#include "StoreFixture.h"
#include "WaitFor.h"

#include "ReaderMoxSDK/core/analytics/AnalyticsClient.h"
#include "ReaderMoxSDK/core/db/WCDBManager.h"
#include "ReaderMoxSDK/core/shelf/AddBookShelf.h"

#include <QJsonDocument>
#include <QTemporaryDir>

namespace moxsdk {

namespace {

// The book the tests add; its name, cover and status are checked again in the shelf row and in the
// analytics event.
BookListModel book1001()
{
    BookListModel book;
    book.bookId = 1001;
    book.bookName = QStringLiteral("星河长明");
    book.authorPenname = QStringLiteral("作者甲");
    book.className = QStringLiteral("玄幻奇幻");
    book.channelName = QStringLiteral("男频");
    book.bookStatus = QStringLiteral("01");
    book.coverImageUrl = QStringLiteral("http://127.0.0.1/covers/1001.png");
    return book;
}

QStringList eventNames(const QJsonArray& events)
{
    QStringList names;
    for (const QJsonValue& event : events)
        names.append(event.toObject().value(QStringLiteral("event")).toString());
    return names;
}

// One server answer per parameter. fault is merged with the shelf-add path before it is set on the
// service, transferTimeoutMs goes to NetWorkManger, and added is the result the callback must
// report.
struct AddCase {
    const char* name;
    QJsonObject fault;
    int transferTimeoutMs;
    bool added;

    friend void PrintTo(const AddCase& c, std::ostream* os) { *os << c.name; }
};

class AddBookShelfTest : public StoreFixture, public KitOnLocalService, public ::testing::WithParamInterface<AddCase> {
protected:
    static void SetUpTestSuite() { startService(); }
    static void TearDownTestSuite() { stopService(); }

    void SetUp() override
    {
        // The store is prepared before the kit connects, and analytics starts last, uploading to
        // the same local service's collector every 10 ms; TearDown undoes these steps in reverse
        // order.
        StoreFixture::SetUp();
        connectKit();
        AnalyticsConfiguration configuration;
        configuration.collectorAddress = QUrl(service().baseUrl() + QStringLiteral("/collect"));
        configuration.queueFilePath = m_folder.filePath(QStringLiteral("events.jsonl"));
        configuration.flushIntervalMs = 10;
        AnalyticsClient::start(configuration);
    }
    void TearDown() override
    {
        delete AnalyticsClient::sharedInstance();
        disconnectKit();
        StoreFixture::TearDown();
    }

    // The events the collector got, up to a marker sent after everything else.
    QJsonArray eventsUntilMarker()
    {
        // The EXPECT lets the test go on with whatever was collected if the wait fails.
        AnalyticsClient::sharedInstance()->track(QStringLiteral("marker"));
        QJsonArray events;
        EXPECT_TRUE(waitFor([&] {
            events = service().collected();
            return eventNames(events).contains(QStringLiteral("marker"));
        }));
        return events;
    }

    QWidget view;
    ManualClock clock;

private:
    QTemporaryDir m_folder;
};

TEST_P(AddBookShelfTest, OnlyAnAcceptedAddWritesTheRowAndReports)
{
    const AddCase& c = GetParam();
    setCurrentUser(77);
    // The fault applies only to the shelf-add path, so other requests the kit makes are answered
    // normally.
    service().setFault([&] {
        QJsonObject fault = c.fault;
        fault.insert(QStringLiteral("path"), QStringLiteral("/union/mox-demo/collect/book/"));
        return fault;
    }());
    // Only the timedOut case sets a timeout, 300 ms, which is shorter than its 3000 ms delay, so
    // the client gives up before the server answers.
    NetWorkManger::setTransferTimeout(c.transferTimeoutMs);
    // The 750 ms part is expected to be dropped from the stored read time.
    const QDateTime now(QDate(2026, 5, 4), QTime(21, 30, 15, 750));
    clock.setCurrentDateTime(now);

    std::optional<bool> added;
    AddBookShelf::addBook(book1001(), { 1001, 0, 0 }, QStringLiteral("书首页"), &view, [&](bool result) { added = result; });
    // Waits up to 10 seconds for the callback.
    ASSERT_TRUE(waitFor([&] { return added.has_value(); }, 10000));
    EXPECT_EQ(*added, c.added);

    QJsonObject sent;
    // Keeps the body of the last shelf-add request. The checks below run in every case, because
    // the request is expected to go out whether or not the server accepts it.
    for (const QJsonValue& request : service().requests()) {
        if (request.toObject().value(QStringLiteral("path")).toString().contains(QStringLiteral("/collect/book/")))
            sent = QJsonDocument::fromJson(request.toObject().value(QStringLiteral("body")).toString().toUtf8()).object();
    }
    EXPECT_EQ(sent.value(QStringLiteral("userId")).toInteger(), 77);
    EXPECT_EQ(sent.value(QStringLiteral("book")).toObject().value(QStringLiteral("bookId")).toInteger(), 1001);

    const std::optional<BookShelfDBModel> row = WCDBManager::selectBook(1001);
    const QJsonArray events = eventsUntilMarker();
    // A failed add must leave no shelf row, no added toast and no shelf event.
    if (!c.added) {
        EXPECT_FALSE(row.has_value());
        EXPECT_FALSE(feedback->toasts().contains(AddBookShelf::kAddedToast));
        EXPECT_FALSE(eventNames(events).contains(AddBookShelf::kAddBookshelfEvent));
        return;
    }
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->userId, 77) << "the current user's shelf lists it at once";
    EXPECT_EQ(row->bookName, QStringLiteral("星河长明"));
    EXPECT_EQ(row->coverImageUrl, book1001().coverImageUrl);
    EXPECT_EQ(row->lastReadTime, double(now.toSecsSinceEpoch()) * 1000.0) << "now, in whole seconds";
    EXPECT_TRUE(row->isRead);
    // The shelf holds exactly this one book.
    EXPECT_EQ(WCDBManager::selectAllBooks().value_or(QList<BookShelfDBModel>()).size(), 1);
    EXPECT_EQ(feedback->toasts(), QStringList { AddBookShelf::kAddedToast });

    const qsizetype index = eventNames(events).indexOf(AddBookShelf::kAddBookshelfEvent);
    ASSERT_GE(index, 0);
    const QJsonObject properties = events[index].toObject().value(QStringLiteral("properties")).toObject();
    EXPECT_EQ(properties.value(QStringLiteral("novelID")).toInteger(), 1001);
    EXPECT_EQ(properties.value(QStringLiteral("novelName")).toString(), QStringLiteral("星河长明"));
    // Status "01" is expected to be reported as this book type.
    EXPECT_EQ(properties.value(QStringLiteral("book_type")).toString(), QStringLiteral("连载"));
    // novelSize must be empty or absent.
    EXPECT_EQ(properties.value(QStringLiteral("novelSize")).toString(), QString());
    EXPECT_EQ(properties.value(QStringLiteral("pageName")).toString(), QStringLiteral("书首页"));
}

// The last argument turns the case names into test name suffixes; the broken-body case answers 500
// with a malformed body.
INSTANTIATE_TEST_SUITE_P(Answers, AddBookShelfTest,
    ::testing::Values(AddCase { "accepted", {}, 0, true },
        AddCase { "refused", { { "code", 3 }, { "msg", "书架已满" } }, 0, false },
        AddCase { "http500WithBrokenBody", { { "httpStatus", 500 }, { "malformed", true } }, 0, false },
        AddCase { "timedOut", { { "delayMs", 3000 } }, 300, false }),
    [](const ::testing::TestParamInfo<AddCase>& info) { return std::string(info.param.name); });

TEST(AddBookShelfDocument, CarriesTheUserAndTheBookmark)
{
    // With no user set, the document carries userId 0.
    UserManager::shared().setSdkuser(std::nullopt);
    const auto parsed = [](const QString& text) { return QJsonDocument::fromJson(text.toUtf8()).object(); };
    EXPECT_EQ(parsed(AddBookShelf::document({ 5, 0, 0 })),
        QJsonDocument::fromJson(R"({"userId":0,"categoryId":0,"bookAuthorId":0,"book":{"bookId":5},
            "bookmarkChapter":{"bookId":5,"chapterId":0},"progress":0})").object());

    SdkUser user;
    user.userId = 42;
    UserManager::shared().setSdkuser(user);
    // The three values fill bookId, the bookmark's chapterId and progress, as the expected object
    // shows.
    const QString reader = AddBookShelf::document({ 1003, 100300007, 28 });
    EXPECT_FALSE(reader.contains(QLatin1Char('\n'))) << "compact";
    // Comparing parsed objects ignores key order, which is why compactness is checked separately
    // above.
    EXPECT_EQ(parsed(reader),
        QJsonDocument::fromJson(R"({"userId":42,"categoryId":0,"bookAuthorId":0,"book":{"bookId":1003},
            "bookmarkChapter":{"bookId":1003,"chapterId":100300007},"progress":28})").object());
    // Clears the user so later tests start without one.
    UserManager::shared().setSdkuser(std::nullopt);
}

} // namespace

} // namespace moxsdk
