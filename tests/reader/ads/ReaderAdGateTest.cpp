/*
 * Runs the reader's ad gate through scripted scenarios. Each Scenario stores an initialDelay and a
 * period as the read document, and its Steps then open readers, move the manual clock, change
 * chapters and answer rewarded videos. Other steps check the unlock prompt, the new-day alert and
 * the seconds stored toward the first gate. The fixture builds on ReaderScreenFixture for the
 * window, navigation stack and reader helpers, and on FakeReaderHost, which holds each reward
 * request until the test answers it. Gating keys in UserDefaults are cleared around every test and
 * between scenarios, so no stored state passes from one scenario to the next.
 */
#include "ReaderHostFakes.h"
#include "../screen/ReaderScreenFixture.h"

#include "ManualClock.h"

#include "ReaderMoxSDK/reader/ads/ReaderAdGate.h"
#include "ReaderMoxSDK/reader/ads/ReaderShowAdType.h"

#include "ReaderMoxSDK/core/ads/ReadAdConfig.h"
#include "ReaderMoxSDK/platform/foundation/NetworkReachability.h"
#include "ReaderMoxSDK/platform/ui/AlertController.h"
#include "ReaderMoxSDK/platform/ui/Toast.h"
#include "ReaderMoxSDK/platform/ui/ToastView.h"
#include "ReaderMoxSDK/platform/ui/views/AttributedLabel.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"

#include <QLabel>
#include <QPushButton>

namespace moxsdk {

namespace {

class ReaderAdGateTest : public ReaderScreenFixture {
protected:
    void SetUp() override
    {
        ReaderScreenFixture::SetUp();
        // Starts from empty gating state, whatever an earlier test or run left behind in
        // UserDefaults.
        clearGating();
    }
    void TearDown() override
    {
        ReaderScreenFixture::TearDown();
        // Screens left for later deletion go while the test clock still runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Cleared only after those deletions, because a reader that goes away can store its
        // carried seconds, as the GoWithStack scenario expects.
        clearGating();
        // Drops the reachability reader that MobileNetworkAsksFirst installs, so its cellular
        // answer does not reach later tests.
        NetworkReachability::setReader({});
    }
    // Removes every key the gate persists: the read document, the carried seconds, the period
    // start and the two daily flags.
    static void clearGating()
    {
        UserDefaults& defaults = UserDefaults::standard();
        for (const QString& key : { ReadAdConfig::kStorageKey, ReadAdConfig::kReadIntervalSecondKey, ReadAdConfig::kPeriodPreviousDateKey,
                 ReaderShowAdType::kNeedShowNewDayKey, ReaderShowAdType::kInitialDelayKey })
            defaults.removeObject(key);
    }

    enum class Op {
        Open, // a reader opens, its first page on screen
        Read, // seconds of reading
        Covered, // seconds with another screen over the reader
        Check, // the reader moves to another chapter
        Earn, // confirm on the prompt, the host grants the reward, the thanks card dismissed
        Abandon, // confirm on the prompt, the video fails
        Close, // the reader is left
        Quit, // the application quits, the reader still on screen
        GoWithStack, // the reader goes with its whole stack, without disappearing
        Days, // the date moves on by days
        Months, // ... or by months
        ExpectPrompt, // value 1: the unlock prompt is on screen; 0: not
        // Value 1 means the reader's gate holds a new-day alert, and 0 means it holds none.
        ExpectNewDayAlert,
        ExpectCarried, // stored seconds toward the first gate
    };
    // value holds seconds for Read, Covered and ExpectCarried, days or months for Days and Months,
    // and 1 or 0 for ExpectPrompt and ExpectNewDayAlert.
    struct Step {
        Op op;
        qint64 value = 0;
    };
    struct Scenario {
        const char* name;
        // Seconds, written with period into the read document before the first step runs.
        qint64 initialDelay;
        qint64 period;
        QList<Step> steps;
    };

    // Steps run in order and stop at the first fatal failure, so later steps never act on a reader
    // that failed to open. A reader still open at the end is closed, so the next scenario starts
    // with none.
    void run(const Scenario& scenario)
    {
        UserDefaults::standard().setDictionary(ReadAdConfig::kStorageKey,
            { { "initialDelay", scenario.initialDelay }, { "period", scenario.period } });
        int index = 0;
        for (const Step& step : scenario.steps) {
            // The trace names the scenario and the zero-based step index, so a failure points at
            // the exact step.
            SCOPED_TRACE(::testing::Message() << scenario.name << ", step " << index++);
            perform(step);
            if (HasFatalFailure())
                return;
        }
        if (reader)
            perform({ Op::Close });
    }

    void perform(const Step& step)
    {
        switch (step.op) {
        case Op::Open:
            // Opens the reader at a fixed chapter and waits until its first page is laid out
            // before the next step.
            reader = openReader({ { "chapterId", QString::number(chapterIdOf(2)) } });
            ASSERT_TRUE(waitForPage(reader));
            break;
        case Op::Read:
            // Reading time is whatever the manual clock advances: Read 600 moves it by 600,000 ms
            // and nothing else.
            clock.advance(step.value * 1000);
            break;
        case Op::Covered:
            // Another screen covers the reader while the clock advances, and the pop brings the
            // reader back; the scenarios expect this time not to count as reading.
            navigation->pushViewController(new ViewController, false);
            clock.advance(step.value * 1000);
            navigation->popViewController(false);
            break;
        case Op::Check:
            // The chapter change is where the gate decides whether to show the prompt, so every
            // ExpectPrompt in the scenarios follows a Check.
            ASSERT_TRUE(turned(reader, [&] { reader->seekToNextChapter(); }));
            break;
        case Op::Earn:
        case Op::Abandon: {
            ASSERT_NE(prompt(), nullptr);
            // Counting the requests before the click proves that one confirmation asks for exactly
            // one video.
            const qsizetype requests = host.rewardParameters.size();
            QTest::mouseClick(prompt()->btnConfirm(), Qt::LeftButton);
            ASSERT_EQ(host.rewardParameters.size(), requests + 1) << "one video per confirmation";
            EXPECT_FALSE(prompt() && prompt()->isVisible()) << "the prompt goes while the video plays";
            // Answers the oldest held completion, as earned for Earn and as failed for Abandon.
            host.answerReward(step.op == Op::Earn);
            if (step.op == Op::Abandon) {
                // A failed video shows a toast on the reader's view instead of the thanks card.
                ASSERT_TRUE(waitFor([&] { return Toast::currentToast(reader->view()) != nullptr; }));
                EXPECT_EQ(Toast::currentToast(reader->view())->text(), QStringLiteral("视频加载失败"));
                break;
            }
            UnlockAdView* thanks = shownUnlockView();
            ASSERT_NE(thanks, nullptr);
            EXPECT_EQ(thanks->lbButtonTitle()->text(), QStringLiteral("我知道了"));
            QTest::mouseClick(thanks->btnConfirm(), Qt::LeftButton);
            // Lets the dismissal run on the main queue before checking that no unlock view is
            // still visible.
            drainMainQueue();
            EXPECT_EQ(shownUnlockView(), nullptr);
            break;
        }
        case Op::Close:
            closeReader();
            break;
        case Op::Quit:
            // Emits aboutToQuit through the meta-object system without ending the event loop, so
            // the reader stays on screen.
            ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit"));
            break;
        case Op::GoWithStack:
            // The reader is deleted along with its stack instead of being popped. A fresh stack
            // becomes the window's root so that later Open steps have a navigation controller.
            delete navigation;
            navigation = new BaseNavController(new ViewController);
            window->setRootViewController(navigation);
            reader = nullptr;
            break;
        case Op::Days:
            // Moving the date starts a new day for the gate; the scenarios use one day and one
            // month to show that both count.
            clock.setCurrentDateTime(clock.currentDateTime().addDays(step.value));
            break;
        case Op::Months:
            clock.setCurrentDateTime(clock.currentDateTime().addMonths(step.value));
            break;
        case Op::ExpectPrompt:
            EXPECT_EQ(prompt() != nullptr && prompt()->isVisible(), step.value == 1);
            break;
        case Op::ExpectNewDayAlert:
            EXPECT_EQ(reader->adGate()->newDayAlert() != nullptr, step.value == 1);
            break;
        case Op::ExpectCarried:
            EXPECT_EQ(ReadAdConfig::readIntervalSecond(), step.value);
            break;
        }
    }

    // Null when no reader is open, so an ExpectPrompt after Close checks for no prompt rather than
    // dereferencing null.
    UnlockAdView* prompt() const { return reader ? reader->adGate()->unlockPrompt() : nullptr; }
    // Returns the first visible UnlockAdView under the reader's view; after an earned reward this
    // is the thanks card. It needs an open reader.
    UnlockAdView* shownUnlockView() const
    {
        for (UnlockAdView* view : reader->view()->findChildren<UnlockAdView*>()) {
            if (view->isVisible())
                return view;
        }
        return nullptr;
    }
    // Pops the reader, runs queued main-queue work and deferred deletions so the reader is
    // destroyed before the next step, then forgets it.
    void closeReader()
    {
        navigation->popViewController(false);
        drainMainQueue();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        reader = nullptr;
    }

    // All reading time and dates come from this clock, so Read, Days and Months steps move them
    // without real waiting.
    ManualClock clock;
    FakeReaderHost host;
    // A QPointer, so a reader the engine deletes reads as null instead of dangling.
    QPointer<BookReaderViewController> reader;
};

TEST_F(ReaderAdGateTest, GatingScenarios)
{
    using O = Op;
    // With initialDelay 600, reading 599 seconds leaves the gate shut at the chapter change, and
    // one more second reaches 600 and shows the prompt. After an earned reward the next prompt
    // needs a full period: 1799 seconds show nothing, and the 1800th second shows it.
    const Scenario scenarios[] = {
        { "first gate after the initial delay of reading", 600, 1800,
            { { O::Open }, { O::ExpectNewDayAlert, 1 }, { O::Read, 599 }, { O::Check }, { O::ExpectPrompt, 0 }, { O::Read, 1 },
                { O::Check }, { O::ExpectPrompt, 1 } } },
        { "then every period after an unlock", 600, 1800,
            { { O::Open }, { O::Read, 600 }, { O::Check }, { O::Earn }, { O::ExpectPrompt, 0 }, { O::Read, 1799 }, { O::Check },
                { O::ExpectPrompt, 0 }, { O::Read, 1 }, { O::Check }, { O::ExpectPrompt, 1 }, { O::Earn }, { O::Read, 1000 },
                { O::Check }, { O::ExpectPrompt, 0 } } },
        { "an abandoned video puts the prompt back", 60, 1800,
            { { O::Open }, { O::Read, 60 }, { O::Check }, { O::Abandon }, { O::ExpectPrompt, 1 }, { O::Abandon },
                { O::ExpectPrompt, 1 }, { O::Earn }, { O::ExpectPrompt, 0 } } },
        { "time covered by another screen does not count", 600, 1800,
            { { O::Open }, { O::Read, 300 }, { O::Covered, 3000 }, { O::Check }, { O::ExpectPrompt, 0 }, { O::Read, 300 },
                { O::Check }, { O::ExpectPrompt, 1 } } },
        { "time carried to a later reader once", 600, 1800,
            { { O::Open }, { O::Read, 300 }, { O::Covered, 10 }, { O::Covered, 10 }, { O::ExpectCarried, 300 }, { O::Close },
                { O::ExpectCarried, 300 }, { O::Open }, { O::ExpectNewDayAlert, 0 }, { O::Read, 299 }, { O::Check },
                { O::ExpectPrompt, 0 }, { O::Read, 1 }, { O::Check }, { O::ExpectPrompt, 1 } } },
        { "a new day resets", 600, 1800,
            { { O::Open }, { O::Read, 600 }, { O::Check }, { O::ExpectPrompt, 1 }, { O::Close }, { O::Days, 1 }, { O::Open },
                { O::ExpectNewDayAlert, 1 }, { O::ExpectPrompt, 0 }, { O::ExpectCarried, 0 }, { O::Read, 599 }, { O::Check },
                { O::ExpectPrompt, 0 } } },
        { "the same day a month later is a new day", 600, 1800,
            { { O::Open }, { O::Read, 600 }, { O::Check }, { O::ExpectPrompt, 1 }, { O::Close }, { O::Months, 1 }, { O::Open },
                { O::ExpectNewDayAlert, 1 }, { O::ExpectPrompt, 0 } } },
        { "reading carried when the application quits", 600, 1800,
            { { O::Open }, { O::Read, 250 }, { O::Quit }, { O::ExpectCarried, 250 }, { O::Close }, { O::ExpectCarried, 250 } } },
        { "reading carried when the reader goes with its stack", 600, 1800,
            { { O::Open }, { O::Read, 250 }, { O::GoWithStack }, { O::ExpectCarried, 250 }, { O::Open }, { O::Read, 349 },
                { O::Check }, { O::ExpectPrompt, 0 }, { O::Read, 1 }, { O::Check }, { O::ExpectPrompt, 1 } } },
        { "the same day later on is no new day", 600, 1800,
            { { O::Open }, { O::Read, 100 }, { O::Close }, { O::Open }, { O::ExpectNewDayAlert, 0 }, { O::ExpectCarried, 100 } } },
        { "no initial delay: no prompt all day", 0, 60,
            { { O::Open }, { O::Read, 3600 }, { O::Check }, { O::ExpectPrompt, 0 } } },
    };
    for (const Scenario& scenario : scenarios) {
        run(scenario);
        // Clears what this scenario stored before the next scenario writes its own document.
        clearGating();
        // Each scenario starts a week later, so its first Open falls on a new day whatever date
        // the previous scenario left.
        clock.setCurrentDateTime(clock.currentDateTime().addDays(7));
        if (HasFatalFailure())
            return;
    }
}

TEST_F(ReaderAdGateTest, PromptTextsAndTheCloseControlLeavesTheReader)
{
    // Periods in seconds become minute and second texts: 1800 gives whole minutes, 90 splits into
    // 1 minute and 30 seconds, and 0 gives an empty text.
    const QList<QPair<qint64, QString>> durations { { 1800, "30分钟" }, { 90, "1分钟30秒" }, { 45, "45秒" }, { 0, "" } };
    for (const auto& [period, text] : durations)
        EXPECT_EQ(ReaderAdGate::durationText(period), text) << period;

    // An initialDelay of 60 means 60 seconds of reading and one chapter change raise the prompt.
    UserDefaults::standard().setDictionary(ReadAdConfig::kStorageKey, { { "initialDelay", 60 }, { "period", 1800 } });
    perform({ Op::Open });
    perform({ Op::Read, 60 });
    perform({ Op::Check });
    ASSERT_NE(prompt(), nullptr);
    EXPECT_EQ(prompt()->lbHint()->text(), QStringLiteral("观看视频广告，可免费阅读30分钟"));
    EXPECT_EQ(prompt()->lbButtonTitle()->text(), QStringLiteral("免费解锁精彩内容"));
    EXPECT_EQ(prompt()->geometry(), reader->view()->rect()) << "covers the reader";
    // The close control acts as the reader's back action: the shelf alert appears, and no video is
    // requested.
    QTest::mouseClick(prompt()->btnClose(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return reader->presentedViewController() != nullptr; })) << "the shelf offer of the back action";
    auto* alert = qobject_cast<AlertController*>(reader->presentedViewController());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), QStringLiteral("喜欢这本书就加入书架吧?"));
    EXPECT_TRUE(host.rewardParameters.isEmpty());
}

TEST_F(ReaderAdGateTest, MobileNetworkAsksFirst)
{
    struct Case {
        const char* name;
        bool cellular;
        int chosen; // -1 no alert expected, 0 cancel, 1 watch
        int requests;
        bool leaves;
    };
    const Case cases[] = {
        { "wifi or unknown: the video at once", false, -1, 1, false },
        { "cellular, watch", true, 1, 1, false },
        { "cellular, cancel", true, 0, 0, true },
    };
    UserDefaults::standard().setDictionary(ReadAdConfig::kStorageKey, { { "initialDelay", 60 }, { "period", 1800 } });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reachability answers cellular or not for each case; TearDown removes it afterwards.
        NetworkReachability::setReader([&c] { return c.cellular; });
        // Requests and held completions from the previous case are dropped, so each case counts
        // from zero.
        host.rewardParameters.clear();
        host.pendingRewards.clear();
        perform({ Op::Open });
        perform({ Op::Read, 60 });
        perform({ Op::Check });
        ASSERT_NE(prompt(), nullptr);
        QTest::mouseClick(prompt()->btnConfirm(), Qt::LeftButton);
        if (c.chosen >= 0) {
            EXPECT_TRUE(host.rewardParameters.isEmpty()) << "nothing before the alert is answered";
            ASSERT_TRUE(waitFor([&] { return reader->presentedViewController() != nullptr; }));
            auto* alert = qobject_cast<AlertController*>(reader->presentedViewController());
            ASSERT_NE(alert, nullptr);
            EXPECT_EQ(alert->message(), QStringLiteral("当前处于移动网络，播放视频会消耗流量，确认播放"));
            // The alert button index follows chosen: 0 cancels and 1 watches.
            QTest::mouseClick(alert->button(c.chosen), Qt::LeftButton);
            drainMainQueue();
        }
        EXPECT_EQ(host.rewardParameters.size(), c.requests);
        if (c.requests)
            EXPECT_EQ(host.rewardParameters.first(), (QVariantMap { { "isDark", false } }));
        if (c.leaves)
            EXPECT_TRUE(waitFor([&] { return reader && reader->presentedViewController() != nullptr; })) << "the shelf offer";
        closeReader();
        clearGating();
        // closeReader and clearGating wiped the document, so it is stored again for the next case.
        UserDefaults::standard().setDictionary(ReadAdConfig::kStorageKey, { { "initialDelay", 60 }, { "period", 1800 } });
    }
}

TEST_F(ReaderAdGateTest, RewardEarnedAfterTheReaderWentIsStillRecorded)
{
    UserDefaults::standard().setDictionary(ReadAdConfig::kStorageKey, { { "initialDelay", 60 }, { "period", 1800 } });
    perform({ Op::Open });
    perform({ Op::Read, 60 });
    perform({ Op::Check });
    ASSERT_NE(prompt(), nullptr);
    QTest::mouseClick(prompt()->btnConfirm(), Qt::LeftButton);
    ASSERT_EQ(host.pendingRewards.size(), 1);
    closeReader();
    // The held completion runs only after the reader is gone, yet it still records the day's first
    // gate and the period start.
    host.answerReward(true);
    EXPECT_EQ(ReaderShowAdType::initialDelay(), std::nullopt) << "the first gate is done for the day";
    ASSERT_TRUE(ReadAdConfig::periodPreviousDate().has_value());
    EXPECT_EQ(*ReadAdConfig::periodPreviousDate(), clock.currentDateTime()) << "a period starts at the reward";
}

TEST_F(ReaderAdGateTest, NewDayPopUpOnlyWithTheHostsView)
{
    struct Case {
        const char* name;
        bool offered;
        bool returnsView;
        bool shown;
    };
    const Case cases[] = {
        { "host returns a view", true, true, true },
        { "host returns none", true, false, false },
        { "host offers none", false, true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearGating();
        host.offersNewDay = c.offered;
        host.returnsNewDayView = c.returnsView;
        host.newDayParameters.clear();
        perform({ Op::Open });
        ReaderNewDayAlertView* alert = reader->adGate()->newDayAlert();
        EXPECT_EQ(alert != nullptr && alert->isVisible(), c.shown);
        EXPECT_EQ(host.newDayParameters.size(), c.offered ? 1 : 0);
        // The day's gate is stored as armed on opening, whether or not the pop-up shows.
        EXPECT_EQ(ReaderShowAdType::initialDelay(), std::optional<bool>(false)) << "the day's gate is armed in every case";
        if (alert) {
            // FakeReaderHost reports a rendered size of 300 by 400, and the carrier view takes
            // that height.
            EXPECT_EQ(alert->adCarrierView()->height(), 400) << "the height the host rendered";
            QTest::mouseClick(alert->btnClose(), Qt::LeftButton);
            EXPECT_FALSE(alert->isVisible()) << "closed";
        }
        closeReader();
    }
}

} // namespace

} // namespace moxsdk
