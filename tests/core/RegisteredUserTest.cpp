// Writes of the user's data made while no device user is stored wait for
// the registration and go out for the user it stores, or fail as a failed
// request does; nothing is sent or kept for user 0.
#include "KitOnLocalService.h"
#include "StoreFixture.h"
#include "WaitFor.h"

#include "ReaderMoxSDK/core/db/ObjectTable.h"
#include "ReaderMoxSDK/core/shelf/AddBookShelf.h"
#include "ReaderMoxSDK/core/shelf/PendingBookmarks.h"
#include "ReaderMoxSDK/core/shelf/ShelfWrites.h"
#include "ReaderMoxSDK/core/user/RegisteredUser.h"

#include <QJsonDocument>
#include <QWidget>

namespace moxsdk {

namespace {

// The book used by the writes here. Other writes use the ids that follow it.
constexpr qint64 kBookId = 1001;
// The user id that the scripted registration stores and reports.
constexpr qint64 kRegisteredId = 88;

// The registration as the facade fills it, answered by the test.
class ScriptedRegistration {
public:
    // Installs a hook that records each registration callback instead of running it, and counts
    // how many were asked for.
    ScriptedRegistration()
    {
        RegisteredUser::setRegistration([this](RegisteredUser::Registered registered) {
            ++asks;
            m_waiting.append(std::move(registered));
        });
    }
    // Clears the hook so that later tests do not reach a destroyed object.
    ~ScriptedRegistration() { RegisteredUser::setRegistration({}); }

    // Answers every ask so far; a given user is stored first, as a usable
    // answer is.
    void answer(const ResponData& answer, std::optional<qint64> storedUserId)
    {
        // The user is stored before any callback runs, so the writes resumed by the callbacks find
        // it.
        if (storedUserId) {
            SdkUser user;
            user.userId = *storedUserId;
            UserManager::shared().setSdkuser(user);
        }
        // The waiting list is swapped out first. A callback that asks again is then kept for the
        // next answer, and the list is not extended while it is being walked.
        const QList<RegisteredUser::Registered> waiting = std::exchange(m_waiting, {});
        for (const RegisteredUser::Registered& registered : waiting) {
            // Empty callbacks are skipped.
            if (registered)
                registered(answer);
        }
    }

    int asks = 0;

private:
    QList<RegisteredUser::Registered> m_waiting;
};

// A transport failure with no HTTP answer at all.
ResponData networkFailure()
{
    TransportResponse respon;
    respon.failure = TransportFailure::connection;
    return ResponData(respon);
}

// An HTTP 200 answer that carries the service's code, msg and data fields.
ResponData serviceAnswer(int code, const QString& msg, const QJsonValue& data)
{
    TransportResponse respon;
    respon.httpCode = 200;
    respon.value = QJsonObject { { "code", code }, { "msg", msg }, { "data", data } };
    return ResponData(respon);
}

BookListModel book1001()
{
    BookListModel book;
    book.bookId = kBookId;
    book.bookName = QStringLiteral("星河长明");
    return book;
}

class RegisteredUserTest : public StoreFixture, public KitOnLocalService {
protected:
    static void SetUpTestSuite() { startService(); }
    static void TearDownTestSuite() { stopService(); }

    void SetUp() override
    {
        StoreFixture::SetUp();
        connectKit();
    }
    void TearDown() override
    {
        disconnectKit();
        StoreFixture::TearDown();
    }

    // True once every shelf write sent so far has been answered, allowing up to 10 s.
    static bool writesAnswered()
    {
        QObject context;
        bool answered = false;
        ShelfWrites::shared().afterWritesSent(&context, [&answered] { answered = true; });
        return waitFor([&answered] { return answered; }, 10000);
    }
    // The users of the shelf adds the service received, oldest first.
    static QList<qint64> addedForUsers()
    {
        QList<qint64> users;
        for (const QJsonValue& request : service().requests()) {
            const QString path = request.toObject().value(QStringLiteral("path")).toString();
            // List paths are excluded. Remove paths are not, so removes would be counted as well.
            if (path.contains(QStringLiteral("/collect/book/")) && !path.contains(QStringLiteral("/list/"))) {
                const QJsonObject body
                    = QJsonDocument::fromJson(request.toObject().value(QStringLiteral("body")).toString().toUtf8()).object();
                // -1 marks a body that has no userId.
                users.append(body.value(QStringLiteral("userId")).toInteger(-1));
            }
        }
        return users;
    }
    // Gives an empty list when the select fails.
    static QList<BookShelfDBModel> allRows() { return ObjectTable<BookShelfDBModel>().select().value_or(QList<BookShelfDBModel>()); }
    static bool userFolderExists(qint64 userId)
    {
        // Data kept for a user goes into a folder named by its id under the SDK root. Checking for
        // "0" tells whether anything was kept for user 0.
        return QDir(SdkPaths::kSdkRootPath()).exists(QString::number(userId));
    }

    // Declared before registration, so the hook is removed before the view is destroyed.
    QWidget view;
    ScriptedRegistration registration;
};

} // namespace

TEST_F(RegisteredUserTest, WritesWaitForTheRegistrationAndGoOutForTheStoredUser)
{
    std::optional<bool> added;
    std::optional<bool> posted;
    AddBookShelf::addBook(book1001(), { kBookId, 0, 0 }, QStringLiteral("书首页"), &view, [&](bool result) { added = result; });
    AddBookShelf::post({ kBookId + 1, 0, 0 }, nullptr, [&](bool result) { posted = result; });
    PendingBookmarks::shared().post({ kBookId + 2, kBookId * 100000 + 3, 40 }, nullptr);
    // No user is stored, so each of the three writes asks for registration once.
    EXPECT_EQ(registration.asks, 3);
    EXPECT_EQ(feedback->kinds(), QStringList { QStringLiteral("show") }) << "the indicator shows while it waits";
    drainMainQueue();
    EXPECT_TRUE(addedForUsers().isEmpty()) << "nothing goes out before the user is known";

    // One answer releases all three writes.
    registration.answer(serviceAnswer(0, QString(), QJsonObject { { "userId", kRegisteredId } }), kRegisteredId);
    ASSERT_TRUE(waitFor([&] { return added.has_value() && posted.has_value(); }, 10000));
    ASSERT_TRUE(writesAnswered());
    EXPECT_TRUE(*added);
    EXPECT_TRUE(*posted);
    // The add, the post and the bookmark all go out for user 88, in the order they were made.
    EXPECT_EQ(addedForUsers(), (QList<qint64> { kRegisteredId, kRegisteredId, kRegisteredId }));
    const QList<BookShelfDBModel> rows = allRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().userId, kRegisteredId);
    EXPECT_TRUE(feedback->toasts().contains(AddBookShelf::kAddedToast));
    // Nothing was kept for user 0 while the writes waited.
    EXPECT_FALSE(userFolderExists(0));

    // With the user stored, writes go at once.
    AddBookShelf::post({ kBookId + 3, 0, 0 }, nullptr, {});
    // The user is stored now, so no further registration is asked for.
    EXPECT_EQ(registration.asks, 3);
}

TEST_F(RegisteredUserTest, AWriteWhoseRegistrationFailsFailsAsAFailedRequest)
{
    struct Case {
        const char* name;
        ResponData answer;
        QStringList toasts;
    };
    const Case cases[] = {
        { "the service is down", networkFailure(), { QStringLiteral("网络异常，请重新尝试！") } },
        { "the service refuses", serviceAnswer(3, QStringLiteral("服务繁忙"), QJsonValue()), { QStringLiteral("服务繁忙") } },
        { "an answer with no user", serviceAnswer(0, QString(), QJsonObject {}), {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        feedback->events.clear();
        std::optional<bool> added;
        AddBookShelf::addBook(book1001(), { kBookId, 0, 0 }, QStringLiteral("书首页"), &view, [&](bool result) { added = result; });
        PendingBookmarks::shared().post({ kBookId + 1, kBookId * 100000 + 3, 40 }, &view);
        // No user is stored, so every write fails.
        registration.answer(c.answer, std::nullopt);
        ASSERT_TRUE(added.has_value());
        EXPECT_FALSE(*added);
        // Two writes each show the case's toasts, so the list appears twice. The third case shows
        // none.
        EXPECT_EQ(feedback->toasts(), c.toasts + c.toasts) << "each write tells its failure";
        EXPECT_FALSE(feedback->toasts().contains(AddBookShelf::kAddedToast));
        // Every indicator that was shown is hidden again.
        EXPECT_EQ(feedback->kinds().count(QStringLiteral("show")), feedback->kinds().count(QStringLiteral("hide")));
        drainMainQueue();
        EXPECT_TRUE(addedForUsers().isEmpty());
        EXPECT_TRUE(allRows().isEmpty());
        EXPECT_FALSE(userFolderExists(0)) << "no bookmark kept for user 0";
        EXPECT_TRUE(PendingBookmarks::shared().pendingBooks(0).isEmpty());
    }
}

TEST_F(RegisteredUserTest, AScreenGoneBeforeTheRegistrationAnswersTakesItsAddWithIt)
{
    // The screen is destroyed before the answer. Its add and its callback must go with it, so
    // nothing is sent or stored.
    auto screen = std::make_unique<QWidget>();
    bool told = false;
    AddBookShelf::addBook(book1001(), { kBookId, 0, 0 }, QStringLiteral("书首页"), screen.get(), [&](bool) { told = true; });
    screen.reset();
    registration.answer(serviceAnswer(0, QString(), QJsonObject { { "userId", kRegisteredId } }), kRegisteredId);
    drainMainQueue();
    EXPECT_FALSE(told);
    EXPECT_TRUE(addedForUsers().isEmpty());
    EXPECT_TRUE(allRows().isEmpty());
}

} // namespace moxsdk
