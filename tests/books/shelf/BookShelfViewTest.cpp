/*
 * Exercises the bookshelf screen's own view behaviour: the saved layout mode, the "more" menu and
 * its entries, the customer-service option, analytics events, the cells' reading-status text, and
 * the routes a book, the add tile and the empty state lead to. SetUp runs the shelf fixture first,
 * then installs OptionsHost as the shared host, clears the saved layout mode and registers
 * WebPageProbe under the name "WebViewController". TearDown clears the shared host again. Every
 * showShelf call makes a fresh shelf in a fresh navigation controller and replaces the members, so
 * the menu and cell helpers always act on the newest shelf.
 */
#include "ShelfFixture.h"

#include "ReaderMoxSDK/books/shelf/BookHistoryViewController.h"
#include "ReaderMoxSDK/books/shelf/BookManageViewController.h"
#include "ReaderMoxSDK/books/shelf/BookShelfAddCell.h"
#include "ReaderMoxSDK/books/shelf/BookShelfHorizonCell.h"
#include "ReaderMoxSDK/books/shelf/BookShelfVerticalCell.h"
#include "ReaderMoxSDK/books/shelf/BookShelfViewController.h"

#include "ReaderMoxSDK/core/analytics/AnalyticsClient.h"
#include "ReaderMoxSDK/core/host/SdkHost.h"

#include "ReaderMoxSDK/core/screens/SpaceViews.h"
#include "ReaderMoxSDK/platform/ui/ClassRegistry.h"
#include "ReaderMoxSDK/platform/ui/TabBarController.h"
#include "ReaderMoxSDK/platform/ui/list/CollectionView.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"
#include "ReaderMoxSDK/platform/ui/views/PopupMenu.h"

#include <QLabel>
#include <QPushButton>

namespace moxsdk {

namespace {

// The facade's options as the shelf reads them.
class OptionsHost final : public SdkHost {
public:
    // Read through isEnableService; the tests flip it around showShelf to show the option is read
    // when the shelf is made, not when the menu opens.
    bool enableService = true;
    // The address the customer-service entry must hand over; CustomerServiceEntryFollowsTheOption
    // compares it with the pushed screen's reqUrl.
    QString service = QStringLiteral("http://127.0.0.1:1/pages/help.html");

    bool isEnableService() const override { return enableService; }
    QString contactService() const override { return service; }
    // Zero and empty handlers or delegates, so no read cycle, quit handler, ad or lifecycle
    // delegate takes part in these tests.
    qint64 readCycle() const override { return 0; }
    ReadHandler readCycleHandler() const override { return {}; }
    ReadHandler readQuitHandler() const override { return {}; }
    std::shared_ptr<ReaderAdDelegate> readerAdDelegate() const override { return {}; }
    std::shared_ptr<ReaderLifecycleDelegate> readerLifecycleDelegate() const override { return {}; }
};

// Stands in for the kit's web page screen, which needs Qt WebEngine.
class WebPageProbe : public BaseViewController {
    Q_OBJECT
    Q_PROPERTY(QString reqUrl MEMBER reqUrl)
public:
    // Declared as a MEMBER property, so it can be filled by name through QObject::setProperty; the
    // test reads it to see which address the menu passed on.
    QString reqUrl;
};

} // namespace

class BookShelfViewTest : public ShelfFixture {
protected:
    void SetUp() override
    {
        ShelfFixture::SetUp();
        // Set after the fixture's SetUp so the shelf made in each test reads this host's options.
        SdkHost::setShared(&host);
        // Without this a mode saved by an earlier test would carry over; with it, each test starts
        // from the shelf's default mode.
        UserDefaults::standard().removeObject(BookShelfViewController::kShowModeKey);
        ClassRegistry::registerClass<WebPageProbe>(QStringLiteral("WebViewController"));
    }
    void TearDown() override
    {
        ShelfFixture::TearDown();
        // The host is a fixture member and dies with it, so the shared pointer must not outlive
        // the test.
        SdkHost::setShared(nullptr);
    }

    BookShelfViewController* showShelf()
    {
        // A new shelf each call: showing a second shelf is how tests check that a saved choice or
        // a host option is read at construction.
        shelf = new BookShelfViewController;
        navigation = showInNavigation(shelf);
        return shelf;
    }

    // Opens the "more" menu with a click and gives its titles.
    QStringList openMenu()
    {
        QTest::mouseClick(shelf->btnMore(), Qt::LeftButton);
        // Gives an empty list when no menu appeared, so a comparison fails instead of
        // dereferencing null.
        return shelf->dropMenu() ? shelf->dropMenu()->titles() : QStringList();
    }
    void chooseMenuEntry(const QString& title)
    {
        // indexOf gives -1 for a missing title, which the assertion rejects; openMenu has already
        // opened the menu, so the click lands on the row's centre.
        const int index = int(openMenu().indexOf(title));
        ASSERT_GE(index, 0) << title.toStdString();
        PopupMenu* menu = shelf->dropMenu();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->rowRect(index).center());
    }
    ReusableView* itemView(int item)
    {
        // Lays the list out first so cellForItem finds a cell for section 0 in the current mode.
        shelf->collectionView()->layoutIfNeeded();
        return shelf->collectionView()->cellForItem({ 0, item });
    }
    void clickItem(int item)
    {
        ReusableView* cell = itemView(item);
        ASSERT_NE(cell, nullptr);
        QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(cell->width() / 2, cell->height() / 2));
    }

    OptionsHost host;
    BookShelfViewController* shelf = nullptr;
    NavigationController* navigation = nullptr;
};

// The layout mode starts as the grid, the menu's third entry switches it and
// the choice is kept for the next shelf.
TEST_F(BookShelfViewTest, LayoutModeIsKeptAcrossShelves)
{
    putOnLocalShelf(1001);
    putOnServerShelf({ 1001 });
    showShelf();
    // Once a shelf is shown, the cleared key reads back as true, meaning the grid.
    EXPECT_EQ(UserDefaults::standard().boolean(BookShelfViewController::kShowModeKey), true);
    ASSERT_TRUE(waitFor([&] { return shelfListOffsets().size() == 1 && !shelf->bookshelfs().isEmpty(); }));
    // With one book, item 0 is the book cell and item 1 the add tile; in the grid the tile shows
    // containerView and hides containerViewTwo.
    EXPECT_NE(qobject_cast<BookShelfVerticalCell*>(itemView(0)), nullptr);
    auto* gridTile = qobject_cast<BookShelfAddCell*>(itemView(1));
    ASSERT_NE(gridTile, nullptr);
    EXPECT_TRUE(gridTile->containerView()->isVisible());
    EXPECT_FALSE(gridTile->containerViewTwo()->isVisible());

    // Opened once only to read the third title, then dismissed, because chooseMenuEntry opens the
    // menu itself.
    EXPECT_EQ(openMenu().value(2), QStringLiteral("列表模式"));
    shelf->dropMenu()->dismiss();
    chooseMenuEntry(QStringLiteral("列表模式"));
    EXPECT_FALSE(shelf->isVertical());
    EXPECT_EQ(UserDefaults::standard().boolean(BookShelfViewController::kShowModeKey), false);
    EXPECT_NE(qobject_cast<BookShelfHorizonCell*>(itemView(0)), nullptr);
    auto* listTile = qobject_cast<BookShelfAddCell*>(itemView(1));
    ASSERT_NE(listTile, nullptr);
    EXPECT_FALSE(listTile->containerView()->isVisible());
    EXPECT_TRUE(listTile->containerViewTwo()->isVisible());
    EXPECT_TRUE(listTile->ivLine()->isVisible());
    EXPECT_EQ(openMenu().value(2), QStringLiteral("书封模式"));
    shelf->dropMenu()->dismiss();

    // The new shelf picks up the false just saved and starts in list mode.
    showShelf();
    EXPECT_FALSE(shelf->isVertical());
}

// The customer-service entry follows the host's option, taken when the
// shelf is made; it opens the web page screen on the service's address.
TEST_F(BookShelfViewTest, CustomerServiceEntryFollowsTheOption)
{
    const QStringList always { QStringLiteral("浏览历史"), QStringLiteral("批量管理"), QStringLiteral("列表模式") };

    host.enableService = false;
    showShelf();
    // Turned back on after the shelf was made; the menu still lacks the entry, so only the value
    // at construction counts.
    host.enableService = true;
    EXPECT_EQ(openMenu(), always);
    shelf->dropMenu()->dismiss();

    showShelf();
    // The service entry is appended after the three fixed entries.
    EXPECT_EQ(openMenu(), always + QStringList { QStringLiteral("联系客服") });
    shelf->dropMenu()->dismiss();
    chooseMenuEntry(QStringLiteral("联系客服"));
    auto* web = qobject_cast<WebPageProbe*>(navigation->topViewController());
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->reqUrl, host.service);
}

// Choosing customer service reports "Help" with the user, the partner and the time.
TEST_F(BookShelfViewTest, CustomerServiceReportsHelp)
{
    // The analytics client writes its queue into this temporary directory, which collectedEvents
    // reads.
    QTemporaryDir queue;
    startAnalytics(queue);
    showShelf();
    chooseMenuEntry(QStringLiteral("联系客服"));
    const QList<QJsonObject> help = collectedEvents(QStringLiteral("Help"));
    ASSERT_EQ(help.size(), 1);
    EXPECT_EQ(help.at(0).value(QStringLiteral("userid")).toInteger(), kUserId);
    EXPECT_EQ(help.at(0).value(QStringLiteral("helpChannel")).toString(), QStringLiteral("mox-demo"));
    EXPECT_TRUE(QDateTime::fromString(help.at(0).value(QStringLiteral("helpTime")).toString(),
        QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                    .isValid());
}

// Shown books report "show_book" and a tapped one "click_book", from the
// shelf page; the add tile reports nothing.
TEST_F(BookShelfViewTest, BooksReportShowAndClick)
{
    // A failing list call leaves the shelf with only the local rows; 1001, read at 2000, lists
    // before 1002, read at 1000.
    service().setFault({ { "path", "/union/mox-demo/collect/book/list/" }, { "code", 500 } });
    putOnLocalShelf(1001, kUserId, 2000);
    putOnLocalShelf(1002, kUserId, 1000);
    QTemporaryDir queue;
    startAnalytics(queue);
    showShelf();
    // Item 1 is book 1002 and item 2 the add tile, so exactly one click_book arrives, for 1002,
    // while both books report show_book.
    clickItem(1);
    clickItem(2);

    const QList<QJsonObject> shown = collectedEvents(QStringLiteral("show_book"));
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown.at(0).value(QStringLiteral("novelID")).toInteger(), 1001);
    EXPECT_EQ(shown.at(1).value(QStringLiteral("novelID")).toInteger(), 1002);
    const QList<QJsonObject> clicked = collectedEvents(QStringLiteral("click_book"));
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked.at(0).value(QStringLiteral("novelID")).toInteger(), 1002);
    EXPECT_EQ(clicked.at(0).value(QStringLiteral("pageName")).toString(), QStringLiteral("书架"));
    EXPECT_EQ(clicked.at(0).value(QStringLiteral("moduleName")).toString(), QStringLiteral("书架"));
}

// The menu's first two entries push the history and the manage screens.
TEST_F(BookShelfViewTest, MenuPushesHistoryAndManage)
{
    showShelf();
    chooseMenuEntry(QStringLiteral("浏览历史"));
    EXPECT_NE(qobject_cast<BookHistoryViewController*>(navigation->topViewController()), nullptr);
    navigation->popViewController(false);
    chooseMenuEntry(QStringLiteral("批量管理"));
    EXPECT_NE(qobject_cast<BookManageViewController*>(navigation->topViewController()), nullptr);
}

// Each book cell shows its name, its reading status and its update badge.
TEST_F(BookShelfViewTest, CellsShowReadingStatus)
{
    const struct {
        qint64 unread;
        qint64 chapterId;
        bool isRead;
        const char* status;
    } cases[] = {
        { 0, 0, true, "已读完最新章节" },
        { 5, 100100003, false, "5章未读" },
        { 12, 0, true, "未开始阅读" },
    };
    // Failing the list call keeps the inserted rows exactly as written.
    service().setFault({ { "path", "/union/mox-demo/collect/book/list/" }, { "code", 500 } });
    qint64 bookId = 1001;
    for (const auto& testCase : cases) {
        BookShelfDBModel row;
        row.userId = kUserId;
        row.bookId = bookId;
        row.bookName = QStringLiteral("书%1").arg(bookId);
        row.unReadChapterCount = testCase.unread;
        row.chapterId = testCase.chapterId;
        row.isRead = testCase.isRead;
        // Listed in insertion order: the first case read last.
        row.lastReadTime = double(2000 - bookId);
        WCDBManager::insertBook(row);
        ++bookId;
    }
    for (bool grid : { true, false }) {
        // Saved before showShelf because the shelf reads the mode when it is made.
        UserDefaults::standard().setBoolean(BookShelfViewController::kShowModeKey, grid);
        showShelf();
        for (int i = 0; i < int(std::size(cases)); ++i) {
            SCOPED_TRACE(cases[i].status);
            auto* cell = qobject_cast<BookShelfBookCell*>(itemView(i));
            ASSERT_NE(cell, nullptr);
            const auto* status
                = cell->findChild<QLabel*>(grid ? QStringLiteral("lbUpdate") : QStringLiteral("lbBookUpdate"));
            ASSERT_NE(status, nullptr);
            EXPECT_EQ(status->text(), QString::fromUtf8(cases[i].status));
            EXPECT_EQ(cell->lbBookName()->text(), QStringLiteral("书%1").arg(1001 + i));
            // The update badge shows exactly for rows whose isRead is false.
            EXPECT_EQ(cell->ivNew()->isVisible(), !cases[i].isRead);
        }
    }
}

// A book opens the reader where the user left off; the add tile and the
// empty state's button lead to the store-front tab.
TEST_F(BookShelfViewTest, BookOpensReaderAndAddTileOpensStoreFront)
{
    service().setFault({ { "path", "/union/mox-demo/collect/book/list/" }, { "code", 500 } });
    BookShelfDBModel row;
    row.userId = kUserId;
    row.bookId = 1002;
    row.bookName = QStringLiteral("雾城来信");
    row.chapterId = 100200005;
    WCDBManager::insertBook(row);

    // The shelf sits in tab 0 of a tab controller so the add tile and the empty state have a
    // store-front tab (index 1) to switch to.
    auto* tabs = new TabBarController;
    shelf = new BookShelfViewController;
    navigation = new NavigationController(shelf);
    tabs->setViewControllers({ navigation, new BaseViewController });
    window->setRootViewController(tabs);
    showWindow();

    clickItem(0);
    ASSERT_EQ(opened.size(), 1);
    // Only the part before '?' is compared; chapterId comes back as the string form of the row's
    // chapter.
    EXPECT_EQ(opened.at(0).url.section(QLatin1Char('?'), 0, 0), QStringLiteral("moxpath://reader/1002"));
    EXPECT_EQ(opened.at(0).params.value(QStringLiteral("chapterId")).toString(), QStringLiteral("100200005"));
    EXPECT_EQ(opened.at(0).params.value(QStringLiteral("bookName")).toString(), row.bookName);

    // Item 1 is the add tile after the single book, and it selects tab 1.
    clickItem(1);
    EXPECT_EQ(tabs->selectedIndex(), 1);

    // Back on the shelf's tab so its search button is on screen to receive the click.
    tabs->setSelectedIndex(0);
    QTest::mouseClick(shelf->btnSearch(), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened.at(1).url, QStringLiteral("moxpath://search"));
}

// The empty state's button leads to the store-front tab.
TEST_F(BookShelfViewTest, EmptyShelfLeadsToStoreFront)
{
    service().setFault({ { "path", "/union/mox-demo/collect/book/list/" }, { "code", 500 } });
    auto* tabs = new TabBarController;
    shelf = new BookShelfViewController;
    tabs->setViewControllers({ new NavigationController(shelf), new BaseViewController });
    window->setRootViewController(tabs);
    showWindow();
    // On a timeout the requested offsets are printed to show how far the sync got.
    ASSERT_TRUE(waitFor([&] { return spaceView(shelf->view()) != nullptr; })) << shelfListOffsets().join(',').toStdString();
    // The failure view lies over the empty state until its retry is tapped.
    auto* retry = spaceView(shelf->view())->findChild<QPushButton*>();
    ASSERT_NE(retry, nullptr);
    QTest::mouseClick(retry, Qt::LeftButton);
    // After the retry, the empty state's find-book button must be showing before it can be
    // clicked.
    ASSERT_TRUE(shelf->btnFindBook()->isVisible());
    QTest::mouseClick(shelf->btnFindBook(), Qt::LeftButton);
    EXPECT_EQ(tabs->selectedIndex(), 1);
}

} // namespace moxsdk

#include "BookShelfViewTest.moc"
