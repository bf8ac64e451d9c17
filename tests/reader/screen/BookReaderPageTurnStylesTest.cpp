#include "ReaderScreenFixture.h"

#include "ApplicationStates.h"
#include "SyntheticMouse.h"
#include "ads/ReaderHostFakes.h"

#include "ReaderMoxSDK/reader/ads/ReaderAdGate.h"
#include "ReaderMoxSDK/reader/ads/ReaderNewDayAlertView.h"
#include "ReaderMoxSDK/reader/ads/ReaderShowAdType.h"
#include "ReaderMoxSDK/reader/menu/ReaderCoverView.h"
#include "ReaderMoxSDK/reader/menu/ReaderTopView.h"

#include "ReaderMoxSDK/pxreader/PXCircleScrollView.h"
#include "ReaderMoxSDK/pxreader/PXGraduallyShowView.h"
#include "ReaderMoxSDK/pxreader/PXReaderView.h"

#include "ReaderMoxSDK/core/ads/ReadAdConfig.h"
#include "ReaderMoxSDK/core/screens/SpaceView.h"
#include "ReaderMoxSDK/core/screens/SpaceViews.h"
#include "ReaderMoxSDK/platform/foundation/NetworkReachability.h"
#include "ReaderMoxSDK/platform/ui/AlertController.h"
#include "ReaderMoxSDK/platform/ui/ScrollModel.h"
#include "ReaderMoxSDK/platform/ui/ViewLayer.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"

#include <QApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QWheelEvent>

namespace moxsdk {

namespace {

// The reader on a test clock, clicked through its window as a user would:
// every click goes to the view on top at that point.
class BookReaderPageTurnStylesTest : public ReaderScreenFixture {
protected:
    void SetUp() override
    {
        ReaderScreenFixture::SetUp();
        clock = &manualClock.emplace();
    }

    // Spins the event loop and moves the clock on until the condition holds.
    bool stepUntil(const std::function<bool()>& condition, qint64 stepMs = 50)
    {
        return waitFor(
            [&] {
                if (condition())
                    return true;
                clock->advance(stepMs);
                return condition();
            },
            15000);
    }
    ::testing::AssertionResult ready(BookReaderViewController* reader)
    {
        if (stepUntil([&] { return pageReady(reader); }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "no laid-out page at rest";
    }

    static QPoint zonePoint(BookReaderViewController* reader, Zone zone)
    {
        const int w = reader->view()->width();
        const int x = zone == Zone::Left ? w / 6 : zone == Zone::Middle ? w / 2 : w * 5 / 6;
        return { x, reader->view()->height() / 2 };
    }
    void click(BookReaderViewController* reader, QPoint point)
    {
        SyntheticMouse(reader->view()).click(point);
    }
    void click(BookReaderViewController* reader, Zone zone) { click(reader, zonePoint(reader, zone)); }
    // The centre of `widget`, clicked wherever the reader's view is on top there.
    void clickOver(BookReaderViewController* reader, QWidget* widget)
    {
        click(reader, widget->mapTo(reader->view(), widget->rect().center()));
    }

    static bool menuOpen(BookReaderViewController* reader)
    {
        ReaderCoverView* cover = reader->coverView();
        return ViewLayer::alpha(cover) == 1.0 && ViewLayer::alpha(cover->topView()) == 1.0;
    }
    static bool menuClosed(BookReaderViewController* reader) { return ViewLayer::alpha(reader->coverView()) == 0.0; }

    void storeStyle(int raw)
    {
        UserDefaults::standard().setInteger(
            QHReadConfig::QHUserDefaults::userDefaultsKey(QHReadConfig::QHUserDefaults::Int::transitionStyle), raw);
    }

    // Leaves the reader and lets everything it left for later go.
    void closeReader()
    {
        navigation->popViewController(false);
        drainMainQueue();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        drainMainQueue();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template<typename T>
    static int alive()
    {
        int count = 0;
        for (QWidget* widget : QApplication::allWidgets())
            count += qobject_cast<T*>(widget) ? 1 : 0;
        return count;
    }

    ManualClock* clock = nullptr;
};

// Every value a settings file may hold, the ones the panel cannot set
// included: the page turns, a centre tap opens the menu, chapters are crossed.
TEST_F(BookReaderPageTurnStylesTest, EveryStoredStyleTurnsOpensTheMenuAndCrossesChapters)
{
    for (int raw : { -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 42 }) {
        SCOPED_TRACE(raw);
        storeStyle(raw);
        const TransitionStyle style = transitionStyleFromRawValue(raw).value_or(TransitionStyle::pageCurl);
        const bool automatic = style == TransitionStyle::autoGradually;
        BookReaderViewController* reader = openReader({ { "chapterId", QString::number(chapterIdOf(11)) } });
        ASSERT_TRUE(ready(reader));
        ASSERT_EQ(reader->config()->transitionStyle(), style);
        ASSERT_EQ(position(reader).chapterId, chapterIdOf(11));
        ASSERT_EQ(position(reader).index, 0);

        // The page turns: by a right click, or by reading on in automatic reading.
        if (automatic) {
            ASSERT_TRUE(stepUntil([&] { return reader->pageViewController()->speed() > 0; })) << "reading starts by itself";
            clock->advance(2 * 240 * qint64(reader->pageViewController()->view()->height() + 2));
            ASSERT_TRUE(stepUntil([&] { return position(reader).index == 1; }, 240)) << "the next page revealed";
        } else {
            click(reader, Zone::Right);
            ASSERT_TRUE(stepUntil([&] { return position(reader).index == 1 && pageReady(reader); }));
        }

        // A centre tap opens the menu; a tap on it closes it again.
        click(reader, Zone::Middle);
        ASSERT_TRUE(stepUntil([&] { return menuOpen(reader); })) << "the menu opens";
        if (automatic)
            EXPECT_EQ(reader->pageViewController()->speed(), 0) << "reading pauses under the menu";
        click(reader, Zone::Middle);
        ASSERT_TRUE(stepUntil([&] { return menuClosed(reader); })) << "the menu closes";
        if (automatic) {
            click(reader, Zone::Middle);
            EXPECT_TRUE(stepUntil([&] { return reader->pageViewController()->speed() > 0; })) << "a tap reads on";
        }

        // Back over the start of chapter 11 into chapter 10, and on again.
        if (automatic) {
            reader->seekToPrevPage();
            ASSERT_TRUE(stepUntil([&] { return position(reader).index == 0; }));
            reader->seekToPrevPage();
        } else {
            click(reader, Zone::Left);
            ASSERT_TRUE(stepUntil([&] { return position(reader).index == 0 && pageReady(reader); }));
            click(reader, Zone::Left);
        }
        ASSERT_TRUE(stepUntil([&] { return position(reader).chapterId == chapterIdOf(10) && pageReady(reader); }));
        EXPECT_EQ(position(reader).index, position(reader).count - 1) << "the last page of chapter 10";
        if (automatic) {
            clock->advance(2 * 240 * qint64(reader->pageViewController()->view()->height() + 2));
        } else {
            click(reader, Zone::Right);
        }
        ASSERT_TRUE(stepUntil([&] { return position(reader).chapterId == chapterIdOf(11); }, automatic ? 240 : 50));
        EXPECT_EQ(position(reader).index, 0);
        closeReaderForgettingIt();
    }
}

// Three clicks faster than a turn: three pages on; the pages of the turns
// that were overtaken go with the reader at the latest (unshown ones at once).
TEST_F(BookReaderPageTurnStylesTest, QuickStepsEachTurnAPageAndLeaveNoViewsBehind)
{
    for (int raw = 0; raw <= 7; ++raw) {
        SCOPED_TRACE(raw);
        storeStyle(raw);
        BookReaderViewController* reader = openReader({ { "chapterId", QString::number(chapterIdOf(11)) } });
        ASSERT_TRUE(ready(reader));
        for (int i = 0; i < 3; ++i) {
            click(reader, Zone::Right);
            clock->advance(20);
        }
        ASSERT_TRUE(stepUntil([&] { return position(reader).index == 3 && pageReady(reader); }))
            << "now on page " << position(reader).index;
        clock->advance(2000);
        drainMainQueue();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(position(reader).index, 3);
        closeReader();
        EXPECT_EQ(alive<QHReadContentView>(), 0);
        EXPECT_EQ(alive<PXReaderView>(), 0);
        QDir(SdkPaths::kSdkRootPath()).removeRecursively();
    }
}

TEST_F(BookReaderPageTurnStylesTest, ADeletedReaderLeavesNoPageHeaderOrTimer)
{
    storeStyle(int(TransitionStyle::verticalScroll));
    BookReaderViewController* reader = openReader({ { "chapterId", QString::number(chapterIdOf(11)) } });
    ASSERT_TRUE(ready(reader));
    QPointer<ReaderHintHeaderFooterView> header = reader->hintHeaderFooterView();
    ASSERT_TRUE(header);

    // Out of the vertical scroll the pages carry their own header again.
    reader->config()->setTransitionStyle(TransitionStyle::horizontalCover);
    reader->reload(true);
    ASSERT_TRUE(ready(reader));
    EXPECT_FALSE(header) << "the fixed header is deleted, not just taken off the screen";

    // A turn asked for while another runs, then automatic reading, then gone.
    click(reader, Zone::Right);
    clock->advance(20);
    click(reader, Zone::Right);
    reader->config()->setTransitionStyle(TransitionStyle::autoGradually);
    reader->reload(true);
    ASSERT_TRUE(stepUntil([&] { return reader->pageViewController()->speed() > 0; }));
    clock->advance(1000);

    closeReader();
    EXPECT_EQ(alive<QHReadContentView>(), 0);
    EXPECT_EQ(alive<PXReaderView>(), 0);
    EXPECT_EQ(alive<ReaderHintHeaderFooterView>(), 0);
    EXPECT_EQ(alive<PXGraduallyShowView>(), 0);
    EXPECT_EQ(clock->activeTimers(), 0u);
}

// The scroll styles answer the mouse wheel: a notch is a page where pages
// snap, a few lines in the free vertical scroll.
TEST_F(BookReaderPageTurnStylesTest, TheWheelScrollsTheScrollStyles)
{
    for (TransitionStyle style : { TransitionStyle::horizontalScroll, TransitionStyle::verticalScroll,
             TransitionStyle::horizontalPageScroll, TransitionStyle::verticalPageScroll }) {
        SCOPED_TRACE(int(style));
        storeStyle(int(style));
        BookReaderViewController* reader = openReader({ { "chapterId", QString::number(chapterIdOf(11)) } });
        ASSERT_TRUE(ready(reader));
        QWidget* pages = reader->pageViewController()->view();
        const QPoint centre = pages->rect().center();
        int notches = 0;
        while (position(reader).index == 0 && notches < 40) {
            // As the window delivers a wheel: to the view under the pointer,
            // then up through the parents until one takes it.
            for (QWidget* receiver = pages->childAt(centre); receiver; receiver = receiver->parentWidget()) {
                const QPointF local = receiver->mapFrom(pages->window(), pages->mapTo(pages->window(), centre));
                QWheelEvent wheel(local, pages->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
                wheel.ignore();
                QCoreApplication::sendEvent(receiver, &wheel);
                if (wheel.isAccepted())
                    break;
            }
            ++notches;
            clock->advance(400);
            drainMainQueue();
        }
        EXPECT_EQ(position(reader).index, 1);
        if (style != TransitionStyle::verticalScroll)
            EXPECT_EQ(notches, 1) << "a notch per page where pages snap";
        closeReaderForgettingIt();
    }
}

TEST_F(BookReaderPageTurnStylesTest, AFreeSidewaysDragComesToRestOnAWholePage)
{
    storeStyle(int(TransitionStyle::horizontalScroll));
    BookReaderViewController* reader = openReader({ { "chapterId", QString::number(chapterIdOf(11)) } });
    ASSERT_TRUE(ready(reader));
    QWidget* pages = reader->pageViewController()->view();
    const int w = pages->width();
    const qreal y = pages->height() / 2.0;
    for (const auto& [to, index] : { std::pair(0.55, 0), std::pair(0.35, 1) }) {
        SyntheticMouse mouse(pages);
        mouse.press({ w * 0.9, y });
        for (int i = 1; i <= 20; ++i) {
            clock->advance(16);
            mouse.move({ w * 0.9 + (to - 0.9) * w * i / 20, y });
        }
        clock->advance(300); // held still: no fling
        mouse.release({ w * to, y });
        clock->advance(1000);
        ASSERT_TRUE(stepUntil([&] { return pageReady(reader); }));
        EXPECT_EQ(position(reader).index, index);
        QHReadContentView* shown = reader->currentContentView();
        EXPECT_EQ(shown->mapTo(pages, QPoint()).x(), 0) << "not left half-turned";
    }
}

// The catalogue fails while the new-day pop-up is up: the pop-up still
// closes, the failure view still retries, and the menu leads out.
TEST_F(BookReaderPageTurnStylesTest, AFailedOpeningKeepsThePopUpClosableAndAWayOut)
{
    FakeReaderHost host;
    UserDefaults::standard().removeObject(ReaderShowAdType::kNeedShowNewDayKey);
    service.setFault({ { "path", QStringLiteral("/lisToRead/sdk/mox-demo/chapter/%1/list/").arg(kBookId) }, { "code", 500 }, { "msg", "" } });
    BookReaderViewController* reader = openReader();
    ASSERT_TRUE(stepUntil([&] { return spaceView(reader->view()) && spaceView(reader->view())->isVisible(); }));
    SpaceView* failure = spaceView(reader->view());
    auto* popUp = reader->view()->findChild<ReaderNewDayAlertView*>();
    ASSERT_NE(popUp, nullptr) << "the new-day pop-up came first";
    QPointer<ReaderNewDayAlertView> watchedPopUp(popUp);

    // The pop-up's close button is on top where it is drawn, and closes it.
    QWidget* root = reader->view();
    const QPoint closeAt = popUp->btnClose()->mapTo(root, popUp->btnClose()->rect().center());
    EXPECT_TRUE(root->childAt(closeAt) == popUp->btnClose() || popUp->btnClose()->isAncestorOf(root->childAt(closeAt)));
    clickOver(reader, popUp->btnClose());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(watchedPopUp && watchedPopUp->isVisible()) << "closed over the failure view";

    // The retry button is reachable as it stands.
    const QPoint retryAt = failure->button()->mapTo(root, failure->button()->rect().center());
    EXPECT_TRUE(root->childAt(retryAt) == failure->button());

    // A tap on the failure view brings the menu; its back button leaves.
    click(reader, Zone::Middle);
    ASSERT_TRUE(stepUntil([&] { return menuOpen(reader); }));
    QWidget* back = reader->coverView()->topView()->buttonArray().at(0);
    clickOver(reader, back);
    if (stepUntil([&] { return reader->presentedViewController() != nullptr; }, 50)) {
        auto* offer = qobject_cast<AlertController*>(reader->presentedViewController());
        ASSERT_NE(offer, nullptr);
        QTest::mouseClick(offer->button(0), Qt::LeftButton);
    }
    EXPECT_TRUE(stepUntil([&] { return navigation->topViewController() != reader; })) << "the reader was left";
    UserDefaults::standard().removeObject(ReaderShowAdType::kNeedShowNewDayKey);
}

// Automatic reading turns no page unseen: under another screen of the kit,
// with the app inactive, under the unlock card or while the unlock it
// confirmed waits for the host's video it stops where it stands,
// a page reported meanwhile (a chapter handed over, a theme change) does not
// start it again, and it reads on once the reader is seen again.
TEST_F(BookReaderPageTurnStylesTest, AutomaticReadingPausesWhileTheReaderIsUnseen)
{
    FakeReaderHost host;
    host.offersNewDay = false;
    ScopedApplicationState active;
    const auto clearGating = [] {
        for (const QString& key : { ReadAdConfig::kStorageKey, ReadAdConfig::kReadIntervalSecondKey, ReadAdConfig::kPeriodPreviousDateKey,
                 ReaderShowAdType::kNeedShowNewDayKey, ReaderShowAdType::kInitialDelayKey })
            UserDefaults::standard().removeObject(key);
    };
    const auto unlockCard = [](BookReaderViewController* reader) -> UnlockAdView* {
        for (UnlockAdView* card : reader->view()->findChildren<UnlockAdView*>()) {
            if (card->isVisible())
                return card;
        }
        return nullptr;
    };
    // A minute read, then the next chapter: the first unlock of the day is due.
    const auto bringPrompt = [&](BookReaderViewController* reader) {
        clock->advance(61 * 1000);
        reader->seekToNextChapter();
        ASSERT_NE(reader->adGate()->unlockPrompt(), nullptr);
    };
    const auto confirmPrompt = [](BookReaderViewController* reader) {
        UnlockAdView* prompt = reader->adGate()->unlockPrompt();
        ASSERT_NE(prompt, nullptr);
        QTest::mouseClick(prompt->btnConfirm(), Qt::LeftButton);
    };
    // The host's video earns the reward; the thanks card is tapped away.
    const auto earnReward = [&](BookReaderViewController* reader) {
        ASSERT_FALSE(host.pendingRewards.isEmpty());
        host.answerReward(true);
        UnlockAdView* thanks = unlockCard(reader);
        ASSERT_NE(thanks, nullptr);
        QTest::mouseClick(thanks->btnConfirm(), Qt::LeftButton);
    };
    struct Case {
        const char* name;
        std::function<void(BookReaderViewController*)> hide;
        std::function<void(BookReaderViewController*)> show;
    };
    const Case cases[] = {
        { "another screen over the reader", [&](BookReaderViewController*) { navigation->pushViewController(new ViewController, false); },
            [&](BookReaderViewController*) { navigation->popViewController(false); } },
        { "the app inactive", [](BookReaderViewController*) { ScopedApplicationState::moveTo(Qt::ApplicationInactive); },
            [](BookReaderViewController*) { ScopedApplicationState::moveTo(Qt::ApplicationActive); } },
        { "the unlock prompt and its thanks card", bringPrompt,
            [&](BookReaderViewController* reader) {
                confirmPrompt(reader);
                earnReward(reader);
            } },
        { "the host's rewarded video on its way",
            [&](BookReaderViewController* reader) {
                bringPrompt(reader);
                confirmPrompt(reader);
                ASSERT_EQ(host.pendingRewards.size(), 1);
                ASSERT_EQ(unlockCard(reader), nullptr) << "no card of the kit over the pages";
            },
            earnReward },
        { "the unlock prompt, confirmed once the host offers no video any more", bringPrompt,
            [&](BookReaderViewController* reader) {
                KitHost::shared().readerAdDelegate = nullptr;
                confirmPrompt(reader);
                KitHost::shared().readerAdDelegate = &host;
            } },
        { "the mobile-network alert after the confirm",
            [&](BookReaderViewController* reader) {
                NetworkReachability::setReader([] { return true; });
                bringPrompt(reader);
                confirmPrompt(reader);
                ASSERT_TRUE(stepUntil([&] { return reader->presentedViewController() != nullptr; }));
            },
            [&](BookReaderViewController* reader) {
                auto* alert = qobject_cast<AlertController*>(reader->presentedViewController());
                ASSERT_NE(alert, nullptr);
                QTest::mouseClick(alert->button(1), Qt::LeftButton);
                ASSERT_TRUE(stepUntil([&] { return host.pendingRewards.size() == 1; }));
                earnReward(reader);
            } },
    };
    const auto restoreNetwork = qScopeGuard([] { NetworkReachability::setReader({}); });
    storeStyle(8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearGating();
        UserDefaults::standard().setDictionary(ReadAdConfig::kStorageKey, { { "initialDelay", 60 }, { "period", 1800 } });
        BookReaderViewController* reader = openReader({ { "chapterId", QString::number(chapterIdOf(11)) } });
        ASSERT_TRUE(ready(reader));
        ASSERT_TRUE(stepUntil([&] { return reader->pageViewController()->speed() > 0; })) << "reading starts by itself";
        const qint64 pageMs = 2 * 240 * qint64(reader->pageViewController()->view()->height() + 2);

        c.hide(reader);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(ready(reader));
        ASSERT_TRUE(redrawn(reader, [&] { reader->reload(false); }));
        const Position hidden = position(reader);
        for (int step = 0; step < 4; ++step) {
            drainMainQueue();
            clock->advance(pageMs / 2);
        }
        EXPECT_EQ(position(reader), hidden) << "no page turned unseen";
        EXPECT_EQ(reader->pageViewController()->speed(), 0);
        EXPECT_EQ(reader->readModel()->readerRecord->chapterListModel->chapterId, hidden.chapterId);
        EXPECT_EQ(reader->readModel()->readerRecord->pageNum, hidden.index);

        c.show(reader);
        if (HasFatalFailure())
            return;
        EXPECT_TRUE(stepUntil([&] { return position(reader).index == hidden.index + 1; }, 1000)) << "reading goes on";
        closeReaderForgettingIt();
    }
    clearGating();
}

} // namespace

} // namespace moxsdk
