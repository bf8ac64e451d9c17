/*
 * Checks that the kit keeps working after the host deletes one of the kit's own screens with plain
 * delete. The table kCases pairs a kit opening (an address or a tab) with two steps. The victim
 * step returns the screen to delete once it exists. The use step then drives the screen that held
 * it. The looping test runs every case on one fixture. After each case it also switches tabs,
 * leaves the kit and opens it again by address, so damage from one deletion shows up in the later
 * cases too. A second test deletes each tab's root screen and expects a fresh one of the same
 * kind.
 */
#include "ShelfReadingFixture.h"

#include "ReaderMoxSDK/books/detail/BookDetailViewController.h"
#include "ReaderMoxSDK/books/search/BookSearchViewController.h"
#include "ReaderMoxSDK/books/search/SearchResultViewController.h"
#include "ReaderMoxSDK/books/search/SearchSuggestionViewController.h"
#include "ReaderMoxSDK/pxreader/PXPageViewController.h"
#include "ReaderMoxSDK/storefront/bookcity/BookCityViewController.h"
#include "ReaderMoxSDK/storefront/category/BookSortViewController.h"
#include "ReaderMoxSDK/storefront/rank/BookRankViewController.h"

#include "ReaderMoxSDK/core/route/QHRoute.h"

#include "ReaderMoxSDK/platform/foundation/ClassNameProtocol.h"
#include "ReaderMoxSDK/platform/ui/NavigationItem.h"
#include "ReaderMoxSDK/platform/ui/PageCurlController.h"
#include "ReaderMoxSDK/platform/ui/paging/PageTitleStrip.h"
#include "ReaderMoxSDK/platform/ui/views/TextField.h"

#include <QAbstractButton>

namespace moxsdk {

namespace {

// The free helpers and the table's lambdas are not members, so the fixture's protected helpers are
// made public here for them to call.
class DeletedKitScreensTest : public ShelfReadingFixture {
public:
    // For the table's steps.
    using ShelfReadingFixture::outer;
    using ShelfReadingFixture::pageReady;
    using ShelfReadingFixture::reader;
    using ShelfReadingFixture::showReaderBars;
    using ShelfReadingFixture::tabBar;
    using ShelfReadingFixture::tabRoot;
    using ShelfReadingFixture::tapPages;

    // The kit's screen on top of its stack, of the given kind.
    template<typename Screen>
    Screen* top() const
    {
        // Null both when the kit is not up and when its top screen is of another kind, so it can
        // be used inside waitFor conditions.
        return outer() ? qobject_cast<Screen*>(outer()->topViewController()) : nullptr;
    }

    static void tapTitle(PagedTabController* pages, int index)
    {
        PageTitleStrip* strip = pages->titleStrip();
        ASSERT_TRUE(strip->isVisible());
        // Clicks the middle of the index-th title in the strip; the strip must be visible for the
        // click to land.
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->titleRect(index).center());
        EXPECT_EQ(pages->selectedIndex(), index);
    }

    // Turns the pager to another channel and back, by taps on its titles:
    // the page deleted comes back fresh, on screen.
    static void turnAwayAndBack(PagedTabController* pages)
    {
        // Turns to page 1 from page 0, and to page 0 from any other page, so the pager needs at
        // least two pages.
        const int index = pages->selectedIndex();
        tapTitle(pages, index == 0 ? 1 : 0);
        tapTitle(pages, index);
        // The page the pager loads for the index must be a new one that is on screen and has
        // appeared.
        ViewController* fresh = pages->loadedPage(index);
        ASSERT_NE(fresh, nullptr);
        EXPECT_TRUE(fresh->view()->isVisible());
        EXPECT_TRUE(fresh->isAppeared());
    }

    // Types into the search field as a user does.
    static void type(BookSearchViewController* search, const QString& text)
    {
        // Sends real key events to the field, so the search screen reacts as it does to typing.
        QTest::keyClicks(search->textField(), text);
    }
    static void eraseAll(BookSearchViewController* search)
    {
        // Ctrl+A selects the whole text, so the one Backspace then empties the field.
        QTest::keyClick(search->textField(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(search->textField(), Qt::Key_Backspace);
    }

    // The host's first open brings the kit up over its screen on the tab or
    // at the address.
    void open(const char* address, int tab)
    {
        // An empty address opens the tabs rather than routing.
        if (*address)
            kit().openTavSdkFromViewController(host, QString::fromLatin1(address));
        else
            kit().openTavSdkFromViewController(host);
        // Waits until both the kit's stack and the screen on top of it have appeared before it
        // changes the tab.
        ASSERT_TRUE(waitFor([&] { return outer() && outer()->isAppeared() && outer()->topViewController()->isAppeared(); }));
        // Selects the tab after the kit is up; for address cases, tab 0.
        tabBar()->setSelectedIndex(tab);
    }
};

// One row of the table, named for SCOPED_TRACE.
struct DeleteCase {
    const char* name;
    const char* address; // "" opens the tabs
    int tab;
    // Waits for the screen that will lose one of its own, and returns the
    // one the host deletes.
    std::function<ViewController*(DeletedKitScreensTest&)> victim;
    // What the user does next on the screen that held it, and sees.
    std::function<void(DeletedKitScreensTest&)> use;
};

// value() gives null for an index past the end. Index 0 is taken as the suggestions child and 1 as
// the results child.
ViewController* searchChild(DeletedKitScreensTest& t, int index)
{
    auto* search = t.top<BookSearchViewController>();
    return search ? search->childViewControllers().value(index) : nullptr;
}

ViewController* shownChannel(PagedTabController* pages)
{
    // Null until the pager has loaded the page it has selected, which lets the victim steps return
    // null while they wait.
    return pages ? pages->loadedPage(pages->selectedIndex()) : nullptr;
}

ViewController* tabStack(DeletedKitScreensTest& t, int index)
{
    // The tab's stack as the tab bar holds it; null when there is no tab bar or no such index.
    return t.tabBar() ? t.tabBar()->viewControllers().value(index) : nullptr;
}

// The tab whose stack went is back at its place, with its title.
void expectFreshTab(DeletedKitScreensTest& t, int index, const char* title)
{
    // The tab bar must still hold all three tabs, with the rebuilt one at its old index.
    ASSERT_EQ(t.tabBar()->viewControllers().size(), 3);
    ViewController* root = t.tabRoot(index);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->title(), QString::fromUtf8(title));
    // The tab's button text is checked as well as the screen's title.
    EXPECT_EQ(t.tabBar()->tabBar()->button(index)->text(), QString::fromUtf8(title));
}

// Shows another page of the pager by a tap on its title, then gives it to
// the host.
PagedTabController* pagerOnPage(DeletedKitScreensTest& t, PagedTabController* pages, int index)
{
    // Returns null until the shown page is loaded, so the waiting loop asks again.
    if (!shownChannel(pages))
        return nullptr;
    // Taps only when needed, since tapTitle expects the click to change the selection.
    if (pages->selectedIndex() != index)
        t.tapTitle(pages, index);
    // The pager itself is handed over as the victim.
    return pages;
}

// The screen has a working pager again, on the page the deleted one showed.
void expectFreshPager(DeletedKitScreensTest& t, PagedTabController* pages, int index)
{
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->selectedIndex(), index);
    ViewController* shown = shownChannel(pages);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->view()->isVisible());
    EXPECT_TRUE(shown->isAppeared());
    // Beyond the selected page, the rebuilt pager must also turn away and back.
    t.turnAwayAndBack(pages);
}

BookCityViewController* bookCity(DeletedKitScreensTest& t)
{
    // The store front is the root of tab 1.
    return qobject_cast<BookCityViewController*>(t.tabRoot(1));
}

// Pages on and back in the reader, whose first page was on screen, then
// brings up its menu.
void pageOnAndBack(DeletedKitScreensTest& t)
{
    BookReaderViewController* reader = t.reader();
    ASSERT_NE(reader, nullptr);
    // Runs the queued main-thread work left over from the deletion before paging.
    drainMainQueue();
    // Opened at the book's first page, the deleted one.
    auto pageIndex = [&] { return t.pageReady(reader) ? reader->currentContentView()->page()->index() : -1; };
    // A tap in the right sixth of the reader turns forward; on a view 360 wide the tap falls at x
    // = 300.
    t.tapPages(reader, QPoint(reader->view()->width() * 5 / 6, reader->view()->height() / 2));
    EXPECT_TRUE(waitFor([&] { return pageIndex() == 1; }));
    // Paging must not push any other screen over the reader.
    EXPECT_EQ(t.outer()->topViewController(), reader);
    // A tap in the left sixth turns back to the first page.
    t.tapPages(reader, QPoint(reader->view()->width() / 6, reader->view()->height() / 2));
    EXPECT_TRUE(waitFor([&] { return pageIndex() == 0; }));
    t.showReaderBars(reader);
}

// Each case deletes a different screen held by another kit screen: search children, channel pages,
// tab stacks, pagers, the reader's page and its page turner.
const QList<DeleteCase> kCases = {
    { "the search page's suggestions, then typing", "moxpath://search", 0,
        [](DeletedKitScreensTest& t) { return searchChild(t, 0); },
        [](DeletedKitScreensTest& t) {
            auto* search = t.top<BookSearchViewController>();
            t.type(search, QStringLiteral("dao"));
            SearchSuggestionViewController* suggestions = search->searchSuggestionVC();
            ASSERT_NE(suggestions, nullptr);
            EXPECT_TRUE(suggestions->view()->isVisible());
            EXPECT_EQ(suggestions->keyword(), QStringLiteral("dao"));
            t.eraseAll(search);
            EXPECT_FALSE(suggestions->view()->isVisible());
        } },
    { "the search page's results, then a search", "moxpath://search", 0,
        [](DeletedKitScreensTest& t) { return searchChild(t, 1); },
        [](DeletedKitScreensTest& t) {
            auto* search = t.top<BookSearchViewController>();
            t.type(search, QStringLiteral("dao"));
            QTest::keyClick(search->textField(), Qt::Key_Return);
            SearchResultViewController* results = search->searchResultVC();
            ASSERT_NE(results, nullptr);
            EXPECT_TRUE(results->view()->isVisible());
            EXPECT_EQ(results->keyWord(), QStringLiteral("dao"));
            t.eraseAll(search);
            EXPECT_FALSE(results->view()->isVisible());
        } },
    { "a store-front channel, then turning channels", "", 1,
        [](DeletedKitScreensTest& t) {
            // The shown channel of the store front's pager is the victim here, not the pager.
            auto* city = qobject_cast<BookCityViewController*>(t.tabRoot(1));
            return city ? shownChannel(city->pageViewController()) : nullptr;
        },
        [](DeletedKitScreensTest& t) {
            auto* city = qobject_cast<BookCityViewController*>(t.tabRoot(1));
            t.turnAwayAndBack(city->pageViewController());
        } },
    { "a rank page, then turning pages", "moxpath://rank", 0,
        [](DeletedKitScreensTest& t) {
            auto* rank = t.top<BookRankViewController>();
            return rank ? shownChannel(rank->pageViewController()) : nullptr;
        },
        [](DeletedKitScreensTest& t) { t.turnAwayAndBack(t.top<BookRankViewController>()->pageViewController()); } },
    { "the store front's tab stack, then its channels and a tab by index", "", 1,
        [](DeletedKitScreensTest& t) { return tabStack(t, 1); },
        [](DeletedKitScreensTest& t) {
            expectFreshTab(t, 1, "书城");
            // An ASSERT inside expectFreshTab only returns from that helper, so the case stops
            // here itself.
            if (t.HasFatalFailure())
                return;
            // The tab bar keeps tab 1 selected after its stack is deleted and rebuilt.
            EXPECT_EQ(t.tabBar()->selectedIndex(), 1) << "the tab on screen stays on screen";
            BookCityViewController* city = bookCity(t);
            ASSERT_NE(city, nullptr);
            EXPECT_TRUE(city->view()->isVisible());
            ASSERT_TRUE(waitFor([&] { return shownChannel(city->pageViewController()) != nullptr; }));
            t.turnAwayAndBack(city->pageViewController());
            // The tabIndex query selects that tab under the search screen; tab 2 must then have a
            // sort screen as its root.
            QHRoute::open(QStringLiteral("moxpath://search?tabIndex=2"));
            ASSERT_TRUE(waitFor([&] { return t.top<BookSearchViewController>() != nullptr; }));
            EXPECT_EQ(t.tabBar()->selectedIndex(), 2);
            EXPECT_NE(qobject_cast<BookSortViewController*>(t.tabRoot(2)), nullptr);
        } },
    { "the shelf's tab stack while another tab is shown, then a tab by index", "", 2,
        [](DeletedKitScreensTest& t) { return tabStack(t, 0); },
        [](DeletedKitScreensTest& t) {
            expectFreshTab(t, 0, "书架");
            if (t.HasFatalFailure())
                return;
            // Deleting a tab that is not on screen leaves the selection where it was.
            EXPECT_EQ(t.tabBar()->selectedIndex(), 2);
            EXPECT_TRUE(t.tabRoot(2)->view()->isVisible());
            // Routing with tabIndex=1 must also rebuild or reach the store front.
            QHRoute::open(QStringLiteral("moxpath://search?tabIndex=1"));
            ASSERT_TRUE(waitFor([&] { return t.top<BookSearchViewController>() != nullptr; }));
            EXPECT_EQ(t.tabBar()->selectedIndex(), 1);
            EXPECT_NE(bookCity(t), nullptr);
        } },
    { "the store front's pager, then turning channels", "", 1,
        [](DeletedKitScreensTest& t) -> ViewController* {
            BookCityViewController* city = bookCity(t);
            return city ? pagerOnPage(t, city->pageViewController(), 2) : nullptr;
        },
        [](DeletedKitScreensTest& t) { expectFreshPager(t, bookCity(t)->pageViewController(), 2); } },
    { "the rank screen's pager, then turning pages", "moxpath://rank", 0,
        [](DeletedKitScreensTest& t) -> ViewController* {
            // The rank screen's pager, first turned to page 1.
            auto* rank = t.top<BookRankViewController>();
            return rank ? pagerOnPage(t, rank->pageViewController(), 1) : nullptr;
        },
        [](DeletedKitScreensTest& t) {
            expectFreshPager(t, t.top<BookRankViewController>()->pageViewController(), 1);
        } },
    { "the reader's page, then paging and the menu", "moxpath://reader/1011", 0,
        [](DeletedKitScreensTest& t) -> ViewController* {
            BookReaderViewController* reader = t.reader();
            // Null until a page is ready, so the wait retries.
            if (!t.pageReady(reader))
                return nullptr;
            PageCurlController* curl = reader->pageViewController()->pageCurlController();
            // The last screen the page turner holds is the one on screen.
            return curl && !curl->viewControllers().isEmpty() ? curl->viewControllers().last() : nullptr;
        },
        pageOnAndBack },
    { "the reader's page turner, then paging and the menu", "moxpath://reader/1011", 0,
        [](DeletedKitScreensTest& t) -> ViewController* {
            BookReaderViewController* reader = t.reader();
            // The whole page turner is the victim in this case.
            return t.pageReady(reader) ? reader->pageViewController() : nullptr;
        },
        pageOnAndBack },
};

// The host deletes one kit screen with plain delete, then the user goes on:
// uses the screen that held it, switches tabs, leaves the kit and opens it
// again by address.
TEST_F(DeletedKitScreensTest, ScreensHeldByKitScreensGoAndTheKitGoesOn)
{
    // All the cases share one fixture, so each must leave the kit closed for the next one.
    for (const DeleteCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // A fatal failure inside open() only left that helper, so the loop checks and stops.
        open(c.address, c.tab);
        if (HasFatalFailure())
            return;
        QPointer<ViewController> victim;
        // The assignment inside the condition keeps the last non-null victim, and the QPointer
        // turns null once the screen is deleted. The wait allows ten seconds.
        ASSERT_TRUE(waitFor([&] { return (victim = c.victim(*this)); }, 10000));
        delete victim.data();
        // The QPointer proves the delete went through QObject destruction.
        EXPECT_TRUE(victim.isNull());
        c.use(*this);
        if (HasFatalFailure())
            return;

        // Clicking tab 2, then 0, then 1 from the root shows each tab's root, whatever tab is
        // current.
        outer()->popToRootViewController(false);
        for (int tab : { 2, 0, 1 }) {
            QTest::mouseClick(tabBar()->tabBar()->button(tab), Qt::LeftButton);
            EXPECT_TRUE(tabRoot(tab)->view()->isVisible());
        }
        // Dismissing the presented kit must tear the kit down fully before it is opened again by
        // address.
        host->presentedViewController()->dismiss(false);
        ASSERT_TRUE(waitFor([&] { return outer() == nullptr; }));
        // Opening again by a book address must show the detail screen, proving the kit can still
        // start.
        kit().openTavSdkFromViewController(host, QStringLiteral("moxpath://book/1011"));
        ASSERT_TRUE(waitFor([&] { return top<BookDetailViewController>() && outer()->isAppeared(); }));
        host->presentedViewController()->dismiss(false);
        ASSERT_TRUE(waitFor([&] { return outer() == nullptr; }));
        // Flushes deferred deletions before the next case opens the kit again.
        drainMainQueue();
    }
}

// The host deletes a tab's root screen: the tab gets a fresh one of the same
// kind, shown at once when it is the tab on screen, with its title and item.
TEST_F(DeletedKitScreensTest, TabRootDeletedByTheHostIsBuiltAfresh)
{
    struct Case {
        int tab;
        const char* className;
        const char* title;
    };
    // Each tab's index, the class name its root must have, and its title.
    const Case cases[] = {
        { 0, "BookShelfViewController", "书架" },
        { 1, "BookCityViewController", "书城" },
        { 2, "BookSortViewController", "分类" },
    };
    kit().openTavSdkFromViewController(host);
    ASSERT_TRUE(waitFor([&] { return outer() && outer()->isAppeared(); }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        // Deletes the root once while its tab is on screen and once while the next tab is, for
        // example tab 0 when the case is tab 2.
        for (bool shown : { true, false }) {
            SCOPED_TRACE(shown ? "the tab on screen" : "another tab on screen");
            // Selects the tab before the root is read, so the QPointer below holds the root in
            // that state.
            tabBar()->setSelectedIndex(shown ? c.tab : (c.tab + 1) % 3);
            QPointer<ViewController> root = tabRoot(c.tab);
            ASSERT_TRUE(root);
            // The rebuilt root must be available at once, without any waiting.
            delete root.data();

            ViewController* fresh = tabRoot(c.tab);
            ASSERT_NE(fresh, nullptr);
            EXPECT_EQ(ClassNameProtocol::className(*fresh), QString::fromLatin1(c.className));
            EXPECT_EQ(fresh->title(), QString::fromUtf8(c.title));
            QAbstractButton* button = tabBar()->tabBar()->button(c.tab);
            EXPECT_EQ(button->text(), QString::fromUtf8(c.title));
            // After the click the fresh root must be visible and have appeared.
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_TRUE(fresh->view()->isVisible());
            EXPECT_TRUE(fresh->isAppeared());
            // The left bar button must be present on the fresh root, as on the one it replaced.
            EXPECT_NE(fresh->navigationItem()->leftBarButtonItem(), nullptr) << "the way out of the kit";
        }
    }
    host->presentedViewController()->dismiss(false);
    ASSERT_TRUE(waitFor([&] { return outer() == nullptr; }));
    // After the deletions, the kit must still open by address and close again.
    kit().openTavSdkFromViewController(host, QStringLiteral("moxpath://search"));
    ASSERT_TRUE(waitFor([&] { return top<BookSearchViewController>() && outer()->isAppeared(); }));
    host->presentedViewController()->dismiss(false);
    ASSERT_TRUE(waitFor([&] { return outer() == nullptr; }));
    drainMainQueue();
}

} // namespace

} // namespace moxsdk
