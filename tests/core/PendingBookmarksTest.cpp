// Bookmarks kept on disk until the service takes them.
#include "KitOnLocalService.h"
#include "ServiceShelf.h"
#include "StoreFixture.h"
#include "WaitFor.h"

#include "ReaderMoxSDK/core/archive/ArchiveBook.h"
#include "ReaderMoxSDK/core/shelf/PendingBookmarks.h"
#include "ReaderMoxSDK/core/shelf/ShelfWrites.h"

#include <QJsonDocument>

namespace moxsdk {

namespace {

constexpr qint64 kBookId = 1001;
constexpr qint64 chapterIdOf(int index) { return kBookId * 100000 + index; }
const QJsonObject kNoFault { { "path", "/union/mox-demo/collect/book/" } };

struct ServiceCase {
    const char* name;
    QJsonObject fault;
    int transferTimeoutMs;
    // Nothing listens at the service's address.
    bool down;
    bool taken;

    friend void PrintTo(const ServiceCase& c, std::ostream* os) { *os << c.name; }
};

class PendingBookmarksTest : public StoreFixture, public KitOnLocalService {
protected:
    static void SetUpTestSuite() { startService(); }
    static void TearDownTestSuite() { stopService(); }

    void SetUp() override
    {
        StoreFixture::SetUp();
        connectKit();
        setCurrentUser(77);
    }
    void TearDown() override
    {
        disconnectKit();
        StoreFixture::TearDown();
    }

    static void goDown() { qputenv("MOXSDK_SERVICE_URL", "http://127.0.0.1:1"); }
    static void comeUp()
    {
        qputenv("MOXSDK_SERVICE_URL", service().baseUrl().toUtf8());
        service().setFault(kNoFault);
        NetWorkManger::setTransferTimeout(0);
    }
    // Waits until every shelf write sent so far has been answered.
    static bool writesAnswered()
    {
        QObject context;
        bool answered = false;
        ShelfWrites::shared().afterWritesSent(&context, [&answered] { answered = true; });
        return waitFor([&] { return answered; }, 10000);
    }
    // The bodies of the bookmark posts the service received, oldest first.
    static QList<QJsonObject> bookmarkPosts()
    {
        QList<QJsonObject> posts;
        for (const QJsonValue& request : service().requests()) {
            const QString path = request.toObject().value(QStringLiteral("path")).toString();
            if (path.contains(QStringLiteral("/collect/book/")) && !path.contains(QStringLiteral("/list/"))
                && !path.contains(QStringLiteral("/remove/")))
                posts.append(QJsonDocument::fromJson(request.toObject().value(QStringLiteral("body")).toString().toUtf8()).object());
        }
        return posts;
    }
};

class PendingBookmarksAnswers : public PendingBookmarksTest, public ::testing::WithParamInterface<ServiceCase> { };

} // namespace

// Whatever the service answers, the bookmark ends on its shelf: at once when
// it takes it, else from disk once it is up again.
TEST_P(PendingBookmarksAnswers, ABookmarkNotTakenIsKeptAndSentAgain)
{
    const ServiceCase& c = GetParam();
    QJsonObject fault = c.fault;
    fault.insert(QStringLiteral("path"), QStringLiteral("/union/mox-demo/collect/book/"));
    service().setFault(fault);
    NetWorkManger::setTransferTimeout(c.transferTimeoutMs);
    if (c.down)
        goDown();

    PendingBookmarks::shared().post({ kBookId, chapterIdOf(3), 50 });
    ASSERT_TRUE(writesAnswered());
    EXPECT_EQ(PendingBookmarks::shared().pendingBooks(77).contains(kBookId), !c.taken);

    comeUp();
    PendingBookmarks::shared().resendAll();
    ASSERT_TRUE(writesAnswered());
    EXPECT_TRUE(PendingBookmarks::shared().pendingBooks(77).isEmpty());
    EXPECT_EQ(serviceBookmark(77, kBookId), (ServiceBookmark { chapterIdOf(3), 50 }));

    // Taken once: nothing is sent again.
    const qsizetype posts = bookmarkPosts().size();
    PendingBookmarks::shared().resendAll();
    ASSERT_TRUE(writesAnswered());
    EXPECT_EQ(bookmarkPosts().size(), posts);
}

INSTANTIATE_TEST_SUITE_P(Service, PendingBookmarksAnswers,
    ::testing::Values(ServiceCase { "takesIt", {}, 0, false, true },
        ServiceCase { "refusesIt", { { "code", 3 }, { "msg", "稍后再试" } }, 0, false, false },
        ServiceCase { "http500WithBrokenBody", { { "httpStatus", 500 }, { "malformed", true } }, 0, false, false },
        ServiceCase { "timesOut", { { "delayMs", 3000 } }, 300, false, false },
        ServiceCase { "down", {}, 0, true, false }),
    [](const ::testing::TestParamInfo<ServiceCase>& info) { return std::string(info.param.name); });

// The answer to an older bookmark of the book, coming while a newer one is on
// its way, leaves the newer one kept; a resend meanwhile does not send it twice.
TEST_F(PendingBookmarksTest, AnOlderAnswerLeavesTheNewerBookmarkKept)
{
    service().setFault({ { "path", "/union/mox-demo/collect/book/" }, { "params", QJsonObject { { "progress", 25 } } },
        { "delayMs", 2500 } });
    PendingBookmarks::shared().post({ kBookId, chapterIdOf(2), 0 });
    QObject context;
    bool olderAnswered = false;
    ShelfWrites::shared().afterWritesSent(&context, [&olderAnswered] { olderAnswered = true; });
    PendingBookmarks::shared().post({ kBookId, chapterIdOf(4), 25 });

    ASSERT_TRUE(waitFor([&] { return olderAnswered; }));
    EXPECT_TRUE(PendingBookmarks::shared().pendingBooks(77).contains(kBookId));
    ASSERT_TRUE(waitFor([&] { return bookmarkPosts().size() == 2; }));
    PendingBookmarks::shared().resendAll();

    ASSERT_TRUE(writesAnswered());
    EXPECT_EQ(bookmarkPosts().size(), 2);
    EXPECT_TRUE(PendingBookmarks::shared().pendingBooks(77).isEmpty());
}

// A bookmark kept for one device user goes to that user's shelf, also once
// another user is current.
TEST_F(PendingBookmarksTest, AKeptBookmarkGoesToTheUserItWasMadeFor)
{
    goDown();
    PendingBookmarks::shared().post({ kBookId, chapterIdOf(5), 10 });
    ASSERT_TRUE(writesAnswered());
    setCurrentUser(78);
    EXPECT_TRUE(PendingBookmarks::shared().pendingBooks(78).isEmpty());

    comeUp();
    PendingBookmarks::shared().resendAll();
    ASSERT_TRUE(writesAnswered());
    ASSERT_EQ(bookmarkPosts().size(), 1);
    EXPECT_EQ(bookmarkPosts().first().value(QStringLiteral("userId")).toInteger(), 77);
    EXPECT_EQ(serviceBookmark(77, kBookId), (ServiceBookmark { chapterIdOf(5), 10 }));
    EXPECT_FALSE(serviceBookmark(78, kBookId).has_value());
    EXPECT_TRUE(PendingBookmarks::shared().pendingBooks(77).isEmpty());
}

// A book taken off the device's shelf takes its kept bookmark with it: it is
// not sent again (which would put the book back on the service's shelf).
TEST_F(PendingBookmarksTest, ABookRemovedFromTheDeviceIsNotSentAgain)
{
    goDown();
    PendingBookmarks::shared().post({ kBookId, chapterIdOf(5), 10 });
    ASSERT_TRUE(writesAnswered());
    ArchiveBook::removeBook(kBookId);
    EXPECT_TRUE(PendingBookmarks::shared().pendingBooks(77).isEmpty());

    comeUp();
    PendingBookmarks::shared().resendAll();
    ASSERT_TRUE(writesAnswered());
    EXPECT_TRUE(bookmarkPosts().isEmpty());
}

} // namespace moxsdk
