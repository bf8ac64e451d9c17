/*
 * Builds the shelf steps of the screenshot tour. The first step records a browse history, then
 * posts the books of kShelf to the server shelf one at a time, with each request's callback
 * posting the next. Only after the last post does it open the kit on its shelf, and its longer
 * settle time covers these requests. kitShelf is the entry point of every step: it pops routed
 * screens, selects the shelf tab and gives the shelf's root screen, or null. Later steps drive the
 * shelf through its menu and button handlers.
 */
#include "ShelfTourSteps.h"

#include "HostApp.h"
#include "HostScreen.h"
#include "ReaderMoxSDK/sdk/ReaderTavSDK.h"

#include "ReaderMoxSDK/core/db/WCDBManager.h"
#include "ReaderMoxSDK/platform/foundation/UserDefaults.h"
#include "ReaderMoxSDK/core/screens/TabBarController.h"
#include "ReaderMoxSDK/core/shelf/AddBookShelf.h"
#include "ReaderMoxSDK/books/shelf/BookManageViewController.h"
#include "ReaderMoxSDK/books/shelf/BookShelfMenu.h"
#include "ReaderMoxSDK/books/shelf/BookShelfViewController.h"
#include "ReaderMoxSDK/platform/ui/Clock.h"
#include "ReaderMoxSDK/platform/ui/NavigationController.h"
#include "ReaderMoxSDK/platform/ui/list/TableView.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"
#include "ReaderMoxSDK/platform/ui/views/PopupMenu.h"

#include <memory>

namespace moxsdk {

namespace {

// Books put on the device user's server shelf, with the chapter read so far
// (book id × 100000 + chapter index; 0: not started).
const AddBookShelf::Bookmark kShelf[] = {
    { 2003, 0, 0 },
    { 1004, 0, 0 },
    { 2002, 200200012, 40 },
    { 1003, 0, 0 },
    { 2001, 0, 0 },
    { 1002, 100200064, 100 },
    { 1001, 100100005, 20 },
};
// Three seconds, five times the tour's default of 600 ms, for the steps that wait on shelf
// requests.
constexpr int kShelfSettleMs = 3000;

BookShelfViewController* kitShelf()
{
    kit::TabBarController* tabBar = ReaderTavSDK::shared().tabBarController();
    if (!tabBar)
        return nullptr;
    // Routed screens an earlier visit left over the tab bar go first.
    if (NavigationController* outer = tabBar->navigationController())
        outer->popToRootViewController(false);
    tabBar->setSelectedIndex(0);
    auto* navigation = qobject_cast<NavigationController*>(tabBar->selectedViewController());
    // The shelf is the first screen of the selected tab's stack. value(0) gives null for an empty
    // stack, and the cast gives null for any other screen.
    return navigation ? qobject_cast<BookShelfViewController*>(navigation->viewControllers().value(0)) : nullptr;
}

// What the reader leaves in the history when books are opened, newest last.
void recordHistory()
{
    // Milliseconds since the epoch, truncated to whole seconds.
    const qint64 now = Clock::current().currentDateTime().toSecsSinceEpoch() * 1000;
    const std::pair<qint64, const char*> opened[] = {
        { 2002, "听说你喜欢晚风" }, { 1003, "万古长夜行" }, { 1002, "雾城来信" }, { 1001, "星河剑冢" },
    };
    // Starts as many minutes back as there are books, one minute apart. With four books the times
    // are now − 4, − 3, − 2 and − 1 minutes, so the last book is the newest.
    qint64 time = now - qint64(std::size(opened)) * 60000;
    for (const auto& [bookId, name] : opened) {
        WCDBManager::insertHistory(BrowseHistory { bookId, QString::fromUtf8(name), time });
        time += 60000;
    }
}

// Puts the books on the server shelf one after another, then opens the kit's shelf.
void fillShelfThenOpen(HostApp* app, int index = 0)
{
    // The index reaches the array's size, 7, only after every post has called back, whatever its
    // result.
    if (index == int(std::size(kShelf))) {
        // The shelf's show-mode key is set before the kit opens.
        UserDefaults::standard().setBoolean(BookShelfViewController::kShowModeKey, true);
        app->showHostScreen();
        ReaderTavSDK::shared().openTavSdkFromViewController(app->hostScreen());
        // kitShelf is called here to select tab 0; its return value is not needed.
        kitShelf();
        return;
    }
    // The result flag is ignored, so a failed post does not stop the rest, and each callback moves
    // on to the next index.
    AddBookShelf::post(kShelf[index], nullptr, [app, index](bool) { fillShelfThenOpen(app, index + 1); });
}

} // namespace

QList<ScreenshotTour::Step> shelfTourSteps(HostApp* app)
{
    return {
        { QStringLiteral("30-shelf-grid.png"),
            [app] {
                recordHistory();
                fillShelfThenOpen(app);
            },
            kShelfSettleMs },
        { QStringLiteral("31-shelf-list.png"),
            [] {
                // The Layout entry is handled as if chosen from the menu, with no menu passed.
                if (BookShelfViewController* shelf = kitShelf())
                    shelf->popupMenuDidSelect(nullptr, BookShelfMenu::Layout);
            },
            kShelfSettleMs },
        { QStringLiteral("32-shelf-menu.png"),
            [] {
                if (BookShelfViewController* shelf = kitShelf())
                    shelf->btnDidClicked(shelf->btnMore());
            } },
        { QStringLiteral("33-shelf-manage.png"),
            [] {
                BookShelfViewController* shelf = kitShelf();
                if (!shelf)
                    return;
                // Closes the drop menu from the step before, when there is one.
                if (shelf->dropMenu())
                    shelf->dropMenu()->dismiss();
                shelf->popupMenuDidSelect(nullptr, BookShelfMenu::Manage);
                // Manage puts the management screen on the shelf's stack, so it is read from the
                // top. If anything else is on top, nothing is selected.
                auto* manage = qobject_cast<BookManageViewController*>(shelf->navigationController()->topViewController());
                if (!manage)
                    return;
                for (int row : { 0, 2 }) {
                    // Rows 0 and 2 of section 0 are each selected in the table and then passed to
                    // the screen's own row handler.
                    manage->manageTv()->selectRow({ 0, row });
                    manage->didSelectRow(manage->manageTv(), { 0, row });
                }
            },
            kShelfSettleMs },
        { QStringLiteral("34-shelf-history.png"),
            [] {
                BookShelfViewController* shelf = kitShelf();
                if (!shelf)
                    return;
                // Pops the management screen before the history opens.
                shelf->navigationController()->popToRootViewController(false);
                shelf->popupMenuDidSelect(nullptr, BookShelfMenu::History);
                // The shelf goes back to the cover grid for the next visit.
                shelf->popupMenuDidSelect(nullptr, BookShelfMenu::Layout);
            },
            ScreenshotTour::kSettleMs * 2 },
    };
}

} // namespace moxsdk
