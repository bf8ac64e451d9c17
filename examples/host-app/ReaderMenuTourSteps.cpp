/*
 * Builds the reader's menu and advertisement steps of the screenshot tour. They open one sample
 * book by route from the host screen, then act on the reader left on top of the kit's stack.
 * shownReader is the shared lookup: it gives the reader only when it is the top screen of the tab
 * bar's navigation stack, and each later step returns early otherwise. The steps rely on their
 * order: the pop-up closes before the bars show, the menu is hidden before paging, and the
 * advertisement page is reached before stepping back for the unlock prompt.
 */
#include "ReaderMenuTourSteps.h"

#include "HostApp.h"
#include "HostScreen.h"
#include "ReaderMoxSDK/sdk/ReaderTavSDK.h"

#include "ReaderMoxSDK/reader/ads/ReaderAdGate.h"
#include "ReaderMoxSDK/reader/ads/ReaderContentAds.h"
#include "ReaderMoxSDK/reader/ads/ReaderShowAdType.h"
#include "ReaderMoxSDK/reader/menu/ReaderBottomView.h"
#include "ReaderMoxSDK/reader/menu/ReaderCoverView.h"
#include "ReaderMoxSDK/reader/page/QHReadContentView.h"
#include "ReaderMoxSDK/reader/screen/BookReaderViewController.h"

#include "ReaderMoxSDK/core/ads/ReadAdConfig.h"
#include "ReaderMoxSDK/platform/foundation/UserDefaults.h"
#include "ReaderMoxSDK/core/screens/TabBarController.h"
#include "ReaderMoxSDK/platform/ui/NavigationController.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"

namespace moxsdk {

namespace {

constexpr qint64 kTourBookId = 1002;
// Book id × 100000 + 2 gives 1002 × 100000 + 2 = 100200002.
constexpr qint64 kTourChapterId = kTourBookId * 100000 + 2;

BookReaderViewController* shownReader()
{
    kit::TabBarController* tabBar = ReaderTavSDK::shared().tabBarController();
    NavigationController* outer = tabBar ? tabBar->navigationController() : nullptr;
    // qobject_cast gives null when another screen, such as a routed page, is on top.
    return outer ? qobject_cast<BookReaderViewController*>(outer->topViewController()) : nullptr;
}

ReaderCoverView* shownMenu()
{
    BookReaderViewController* reader = shownReader();
    return reader ? reader->coverView() : nullptr;
}

} // namespace

QList<ScreenshotTour::Step> readerMenuTourSteps(HostApp* app)
{
    return {
        { QStringLiteral("10-reader-new-day-popup.png"),
            [app] {
                // The first opening of a day, whatever the demo did before.
                UserDefaults::standard().removeObject(ReaderShowAdType::kNeedShowNewDayKey);
                app->showHostScreen();
                ReaderTavSDK::shared().openTavSdkFromViewController(
                    app->hostScreen(), QStringLiteral("moxpath://reader/%1?chapterId=%2").arg(kTourBookId).arg(kTourChapterId));
            } },
        { QStringLiteral("11-reader-menu.png"),
            [] {
                BookReaderViewController* reader = shownReader();
                if (!reader)
                    return;
                // The new-day pop-up from the step before is closed only if it is still showing,
                // so the bars are not drawn under it.
                if (ReaderNewDayAlertView* popUp = reader->adGate()->newDayAlert())
                    popUp->btnClose()->click();
                reader->coverView()->hideOrShowBars();
            } },
        { QStringLiteral("12-reader-settings.png"),
            [] {
                if (ReaderCoverView* menu = shownMenu()) {
                    // Hiding everything first leaves only the settings panel over the page.
                    menu->hideAll();
                    menu->showSetMoreView();
                }
            } },
        { QStringLiteral("13-reader-ad-page.png"),
            [] {
                BookReaderViewController* reader = shownReader();
                if (!reader)
                    return;
                reader->coverView()->hideAll();
                // On to the first advertisement page of the chapter.
                for (int turn = 0; turn < 8; ++turn) {
                    // The check comes before each turn, so a page already holding an advertisement
                    // is kept. After eight turns without one, the step stops on whatever page it
                    // reached.
                    QHReadContentView* page = reader->currentContentView();
                    if (page && ReaderContentAds::isAdPage(page->page()->segment()))
                        break;
                    reader->seekToNextPage(false);
                }
            } },
        { QStringLiteral("14-reader-unlock-prompt.png"),
            [] {
                BookReaderViewController* reader = shownReader();
                if (!reader)
                    return;
                // Steps back from the advertisement page to the page before it, which the prompt
                // then covers.
                reader->seekToPrevPage();
                // The day's first gate reached, for this one picture only.
                const std::optional<QVariantMap> document = ReadAdConfig::read();
                UserDefaults::standard().setDictionary(ReadAdConfig::kStorageKey, { { "period", 1800 }, { "initialDelay", 600 } });
                // The initial delay is switched on only around the call that raises the rewarded
                // video, and switched off again right after, so the short settings written above
                // apply to this one gate.
                ReaderShowAdType::updateInitialDelay(true);
                reader->adGate()->showRewardedVideoAd();
                ReaderShowAdType::updateInitialDelay(false);
                // Writes back the configuration read before the change, when one was stored.
                if (document)
                    UserDefaults::standard().setDictionary(ReadAdConfig::kStorageKey, *document);
            } },
    };
}

} // namespace moxsdk
