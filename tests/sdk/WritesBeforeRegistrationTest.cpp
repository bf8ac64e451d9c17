// A host started with the service down has no device user: what the user
// puts on the shelf then still lands on the registered user's shelf, or
// fails where the user sees it, never on a shelf of user 0.
#include "ServiceShelf.h"
#include "ShelfReadingFixture.h"

#include "ReaderMoxSDK/core/db/ObjectTable.h"
#include "ReaderMoxSDK/core/screens/SpaceViews.h"
#include "ReaderMoxSDK/core/user/UserManager.h"
#include "ReaderMoxSDK/platform/ui/Toast.h"
#include "ReaderMoxSDK/platform/ui/ToastView.h"
#include "ReaderMoxSDK/sdk/UserRegistration.h"

#include <QJsonDocument>
#include <QPushButton>

namespace moxsdk {

namespace {

const QString kAppid = QStringLiteral("mox-demo");
const QString kSecret = QStringLiteral("demo-secret");
const QString kLoginPath = QStringLiteral("/union/mox-demo/user/login/");
const QByteArray kNoService = "http://127.0.0.1:1";

// How the service is when the user taps "加入书架".
enum class AtTheTap {
    // Up before the kit opened: opening it registered the user.
    UpBeforeTheKitOpened,
    // Up, but its registration failed when the kit opened: the tap asks again.
    RegistrationFailedAtOpen,
    // Down again after the page was shown.
    Down,
};

std::string caseName(const ::testing::TestParamInfo<AtTheTap>& info)
{
    static const char* const names[] = { "UpBeforeTheKitOpened", "RegistrationFailedAtOpen", "Down" };
    return names[int(info.param)];
}

class WritesBeforeRegistration : public ShelfReadingFixture {
protected:
    void SetUp() override
    {
        ShelfReadingFixture::SetUp();
        UserManager::shared().setSdkuser(std::nullopt);
        // The host starts with the service down: the registration fails.
        qputenv("MOXSDK_SERVICE_URL", kNoService);
        awaitRegistrationOf([] { kit().config(kAppid, kSecret, std::nullopt); });
        ASSERT_FALSE(UserManager::shared().sdkuser()) << "no device user after the failed registration";
    }
    void TearDown() override
    {
        qputenv("MOXSDK_SERVICE_URL", service.baseUrl().toUtf8());
        ShelfReadingFixture::TearDown();
        UserManager::shared().setSdkuser(std::nullopt);
    }

    // Runs a step that sends the registration and waits for its answer
    // (joining it: the test sends none of its own).
    void awaitRegistrationOf(const std::function<void()>& step)
    {
        step();
        bool answered = false;
        UserRegistration::registerUser(kAppid, [&answered](const ResponData&, bool) { answered = true; });
        ASSERT_TRUE(waitFor([&] { return answered; }, 10000));
    }
    void failTheLogin(bool fails)
    {
        if (fails)
            service.setFault({ { "path", kLoginPath }, { "httpStatus", 500 }, { "malformed", true } });
        else
            service.setFault({ { "path", kLoginPath } });
    }
    // The bodies of the adds the service received.
    QList<QJsonObject> addsSent()
    {
        QList<QJsonObject> bodies;
        for (const QJsonValue& request : service.requests()) {
            const QJsonObject entry = request.toObject();
            if (entry.value(QStringLiteral("path")).toString().contains(QStringLiteral("/collect/book/"))
                && !entry.value(QStringLiteral("path")).toString().contains(QStringLiteral("/list/")))
                bodies.append(QJsonDocument::fromJson(entry.value(QStringLiteral("body")).toString().toUtf8()).object());
        }
        return bodies;
    }
    // Every shelf row on the device, of any user.
    static QList<BookShelfDBModel> allRows() { return ObjectTable<BookShelfDBModel>().select().value_or(QList<BookShelfDBModel>()); }
    // The next process on the same data folder, with the service up.
    void restart()
    {
        window.reset();
        drainMainQueue();
        qputenv("MOXSDK_SERVICE_URL", service.baseUrl().toUtf8());
        failTheLogin(false);
        UserManager::shared().setSdkuser(UserManager::readStoredUser());
        window = std::make_unique<Window>();
        host = showHostScreen();
        awaitRegistrationOf([] { kit().config(kAppid, kSecret, std::nullopt); });
        ASSERT_TRUE(UserManager::shared().sdkuser());
    }
};

class AddFromTheDetailPage : public WritesBeforeRegistration, public ::testing::WithParamInterface<AtTheTap> { };

} // namespace

TEST_P(AddFromTheDetailPage, LandsOnTheRegisteredUsersShelfOrFailsVisibly)
{
    const AtTheTap c = GetParam();
    qputenv("MOXSDK_SERVICE_URL", service.baseUrl().toUtf8());
    const auto openTheKit = [&] { kit().openTavSdkFromViewController(host, kBookId); };
    if (c == AtTheTap::UpBeforeTheKitOpened) {
        openTheKit();
        ASSERT_TRUE(waitFor([] { return UserManager::shared().sdkuser().has_value(); }))
            << "opening the kit asks for the registration again";
    } else {
        failTheLogin(true);
        awaitRegistrationOf(openTheKit);
        ASSERT_FALSE(UserManager::shared().sdkuser());
    }
    BookDetailViewController* detail = detailPage();
    ASSERT_NE(detail, nullptr);
    if (c == AtTheTap::RegistrationFailedAtOpen)
        failTheLogin(false);
    if (c == AtTheTap::Down)
        qputenv("MOXSDK_SERVICE_URL", kNoService);

    click(detail->btnAddShelf());
    ASSERT_TRUE(waitFor([&] { return Toast::currentToast(detail->view()) != nullptr; }, 10000));
    const QString toast = Toast::currentToast(detail->view())->text();
    if (c == AtTheTap::Down) {
        EXPECT_EQ(toast, QStringLiteral("网络异常，请重新尝试！"));
        drainMainQueue();
        EXPECT_TRUE(detail->btnAddShelf()->isEnabled()) << "the user can try again";
        EXPECT_EQ(detail->btnAddShelf()->currentTitle(), QStringLiteral("加入书架"));
        EXPECT_TRUE(allRows().isEmpty()) << "no shelf row, of any user";
        EXPECT_FALSE(QDir(SdkPaths::bookFolder(0, kBookId)).exists());
        EXPECT_TRUE(addsSent().isEmpty());
        EXPECT_FALSE(UserManager::shared().sdkuser());

        restart();
        if (HasFatalFailure())
            return;
        EXPECT_FALSE(serviceBookmark(UserManager::shared().currentUserId(), kBookId).has_value());
        EXPECT_TRUE(allRows().isEmpty());
        return;
    }

    EXPECT_EQ(toast, QStringLiteral("添加成功"));
    ASSERT_TRUE(UserManager::shared().sdkuser());
    const qint64 userId = UserManager::shared().currentUserId();
    ASSERT_GT(userId, 0);
    EXPECT_EQ(detail->btnAddShelf()->currentTitle(), QStringLiteral("已在书架"));
    const QList<QJsonObject> adds = addsSent();
    ASSERT_EQ(adds.size(), 1);
    EXPECT_EQ(adds.first().value(QStringLiteral("userId")).toInteger(), userId);
    const QList<BookShelfDBModel> rows = allRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().userId, userId);

    restart();
    if (HasFatalFailure())
        return;
    EXPECT_EQ(UserManager::shared().currentUserId(), userId) << "the same device user at the next start";
    EXPECT_TRUE(serviceBookmark(userId, kBookId).has_value()) << "on the registered user's shelf on the service";
    kit().openTavSdkFromViewController(host);
    ASSERT_NE(shelf(), nullptr);
    ASSERT_TRUE(waitFor([&] { return !firstStatus().isEmpty(); }, 10000)) << "and on the device's";
    EXPECT_EQ(shelf()->bookshelfs().value(0).bookId, kBookId);
}

// The service still down when the kit opens: the page's retry, with the
// service back, registers the user before the page's add needs it.
TEST_F(WritesBeforeRegistration, AFailureViewsRetryRegistersTheUser)
{
    awaitRegistrationOf([&] { kit().openTavSdkFromViewController(host, kBookId); });
    ASSERT_FALSE(UserManager::shared().sdkuser());
    BookDetailViewController* detail = nullptr;
    ASSERT_TRUE(waitFor([&] {
        auto* navigation = qobject_cast<NavigationController*>(window->topViewController());
        detail = qobject_cast<BookDetailViewController*>(navigation ? navigation->topViewController() : nullptr);
        return detail && spaceView(detail->view()) && spaceView(detail->view())->isVisible();
    }, 10000));
    QPushButton* retry = spaceView(detail->view())->button();
    ASSERT_EQ(retry->text(), QStringLiteral("点击重试"));

    qputenv("MOXSDK_SERVICE_URL", service.baseUrl().toUtf8());
    click(retry);
    ASSERT_TRUE(waitFor([] { return UserManager::shared().sdkuser().has_value(); }));
    ASSERT_EQ(detailPage(), detail);
    click(detail->btnAddShelf());
    ASSERT_TRUE(waitFor([&] { return detail->btnAddShelf()->currentTitle() == QStringLiteral("已在书架"); }));
    const QList<QJsonObject> adds = addsSent();
    ASSERT_EQ(adds.size(), 1);
    EXPECT_EQ(adds.first().value(QStringLiteral("userId")).toInteger(), UserManager::shared().currentUserId());
}

INSTANTIATE_TEST_SUITE_P(ServiceAtTheTap, AddFromTheDetailPage,
    ::testing::Values(AtTheTap::UpBeforeTheKitOpened, AtTheTap::RegistrationFailedAtOpen, AtTheTap::Down), caseName);

} // namespace moxsdk
