/*
 * Drives the reader's overlay menu from end to end on a manual clock. Each test opens a reader at
 * a chapter and taps the middle of the page to fade the bars in. It then clicks menu, settings,
 * chapter and back buttons and checks alpha values, stored settings, opened addresses, the shelf
 * offer and the requests sent to the fake service. Fades finish only when the test advances
 * ManualClock, usually by kFadeMs. Tests that loop over cases reset the service, run queued work
 * and deferred deletes, and remove the table and SDK directories after each case, so the next case
 * opens from an empty store.
 */
#include "../screen/ReaderScreenFixture.h"

#include "ManualClock.h"
#include "SyntheticMouse.h"

#include "ReaderMoxSDK/reader/menu/ReaderBottomView.h"
#include "ReaderMoxSDK/reader/menu/ReaderCoverView.h"
#include "ReaderMoxSDK/reader/menu/ReaderSettingView.h"
#include "ReaderMoxSDK/reader/menu/ReaderTopView.h"
#include "ReaderMoxSDK/reader/views/ReaderChapterName.h"

#include "ReaderMoxSDK/core/db/WCDBManager.h"
#include "ReaderMoxSDK/core/screens/SpaceView.h"
#include "ReaderMoxSDK/core/screens/SpaceViews.h"
#include "ReaderMoxSDK/core/shelf/ShelfWrites.h"
#include "ReaderMoxSDK/platform/ui/AlertController.h"
#include "ReaderMoxSDK/platform/ui/Animation.h"
#include "ReaderMoxSDK/platform/ui/Toast.h"
#include "ReaderMoxSDK/platform/ui/ToastView.h"
#include "ReaderMoxSDK/platform/ui/ViewLayer.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"
#include "ReaderMoxSDK/platform/ui/views/Slider.h"

#include <QJsonDocument>
#include <QPushButton>

namespace moxsdk {

namespace {

// One animation length plus one frame interval. Advancing by this lets the last frame of a fade
// land before the alpha is read.
constexpr int kFadeMs = ReaderCoverView::kAnimationMs + Animation::kFrameIntervalMs;

class ReaderCoverViewTest : public ReaderScreenFixture {
protected:
    void TearDown() override
    {
        ReaderScreenFixture::TearDown();
        // Screens left for later deletion go while the test clock still runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Clears the brightness settings so the dimming and follow-system state set in the
        // settings test does not carry into the next reader.
        UserDefaults& defaults = UserDefaults::standard();
        for (auto key : { QHReadConfig::QHUserDefaults::Bool::brightnessFollowSystem })
            defaults.removeObject(QHReadConfig::QHUserDefaults::userDefaultsKey(key));
        defaults.removeObject(QHReadConfig::QHUserDefaults::userDefaultsKey(QHReadConfig::QHUserDefaults::Float::brightness));
    }

    BookReaderViewController* openWithMenu()
    {
        // Waits for a page and for the book's catalogue model. Only then does the clock advance
        // finish the opening fade and the cover view get read.
        reader = openReader({ { "chapterId", QString::number(chapterIdOf(4)) } });
        EXPECT_TRUE(waitForPage(reader));
        EXPECT_TRUE(waitFor([&] { return reader->readModel() && reader->readModel()->bookListModel; }));
        clock.advance(kFadeMs);
        cover = reader->coverView();
        return reader;
    }
    void showBars()
    {
        // A middle-zone tap starts the bars' fade; the advance completes it.
        tap(reader, Zone::Middle);
        clock.advance(kFadeMs);
    }
    // Reads the alpha that ViewLayer keeps for the view, which is what the fades animate.
    static qreal alpha(QWidget* view) { return ViewLayer::alpha(view); }
    // True once some other controller is on top of the navigation stack.
    bool readerLeft() { return waitFor([&] { return navigation->topViewController() != reader.data(); }); }
    AlertController* shelfOffer()
    {
        // Returns nullptr if nothing is presented in time or if the presented controller is not an
        // AlertController.
        if (!waitFor([&] { return reader && reader->presentedViewController() != nullptr; }))
            return nullptr;
        return qobject_cast<AlertController*>(reader->presentedViewController());
    }
    int shelfPosts()
    {
        // Counts requests whose path contains /collect/book/; these are the shelf posts the
        // back-button cases expect.
        int count = 0;
        for (const QJsonValue& request : service.requests()) {
            if (request.toObject().value(QStringLiteral("path")).toString().contains(QStringLiteral("/collect/book/")))
                ++count;
        }
        return count;
    }

    ManualClock clock;
    // QPointer reads as null once the reader or cover is deleted, instead of dangling between
    // cases.
    QPointer<BookReaderViewController> reader;
    QPointer<ReaderCoverView> cover;
};

TEST_F(ReaderCoverViewTest, MiddleTapShowsTheBarsAndAnInterruptedFadeNeverLocksTheMenu)
{
    openWithMenu();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(alpha(cover), 0) << "starts hidden";
    showBars();
    EXPECT_EQ(alpha(cover), 1);
    EXPECT_EQ(alpha(cover->topView()), 1);
    EXPECT_EQ(alpha(cover->bottomView()), 1);
    // Showing the bars leaves the settings panel hidden.
    EXPECT_EQ(alpha(cover->setMoreView()), 0);

    // A tap beside the bars hides everything.
    QWidget* beside = cover->childAt(cover->rect().center());
    ASSERT_NE(beside, nullptr);
    // Clicks the child under the cover's centre, with the centre mapped into that child's
    // coordinates.
    QTest::mouseClick(beside, Qt::LeftButton, {}, beside->mapFrom(cover, cover->rect().center()));
    clock.advance(kFadeMs);
    EXPECT_EQ(alpha(cover), 0);

    // A fade cut short by another still lets the menu open next time.
    cover->hideOrShowBars();
    // The first fade is only 100 ms in when the right-zone tap starts another one. isAnimation
    // must still be false once both have had time to end.
    clock.advance(100);
    tap(reader, Zone::Right);
    clock.advance(kFadeMs);
    EXPECT_FALSE(cover->isAnimation());
    showBars();
    EXPECT_EQ(alpha(cover), 1);

    // Settings: the bars fade out, then the panel fades in.
    QTest::mouseClick(cover->bottomView()->buttonArray().at(2), Qt::LeftButton);
    // The first advance covers the bars' fade-out; the second covers the panel's fade-in plus one
    // frame.
    clock.advance(ReaderCoverView::kAnimationMs);
    clock.advance(kFadeMs);
    EXPECT_EQ(alpha(cover->setMoreView()), 1);
    EXPECT_EQ(alpha(cover), 1);
    EXPECT_EQ(alpha(cover->topView()), 0);
    // One hideOrShowBars hides the panel and the cover together.
    cover->hideOrShowBars();
    clock.advance(kFadeMs);
    EXPECT_EQ(alpha(cover), 0);
    EXPECT_EQ(alpha(cover->setMoreView()), 0);
}

TEST_F(ReaderCoverViewTest, MenuActions)
{
    openWithMenu();
    showBars();
    // The first bottom-bar button opens the catalogue address for this book, carrying an isReader
    // flag, and hides the menu.
    QTest::mouseClick(cover->bottomView()->buttonArray().at(0), Qt::LeftButton);
    ASSERT_FALSE(openedAddresses.isEmpty());
    EXPECT_TRUE(openedAddresses.last().startsWith(QStringLiteral("moxpath://chapterlist/%1").arg(kBookId))) << openedAddresses.last().toStdString();
    EXPECT_TRUE(openedAddresses.last().contains(QStringLiteral("isReader")));
    clock.advance(kFadeMs);
    EXPECT_EQ(alpha(cover), 0) << "the catalogue hides the menu";

    showBars();
    // The top bar's detail button opens the book's own address.
    QTest::mouseClick(cover->topView()->btnDetail(), Qt::LeftButton);
    EXPECT_EQ(openedAddresses.last(), QStringLiteral("moxpath://book/%1").arg(kBookId));

    Button* night = cover->bottomView()->btnSwitchNightMode();
    // The night button toggles: the first click switches the config to night mode with the night
    // skin and marks the button selected. The second click leaves both.
    QTest::mouseClick(night, Qt::LeftButton);
    EXPECT_TRUE(reader->config()->isNight());
    EXPECT_EQ(reader->config()->skinType(), ReaderSkinType::night);
    EXPECT_TRUE(night->isSelected());
    EXPECT_EQ(cover->bottomView()->palette().color(QPalette::Window), QColor(25, 24, 24));
    QTest::mouseClick(night, Qt::LeftButton);
    EXPECT_FALSE(reader->config()->isNight());
    EXPECT_NE(reader->config()->skinType(), ReaderSkinType::night);
}

TEST_F(ReaderCoverViewTest, TheChapterPillStaysItsFullTimeAfterEachChapterStep)
{
    openWithMenu();
    // The fades run on the test's clock.
    PlatformUI::setAnimationsEnabled(true);
    showBars();
    Button* nextChapter = cover->bottomView()->buttonSwithChapter().at(1);
    ReaderChapterName* pill = cover->chapterNameView();
    enum class Pill { Shown, Fading, Hidden };
    // A hidden pill is Hidden, a visible one at full alpha is Shown, and anything in between is
    // Fading.
    const auto state = [&] {
        if (!pill->isVisible())
            return Pill::Hidden;
        return alpha(pill) == 1.0 ? Pill::Shown : Pill::Fading;
    };
    struct Step {
        const char* name;
        int afterMs; // since the previous step
        bool click; // on the bottom bar's next-chapter button
        Pill after;
    };
    // Times are relative to the previous step. The pill stays fully shown 2000 ms from the latest
    // chapter step. A click at 1000 ms restarts the count, so 1999 ms later it is still shown. 1
    // ms past that plus half an animation it is mid-fade, and a click then brings it back for a
    // full 2000 ms.
    const Step steps[] = {
        { "a step shows the next chapter's name", 0, true, Pill::Shown },
        { "again within the 2 s", 1'000, true, Pill::Shown },
        { "2 s counted from the last step", 1'999, false, Pill::Shown },
        { "then it fades", 1 + ReaderCoverView::kAnimationMs / 2, false, Pill::Fading },
        { "shown again while fading", 0, true, Pill::Shown },
        { "its full time again", 1'999, false, Pill::Shown },
        { "then it fades out", 1 + kFadeMs, false, Pill::Hidden },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        clock.advance(step.afterMs);
        if (step.click) {
            // Each click must move exactly one chapter forward and put the new chapter's name on
            // the pill.
            const qint64 before = position(reader).chapterId;
            QTest::mouseClick(nextChapter, Qt::LeftButton);
            ASSERT_EQ(position(reader).chapterId, before + 1);
            EXPECT_EQ(pill->lbChapterTitle()->text(), reader->currentChapter()->chapterModel().chapterName);
        }
        EXPECT_EQ(state(), step.after) << "visible " << pill->isVisible() << ", alpha " << alpha(pill);
    }
}

TEST_F(ReaderCoverViewTest, BackWithAndWithoutTheShelfOffer)
{
    struct Case {
        const char* name;
        bool shelved;
        int choice; // offer button: 0 "暂不加入", 1 "加入书架"
        bool serviceRefuses;
        int posts;
        bool rowAfter;
        bool failureToast;
    };
    // A choice of -1 means no offer is expected: a shelved book leaves directly, still posting
    // once and keeping its row.
    const Case cases[] = {
        { "on the shelf: bookmark re-posted, no offer", true, -1, false, 1, true, false },
        { "not now", false, 0, false, 0, false, false },
        { "added", false, 1, false, 1, true, false },
        { "add refused: leaves with a failure toast", false, 1, true, 1, false, true },
    };
    setCurrentUser(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resetting the service clears its recorded requests and any fault left from the previous
        // case.
        service.reset();
        if (c.serviceRefuses)
            service.setFault({ { "path", "/union/mox-demo/collect/book/" }, { "code", 500 }, { "msg", "" } });
        if (c.shelved) {
            BookShelfDBModel row;
            row.bookId = kBookId;
            // A local row puts the book on the shelf before the reader opens.
            WCDBManager::insertBook(row);
        }
        openWithMenu();
        showBars();
        QTest::mouseClick(cover->topView()->buttonArray().at(0), Qt::LeftButton);
        if (c.choice >= 0) {
            AlertController* offer = shelfOffer();
            ASSERT_NE(offer, nullptr);
            EXPECT_EQ(offer->title(), QStringLiteral("喜欢这本书就加入书架吧?"));
            // Choice 0 clicks the offer's first button, anything else its second.
            QTest::mouseClick(offer->button(c.choice == 0 ? 0 : 1), Qt::LeftButton);
        }
        EXPECT_TRUE(readerLeft());
        // Posts go out asynchronously after the reader leaves, hence the wait for the expected
        // count.
        EXPECT_TRUE(waitFor([&] { return shelfPosts() == c.posts; }));
        // A row remains only when the book was shelved already or the add succeeded; a refused add
        // leaves none.
        EXPECT_EQ(WCDBManager::selectBook(kBookId).has_value(), c.rowAfter);
        if (c.failureToast) {
            ASSERT_TRUE(waitFor([&] { return Toast::currentToast(navigation->view()) != nullptr; }));
            EXPECT_EQ(Toast::currentToast(navigation->view())->text(), QStringLiteral("加入书架失败"));
        }
        // Runs queued work and deferred deletes, then removes the database and SDK directories so
        // the next case starts with no shelf row.
        drainMainQueue();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QDir(FileSystemPaths::caches() + QStringLiteral("/MoxSdkTables")).removeRecursively();
        QDir(SdkPaths::kSdkRootPath()).removeRecursively();
    }
}

// A shelved book left through the menu moves its server bookmark only to a
// page of the text on screen: with no chapter shown (the catalogue failed)
// or no page of its text (failed, or still on its way), the service keeps
// the place it has.
TEST_F(ReaderCoverViewTest, LeavingMovesTheServerBookmarkOnlyToAPageOfTheText)
{
    const QString listPath = QStringLiteral("/lisToRead/sdk/mox-demo/chapter/%1/list/").arg(kBookId);
    const QString contentPath = QStringLiteral("/lisToRead/sdk/mox-demo/chapter/%1/%2/content/").arg(kBookId).arg(chapterIdOf(4));
    struct Case {
        const char* name;
        QJsonObject fault;
        std::function<bool(BookReaderViewController*)> shown;
        std::optional<qint64> postedChapter;
    };
    // Each case waits for its own state: the space view, a page offering a retry, a chapter still
    // operating, or a ready page. Only the last case expects a bookmark post.
    const Case cases[] = {
        { "the catalogue failed", { { "path", listPath }, { "code", 500 }, { "msg", "" } },
            [](BookReaderViewController* r) { return spaceView(r->view()) && spaceView(r->view())->isVisible(); }, std::nullopt },
        { "the chapter's text failed", { { "path", contentPath }, { "malformed", true } },
            [](BookReaderViewController* r) { return r->currentContentView() && r->currentContentView()->page()->netErrorCallback(); },
            std::nullopt },
        { "the chapter's text on its way", { { "path", contentPath }, { "delayMs", 2000 } },
            [](BookReaderViewController* r) { return r->currentChapter() && r->currentChapter()->operating(); }, std::nullopt },
        { "a page of the text", {}, [](BookReaderViewController* r) { return pageReady(r); }, chapterIdOf(4) },
    };
    setCurrentUser(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service.reset();
        if (!c.fault.isEmpty())
            service.setFault(c.fault);
        BookShelfDBModel row;
        row.bookId = kBookId;
        WCDBManager::insertBook(row);
        reader = openReader({ { "chapterId", QString::number(chapterIdOf(4)) } });
        // Waits until the case's fault has produced the state it describes before the menu is
        // opened.
        ASSERT_TRUE(waitFor([&] { return c.shown(reader); }));
        cover = reader->coverView();

        // The menu as a user brings it, over whatever stands for the pages.
        SyntheticMouse(reader->view()).click(reader->view()->rect().center());
        clock.advance(kFadeMs);
        ASSERT_EQ(alpha(cover), 1);
        QWidget* back = cover->topView()->buttonArray().at(0);
        // The back button is clicked through the reader view, at the button's centre mapped into
        // reader coordinates.
        SyntheticMouse(reader->view()).click(back->mapTo(reader->view(), back->rect().center()));
        EXPECT_TRUE(readerLeft());

        bool settled = false;
        QObject waiting;
        // The callback sets settled once the shelf writes have been sent, so the request list
        // below is complete.
        ShelfWrites::shared().afterWritesSent(&waiting, [&] { settled = true; });
        ASSERT_TRUE(waitFor([&] { return settled; }));
        QList<QJsonObject> posted;
        for (const QJsonValue& request : service.requests()) {
            if (request.toObject().value(QStringLiteral("path")).toString().contains(QStringLiteral("/collect/book/")))
                posted.append(QJsonDocument::fromJson(request.toObject().value(QStringLiteral("body")).toString().toUtf8()).object());
        }
        if (!c.postedChapter) {
            EXPECT_TRUE(posted.isEmpty()) << "a bookmark was posted";
        } else {
            ASSERT_EQ(posted.size(), 1);
            // The bookmark names the chapter whose page was shown.
            EXPECT_EQ(posted.first().value("bookmarkChapter").toObject().value("chapterId").toInteger(), *c.postedChapter);
        }
        drainMainQueue();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QDir(FileSystemPaths::caches() + QStringLiteral("/MoxSdkTables")).removeRecursively();
        QDir(SdkPaths::kSdkRootPath()).removeRecursively();
    }
}

TEST_F(ReaderCoverViewTest, SettingsPanel)
{
    openWithMenu();
    ReaderSettingView* panel = cover->setMoreView();
    // The panel's first font button is the minus button, the second the plus button.
    const auto [minus, plus] = std::pair(panel->buttonFontSizeArray().at(0), panel->buttonFontSizeArray().at(1));

    // Font size within 12 to 25, each change paginated anew.
    const struct {
        int from;
        Button* button;
        int to;
    } fontCases[] = { { 18, plus, 19 }, { 25, plus, 25 }, { 12, minus, 12 }, { 13, minus, 12 } };
    for (const auto& c : fontCases) {
        reader->config()->setFontSize(c.from);
        panel->changeBgColor();
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_EQ(reader->config()->fontSize(), c.to) << c.from;
        EXPECT_EQ(panel->lbFontSize()->text(), QString::number(c.to));
    }
    // Font changes paginate anew, so a page must be ready before the next step.
    ASSERT_TRUE(waitForPage(reader));

    // The night theme's own swatch in night mode keeps night mode and its flag.
    const QString nightKey = QHReadConfig::QHUserDefaults::userDefaultsKey(QHReadConfig::QHUserDefaults::Bool::isNight);
    reader->config()->setNightMode(true);
    // Swatch 6 while in night mode keeps night mode and its stored flag. Swatch 3 clears both and
    // selects the pink skin with its panel colour.
    QTest::mouseClick(panel->skinTypeButtonArray().at(6), Qt::LeftButton);
    EXPECT_TRUE(reader->config()->isNight());
    EXPECT_EQ(UserDefaults::standard().boolean(nightKey), true);
    QTest::mouseClick(panel->skinTypeButtonArray().at(3), Qt::LeftButton);
    EXPECT_FALSE(reader->config()->isNight());
    EXPECT_EQ(UserDefaults::standard().boolean(nightKey), false);
    EXPECT_EQ(reader->config()->skinType(), ReaderSkinType::pink);
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(255, 249, 248));

    // Brightness dims the reader until it follows the system again.
    Slider* slider = panel->slider();
    slider->setValue(0.3);
    // Setting the value alone is not enough; the change handler is called so the panel applies it.
    panel->sliderValueDidChanged(slider);
    ASSERT_NE(cover->brightView(), nullptr);
    EXPECT_TRUE(cover->brightView()->isVisible());
    // The overlay's alpha is 1 minus the brightness: 0.3 gives 0.7.
    EXPECT_NEAR(ViewLayer::alpha(cover->brightView()), 0.7, 1e-6);
    EXPECT_FLOAT_EQ(reader->config()->brightness(), 0.3f);
    EXPECT_FALSE(reader->config()->brightnessFollowSystem());
    // Following the system hides the dimming view; a second click brings it back.
    QTest::mouseClick(panel->btnFollowSystem(), Qt::LeftButton);
    EXPECT_FALSE(cover->brightView()->isVisible());
    EXPECT_TRUE(reader->config()->brightnessFollowSystem());
    QTest::mouseClick(panel->btnFollowSystem(), Qt::LeftButton);
    EXPECT_TRUE(cover->brightView()->isVisible());
    // Brightness is stored as a float, so the slider is compared against 0.3f widened to double.
    EXPECT_DOUBLE_EQ(slider->value(), double(0.3f));

    // Page-turn style: the current one does nothing, the other paginates anew.
    reader->config()->setTransitionStyle(TransitionStyle::pageCurl);
    // The current style is page curl, so the second flip button switches to no animation and the
    // reader paginates anew.
    QTest::mouseClick(panel->buttonFlipModeArray().at(1), Qt::LeftButton);
    EXPECT_EQ(reader->config()->transitionStyle(), TransitionStyle::noneAnimation);
    ASSERT_TRUE(waitForPage(reader));
}

} // namespace

} // namespace moxsdk
