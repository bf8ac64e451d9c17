/*
 * Checks how the kit forwards host-facing calls. One part covers screen lifecycle reports sent to
 * a ReaderLifecycleDelegate, with their time stamps and page-table entries. The other covers ad
 * requests sent to a ReaderAdDelegate, together with the ad_show events those requests send to an
 * analytics collector. The fake delegates answer implements() from a set fixed at construction and
 * record every call, so each test can give the host any mix of messages. AdForwardingTest starts
 * the analytics client against the fake service for each test and deletes it at teardown, before
 * the kit fixture tears down.
 */
#include "KitFixture.h"
#include "ManualClock.h"

#include "ReaderMoxSDK/core/analytics/AnalyticsClient.h"
#include "ReaderMoxSDK/core/screens/BaseViewController.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QTemporaryDir>

#include <set>

namespace moxsdk {

namespace {

// The time keys in the order they fill in over a screen's lifecycle; the tests take prefixes of
// this list with mid().
const QStringList kTimeKeys { "viewWillAppearTimeInterval", "viewDidAppearTimeInterval",
    "viewWillDisappearTimeInterval", "viewDidDisappearTimeInterval" };

struct Report {
    LifecycleMessage message;
    QString screen;
    QVariantMap parameter;
};

// A host delegate that implements the messages it is given and records
// every message it receives, implemented or not.
class FakeLifecycleDelegate : public ReaderLifecycleDelegate {
public:
    explicit FakeLifecycleDelegate(std::set<Message> implemented)
        : m_implemented(std::move(implemented))
    {
    }
    bool implements(Message message) const override { return m_implemented.count(message) > 0; }
    void viewWillAppear(ViewController* vc, const QVariantMap& p) override { record(Message::ViewWillAppear, vc, p); }
    void viewDidAppear(ViewController* vc, const QVariantMap& p) override { record(Message::ViewDidAppear, vc, p); }
    void viewWillDisappear(ViewController* vc, const QVariantMap& p) override
    {
        record(Message::ViewWillDisappear, vc, p);
    }
    void viewDidDisappear(ViewController* vc, const QVariantMap& p) override
    {
        record(Message::ViewDidDisappear, vc, p);
    }

    QList<Report> reports;

private:
    void record(Message message, ViewController* vc, const QVariantMap& parameter)
    {
        auto* screen = qobject_cast<BaseViewController*>(vc);
        // A screen that is not a BaseViewController is recorded with an empty name.
        reports.append({ message, screen ? screen->className() : QString(), parameter });
    }
    std::set<Message> m_implemented;
};

// Returns the time keys present in the parameter, in kTimeKeys order, so prefixes compare
// directly.
QStringList timeKeys(const QVariantMap& parameter)
{
    QStringList keys;
    for (const QString& key : kTimeKeys) {
        if (parameter.contains(key))
            keys << key;
    }
    return keys;
}

using Message = LifecycleMessage;

class LifecycleReportTest : public KitFixture { };

TEST_F(LifecycleReportTest, LifecycleReportsCarryTimeStampsAndPageEntries)
{
    auto delegate = std::make_shared<FakeLifecycleDelegate>(std::set<Message> {
        Message::ViewWillAppear, Message::ViewDidAppear, Message::ViewWillDisappear, Message::ViewDidDisappear });
    kit().setReaderLifecycleDelegate(delegate);
    const double before = QDateTime::currentMSecsSinceEpoch() / 1000.0;
    kit().openTavSdkFromViewController(host);
    // Selecting tab 2 then tab 0 moves from the shelf to the sort screen and back.
    tabBar()->setSelectedIndex(2);
    tabBar()->setSelectedIndex(0);

    struct Expected {
        Message message;
        QString screen;
        QStringList timeKeys;
        bool pageEntry;
    };
    // The shelf's entry from the page table; the sort screen has no entry, so its reports carry
    // only time keys.
    const QVariantMap shelfEntry { { "calssName", "BookShelfViewController" }, { "type", "bookshelf" },
        { "title", "书架" } };
    // A screen's will-appear comes before the former screen's did-disappear. Each report carries
    // the stamps that screen has gathered so far, so the shelf's second appearance already has all
    // four keys.
    const QList<Expected> expected = {
        { Message::ViewWillAppear, "BookShelfViewController", kTimeKeys.mid(0, 1), true },
        { Message::ViewDidAppear, "BookShelfViewController", kTimeKeys.mid(0, 2), true },
        { Message::ViewWillDisappear, "BookShelfViewController", kTimeKeys.mid(0, 3), true },
        { Message::ViewWillAppear, "BookSortViewController", kTimeKeys.mid(0, 1), false },
        { Message::ViewDidDisappear, "BookShelfViewController", kTimeKeys, true },
        { Message::ViewDidAppear, "BookSortViewController", kTimeKeys.mid(0, 2), false },
        { Message::ViewWillDisappear, "BookSortViewController", kTimeKeys.mid(0, 3), false },
        { Message::ViewWillAppear, "BookShelfViewController", kTimeKeys, true },
        { Message::ViewDidDisappear, "BookSortViewController", kTimeKeys, false },
        { Message::ViewDidAppear, "BookShelfViewController", kTimeKeys, true },
    };
    ASSERT_EQ(delegate->reports.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const Report& report = delegate->reports[i];
        const Expected& want = expected[i];
        EXPECT_EQ(report.message, want.message) << i;
        EXPECT_EQ(report.screen, want.screen) << i;
        EXPECT_EQ(timeKeys(report.parameter), want.timeKeys) << i;
        for (const QString& key : timeKeys(report.parameter)) {
            EXPECT_EQ(report.parameter.value(key).typeId(), QMetaType::Double) << i << key.toStdString();
            // Stamps are seconds since the epoch as doubles; one second of slack allows for
            // rounding against the start time.
            EXPECT_GE(report.parameter.value(key).toDouble(), before - 1) << i;
        }
        QVariantMap rest = report.parameter;
        for (const QString& key : kTimeKeys)
            rest.remove(key);
        // What remains after the time keys are removed is the page entry, or nothing.
        EXPECT_EQ(rest, want.pageEntry ? shelfEntry : QVariantMap()) << i;
    }
    const QVariantMap last = delegate->reports.last().parameter;
    // On the shelf's second appearance, the will-disappear stamp left from its first departure is
    // still present, so it is no later than the new will-appear stamp.
    EXPECT_LE(last.value(kTimeKeys[2]).toDouble(), last.value(kTimeKeys[0]).toDouble())
        << "the former disappearance stays until replaced";
}

TEST_F(LifecycleReportTest, TimeStampsAreTheClocksTimeOfEachEvent)
{
    ManualClock clock;
    const QDateTime shown(QDate(2025, 6, 30), QTime(23, 59, 59, 500));
    // The kit's clock is held at a fixed moment half a second before a whole second.
    clock.setCurrentDateTime(shown);
    auto delegate = std::make_shared<FakeLifecycleDelegate>(std::set<Message> { Message::ViewDidAppear,
        Message::ViewDidDisappear });
    kit().setReaderLifecycleDelegate(delegate);
    kit().openTavSdkFromViewController(host);
    clock.advance(2500);
    tabBar()->setSelectedIndex(1);
    // The reports use seconds, so the 2500 ms advance shows up as 2.5.
    const double shownAt = shown.toMSecsSinceEpoch() / 1000.0;
    ASSERT_GE(delegate->reports.size(), 2);
    const Report& appeared = delegate->reports[0];
    ASSERT_EQ(appeared.message, Message::ViewDidAppear);
    EXPECT_EQ(appeared.parameter.value("viewDidAppearTimeInterval").toDouble(), shownAt);
    const Report& left = delegate->reports[1];
    ASSERT_EQ(left.message, Message::ViewDidDisappear);
    EXPECT_EQ(left.parameter.value("viewDidDisappearTimeInterval").toDouble(), shownAt + 2.5);
    // The did-disappear report keeps the earlier did-appear stamp.
    EXPECT_EQ(left.parameter.value("viewDidAppearTimeInterval").toDouble(), shownAt);
}

TEST_F(LifecycleReportTest, UnimplementedLifecycleMessagesAreNeverSent)
{
    auto delegate = std::make_shared<FakeLifecycleDelegate>(std::set<Message> { Message::ViewDidAppear });
    kit().setReaderLifecycleDelegate(delegate);
    kit().openTavSdkFromViewController(host);
    tabBar()->setSelectedIndex(1);
    // Dismissing must send no disappear messages, since they are not implemented.
    host->dismiss(false);
    ASSERT_FALSE(delegate->reports.isEmpty());
    QStringList screens;
    for (const Report& report : delegate->reports) {
        EXPECT_EQ(report.message, Message::ViewDidAppear);
        screens << report.screen;
    }
    // The store front's first channel appears with its pager.
    EXPECT_EQ(screens,
        (QStringList { "BookShelfViewController", "BookCityViewController", "BookCityContentViewController" }));

    // Drops the test's reference to the delegate; opening the kit again must still build the tab
    // bar.
    delegate.reset();
    kit().openTavSdkFromViewController(host); // a delegate that has gone gets nothing, and nothing breaks
    EXPECT_NE(tabBar(), nullptr);
}

TEST_F(LifecycleReportTest, StoreFrontContentPageReportsItsOwnTitle)
{
    auto delegate = std::make_shared<FakeLifecycleDelegate>(std::set<Message> { Message::ViewDidAppear });
    kit().setReaderLifecycleDelegate(delegate);
    struct Case {
        const char* name;
        QString title;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        { "untitled page", QString(), std::nullopt },
        { "channel page", QStringLiteral("男生"), QStringLiteral("男生") },
    };
    for (const Case& c : cases) {
        // A new home page each round, given its own title before it is shown.
        BaseViewController* page = kit().getHomePageVc();
        ASSERT_NE(page, nullptr) << c.name;
        page->setTitle(c.title);
        delegate->reports.clear();
        host->present(page, false);
        ASSERT_EQ(delegate->reports.size(), 1) << c.name;
        const QVariantMap& parameter = delegate->reports.first().parameter;
        EXPECT_EQ(parameter.value("type"), QStringLiteral("bookCityContent")) << c.name;
        // No title key at all for an untitled page; otherwise the page's own title.
        EXPECT_EQ(parameter.contains("title") ? std::optional(parameter.value("title").toString()) : std::nullopt,
            c.expected)
            << c.name << ": the page's own title, never the table's";
        host->dismiss(false);
    }
}

// The host adds the embedded page as a child of its shown screen and puts its
// view in its own layout: the page reports as it does inside a tab bar, and
// leaves with its reports when the host takes it out again.
TEST_F(LifecycleReportTest, EmbeddedPagePlacedInAShownHostScreenReports)
{
    auto delegate = std::make_shared<FakeLifecycleDelegate>(std::set<Message> {
        Message::ViewWillAppear, Message::ViewDidAppear, Message::ViewWillDisappear, Message::ViewDidDisappear });
    kit().setReaderLifecycleDelegate(delegate);
    ASSERT_TRUE(host->isAppeared());
    // The host screen gets a layout with a label of its own above the embedded page.
    auto* layout = new QVBoxLayout(host->view());
    layout->addWidget(new QLabel(QStringLiteral("宿主标题")));

    BaseViewController* home = kit().getHomePageVc();
    ASSERT_NE(home, nullptr);
    // Becoming a child alone reports nothing.
    host->addChild(home);
    EXPECT_TRUE(delegate->reports.isEmpty()) << "not on screen before its view is placed";
    layout->addWidget(home->view(), 1);
    const auto messages = [&] {
        QList<Message> received;
        for (const Report& report : std::as_const(delegate->reports)) {
            EXPECT_EQ(report.screen, QStringLiteral("BookCityContentViewController"));
            EXPECT_EQ(report.parameter.value("type"), QStringLiteral("bookCityContent"));
            received.append(report.message);
        }
        return received;
    };
    // Still nothing right after the view joins the layout, before it is shown.
    EXPECT_TRUE(delegate->reports.isEmpty()) << "on screen once the layout shows its view";
    EXPECT_TRUE(waitFor([&] { return home->view()->isVisible(); })) << "shown in the host's layout";
    // Once shown in the layout, the page sends will-appear and then did-appear.
    EXPECT_EQ(messages(), (QList<Message> { Message::ViewWillAppear, Message::ViewDidAppear }));

    delegate->reports.clear();
    home->removeFromParent();
    // The test owns the page after removal and deletes it when the scope ends.
    std::unique_ptr<BaseViewController> removed(home);
    // Removal sends the two disappear messages before the page is deleted.
    EXPECT_EQ(messages(), (QList<Message> { Message::ViewWillDisappear, Message::ViewDidDisappear }));
}

TEST(PageMap, SixteenEntriesInOrderWithoutTheCategoryIndex)
{
    const QList<QVariantMap>& table = ReaderTavSDK::pageMap();
    ASSERT_EQ(table.size(), 16);
    EXPECT_EQ(table.first(),
        (QVariantMap { { "calssName", "WebViewController" }, { "type", "webview" }, { "title", "web页" } }));
    EXPECT_EQ(table[11].value("calssName"), QStringLiteral("BookCityViewController"));
    EXPECT_EQ(table.last(),
        (QVariantMap { { "calssName", "BookHistoryViewController" }, { "type", "history" }, { "title", "阅读历史" } }));
    for (const QVariantMap& entry : table) {
        // Each entry's keys, sorted as QVariantMap sorts them, are exactly these three.
        EXPECT_EQ(entry.keys(), (QStringList { "calssName", "title", "type" }));
        EXPECT_NE(entry.value("calssName"), QStringLiteral("BookSortViewController"));
    }
}

// A host ad delegate implementing the given messages; records what it gets.
class FakeAdDelegate : public ReaderAdDelegate {
public:
    explicit FakeAdDelegate(std::set<Message> implemented)
        : m_implemented(std::move(implemented))
    {
    }
    bool implements(Message message) const override { return m_implemented.count(message) > 0; }
    void showRewardAd(ViewController*, const QVariantMap& parameter, std::function<void(bool)> completion) override
    {
        log << QStringLiteral("reward");
        parameters << parameter;
        // Grants the reward at once, so tests see the completion synchronously.
        completion(true);
    }
    QWidget* readerContentAdView(ViewController*, const QVariantMap& parameter) override
    {
        log << QStringLiteral("content");
        parameters << parameter;
        return new QLabel(QStringLiteral("广告"));
    }
    QWidget* readerEndAdView(ViewController*, const QVariantMap& parameter, std::function<void(QSize)> rendered) override
    {
        log << QStringLiteral("end");
        parameters << parameter;
        // Calls the size callback before returning the view.
        rendered(QSize(300, 250));
        return new QLabel;
    }
    QWidget* cellAdView(ViewController*, const std::optional<QVariantMap>& parameter,
        std::function<void(QSize)> rendered) override
    {
        // The cell call records whether a parameter came, but does not add to the list of
        // parameters.
        log << (parameter ? QStringLiteral("cell with parameter") : QStringLiteral("cell"));
        rendered(QSize(375, 100));
        return new QLabel;
    }

    QStringList log;
    QList<QVariantMap> parameters;

private:
    std::set<Message> m_implemented;
};

class AdForwardingTest : public KitFixture {
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        AnalyticsConfiguration configuration;
        // Events go to the fake service's collect path; the queue lives in a per-test temporary
        // directory.
        configuration.collectorAddress = QUrl(service.baseUrl() + QStringLiteral("/collect"));
        configuration.queueFilePath = m_queue.filePath(QStringLiteral("events.jsonl"));
        // A 10 ms flush lets the collector receive events while adShows is waiting.
        configuration.flushIntervalMs = 10;
        AnalyticsClient::start(configuration);
        // A bare screen under the host that is passed as the asking screen.
        screen = new ViewController(host);
    }
    void TearDown() override
    {
        // The shared client is deleted before the fixture tears down the service it posts to.
        delete AnalyticsClient::sharedInstance();
        KitFixture::TearDown();
    }

    // The "ad_position" of every "ad_show" the collector has, once `count` arrived.
    QStringList adShows(int count)
    {
        QStringList positions;
        // Each poll rebuilds the list from everything collected so far, and the wait ends once
        // count positions are present. On timeout the partial list is returned for the comparison
        // to report.
        waitFor([&] {
            positions.clear();
            for (const QJsonValue& event : service.collected()) {
                const QJsonObject object = event.toObject();
                if (object.value("event").toString() != QStringLiteral("ad_show"))
                    continue;
                const QJsonObject properties = object.value("properties").toObject();
                // Every ad_show must carry the kit's channel.
                EXPECT_EQ(properties.value("ad_channel").toString(), QStringLiteral("mox-demo"));
                positions << properties.value("ad_position").toString();
            }
            return positions.size() >= count;
        });
        return positions;
    }

    QTemporaryDir m_queue;
    ViewController* screen = nullptr;
};

TEST_F(AdForwardingTest, OnlyTheInChapterMessageImplemented)
{
    auto delegate = std::make_shared<FakeAdDelegate>(std::set { ReaderAdDelegate::Message::ReaderContentAdView });
    kit().setReaderAdDelegate(delegate);
    // Only the in-chapter content view is reported as showable.
    EXPECT_TRUE(kit().showReaderContentAd(screen));
    EXPECT_FALSE(kit().canShowRewardAd(screen));
    EXPECT_FALSE(kit().newDayFirstOpenReaderShowAlertAd(screen));
    EXPECT_FALSE(kit().bookEndShowAd(screen));
    EXPECT_FALSE(kit().bookCellShowAd(screen));

    auto parameter = std::make_shared<QVariantMap>(QVariantMap { { "isDark", true } });
    // Placeholder number 0 of 1, with a shared parameter map.
    const auto factory = kit().placeholderView(screen, parameter, 0, 1, QRectF());
    ASSERT_TRUE(factory.has_value());
    // The factory takes the side: false is the front, true the back, and nullopt no side.
    std::unique_ptr<QWidget> front((*factory)(false));
    std::unique_ptr<QWidget> back((*factory)(true));
    EXPECT_NE(front, nullptr);
    EXPECT_NE(back, nullptr);
    ASSERT_EQ(delegate->parameters.size(), 2);
    EXPECT_EQ(delegate->parameters[0], (QVariantMap { { "isDark", true }, { "isBackSide", false } }));
    EXPECT_EQ(delegate->parameters[1], (QVariantMap { { "isDark", true }, { "isBackSide", true } }));
    // The factory writes isBackSide into the one shared map, so the map keeps the last value.
    EXPECT_EQ(parameter->value("isBackSide"), true) << "one dictionary for every call of the factory";
    std::unique_ptr<QWidget> slotless((*factory)(std::nullopt));
    // A call with no side removes the key from the shared map.
    EXPECT_FALSE(parameter->contains("isBackSide"));

    bool rendered = false;
    // Unimplemented end and cell views return null and never call the size callback.
    EXPECT_EQ(kit().bookEndShowAdView(screen, std::nullopt, [&](QSize) { rendered = true; }), nullptr);
    EXPECT_EQ(kit().bookCellShowAdView(screen, std::nullopt, [&](QSize) { rendered = true; }), nullptr);
    EXPECT_FALSE(rendered);
    // Three content calls: front, back and the call with no side.
    EXPECT_EQ(delegate->log, (QStringList { "content", "content", "content" }));
    EXPECT_EQ(adShows(1), (QStringList { "书末页" }))
        << "reported before the host is asked; in-chapter views when the reader shows them; cells report nothing";
}

TEST_F(AdForwardingTest, RewardWithoutDelegateReportsAndNeverCompletes)
{
    bool completed = false;
    // With no ad delegate set, the reward request is still reported, and its completion is never
    // called.
    kit().showRewardAd(screen, QVariantMap { { "isDark", false } }, [&](bool) { completed = true; });
    EXPECT_EQ(kit().newDayFirstOpenReaderAdView(screen, std::nullopt, {}), nullptr);
    EXPECT_EQ(adShows(2), (QStringList { "激励视频", "弹窗" }));
    EXPECT_FALSE(completed);

    // A factory is returned even with no delegate and no parameter.
    const auto factory = kit().placeholderView(screen, nullptr, 0, 0, QRectF());
    ASSERT_TRUE(factory.has_value());
    delete screen;
    // Once the asking screen is deleted, the factory returns null.
    EXPECT_EQ((*factory)(false), nullptr) << "the asking screen has gone";
}

TEST_F(AdForwardingTest, ImplementedMessagesReachTheHostWithTheirArguments)
{
    auto delegate = std::make_shared<FakeAdDelegate>(std::set { ReaderAdDelegate::Message::ShowRewardAd,
        ReaderAdDelegate::Message::ReaderEndAdView, ReaderAdDelegate::Message::CellAdView });
    kit().setReaderAdDelegate(delegate);
    std::optional<bool> rewarded;
    // The host is asked with no dictionary, and the fake grants at once.
    kit().showRewardAd(screen, std::nullopt, [&](bool granted) { rewarded = granted; });
    EXPECT_EQ(rewarded, std::optional<bool>(true));
    QSize endSize;
    std::unique_ptr<QWidget> end(kit().bookEndShowAdView(screen, std::nullopt, [&](QSize size) { endSize = size; }));
    EXPECT_EQ(endSize, QSize(300, 250));
    QSize cellSize;
    std::unique_ptr<QWidget> cell(kit().bookCellShowAdView(screen, std::nullopt, [&](QSize size) { cellSize = size; }));
    EXPECT_EQ(cellSize, QSize(375, 100));
    // A cell request without a size callback still reaches the host.
    std::unique_ptr<QWidget> plainCell(kit().bookCellShowAdView(screen, std::nullopt));
    EXPECT_EQ(delegate->log, (QStringList { "reward", "end", "cell", "cell" }));
    // Only the reward and end calls add parameters; both arrive as empty maps.
    EXPECT_EQ(delegate->parameters, (QList<QVariantMap> { {}, {} })) << "absent dictionaries arrive empty";
    // The reward and the end-page view are reported; the cell views report nothing.
    EXPECT_EQ(adShows(2), (QStringList { "激励视频", "书末页" }));
}

} // namespace

} // namespace moxsdk
