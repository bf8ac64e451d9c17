#include "ShelfFixture.h"

#include "ReaderMoxSDK/books/shelf/BookManageCell.h"
#include "ReaderMoxSDK/books/shelf/BookManageViewController.h"
#include "ReaderMoxSDK/books/shelf/BookShelfViewController.h"

#include "ReaderMoxSDK/platform/ui/NavigationBar.h"
#include "ReaderMoxSDK/platform/ui/NavigationItem.h"
#include "ReaderMoxSDK/platform/ui/Toast.h"
#include "ReaderMoxSDK/platform/ui/ToastView.h"
#include "ReaderMoxSDK/platform/ui/list/CollectionView.h"
#include "ReaderMoxSDK/platform/ui/list/TableView.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"
#include "ReaderMoxSDK/platform/ui/views/PopupMenu.h"

#include <QLabel>

namespace moxsdk {

class BookManageTest : public ShelfFixture {
protected:
    // The user's books on the server and the device, the first read last.
    void shelveBooks(const QList<qint64>& bookIds)
    {
        putOnServerShelf(bookIds);
        double readTime = 1000 * bookIds.size();
        for (qint64 bookId : bookIds) {
            putOnLocalShelf(bookId, kUserId, readTime);
            readTime -= 1000;
        }
    }
    BookManageViewController* showManage()
    {
        manage = new BookManageViewController;
        showInNavigation(manage);
        return manage;
    }
    void clickRow(int row)
    {
        TableView* table = manage->manageTv();
        table->layoutIfNeeded();
        TableViewCell* cell = table->cellForRow({ 0, row });
        ASSERT_NE(cell, nullptr);
        QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(cell->width() / 2, cell->height() / 2));
    }
    QString deleteTitle() const { return manage->btnDel()->currentTitle(); }
    // The delete request's "bookIds", or none when there was none.
    std::optional<QString> deletedIds()
    {
        for (const QJsonValue& request : service().requests()) {
            const QJsonObject object = request.toObject();
            if (object.value(QStringLiteral("path")).toString().contains(QStringLiteral("/collect/book/remove/")))
                return object.value(QStringLiteral("params")).toObject().value(QStringLiteral("bookIds")).toString();
        }
        return std::nullopt;
    }

    BookManageViewController* manage = nullptr;
};

// The screen opens ready to select: circles shown, "完成" and "全选" in the
// bar, "删除" on the button; row taps count one entry per book.
TEST_F(BookManageTest, SelectionCountsOnTheDeleteButton)
{
    shelveBooks({ 1001, 1002, 1003, 1004, 1005 });
    showManage();
    EXPECT_TRUE(manage->manageTv()->isEditing());
    EXPECT_EQ(manage->btnRight()->currentTitle(), QStringLiteral("完成"));
    EXPECT_EQ(manage->btnAll()->currentTitle(), QStringLiteral("全选"));
    EXPECT_TRUE(manage->btnAll()->isVisible());
    EXPECT_EQ(deleteTitle(), QStringLiteral("删除"));
    auto* cell = qobject_cast<BookManageCell*>(manage->manageTv()->cellForRow({ 0, 0 }));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->lbBookName()->text(), QStringLiteral("本地1001"));

    clickRow(0);
    clickRow(2);
    EXPECT_EQ(deleteTitle(), QStringLiteral("删除(2)"));
    clickRow(0);
    EXPECT_EQ(deleteTitle(), QStringLiteral("删除(1)"));

    QTest::mouseClick(manage->btnAll(), Qt::LeftButton);
    EXPECT_EQ(deleteTitle(), QStringLiteral("删除(5)"));
    EXPECT_EQ(manage->btnAll()->currentTitle(), QStringLiteral("取消"));
    clickRow(4);
    EXPECT_EQ(deleteTitle(), QStringLiteral("删除(4)"));
    EXPECT_EQ(manage->btnAll()->currentTitle(), QStringLiteral("取消"));

    // "取消" leaves editing; "编辑" starts it again with nothing selected.
    QTest::mouseClick(manage->btnAll(), Qt::LeftButton);
    EXPECT_FALSE(manage->manageTv()->isEditing());
    EXPECT_FALSE(manage->btnAll()->isVisible());
    EXPECT_EQ(manage->btnRight()->currentTitle(), QStringLiteral("编辑"));
    EXPECT_EQ(deleteTitle(), QStringLiteral("删除"));
    // A row tapped while browsing is not carried into the next editing.
    clickRow(1);
    QTest::mouseClick(manage->btnRight(), Qt::LeftButton);
    EXPECT_TRUE(manage->manageTv()->isEditing());
    EXPECT_TRUE(manage->btnAll()->isVisible());
    EXPECT_TRUE(manage->manageTv()->indexPathsForSelectedRows().isEmpty());
    EXPECT_FALSE(manage->manageTv()->cellForRow({ 0, 1 })->isSelected()) << "no tick without a count";
    clickRow(1);
    EXPECT_EQ(deleteTitle(), QStringLiteral("删除(1)"));
    clickRow(1);

    // Nothing selected: the delete button sends nothing.
    QTest::mouseClick(manage->btnDel(), Qt::LeftButton);
    drainMainQueue();
    EXPECT_FALSE(deletedIds());
}

// Deleting asks the service first, in selection order; once it confirms,
// the books leave the server shelf, the user's rows and archives and the
// list. Another device user's row and archive of the same book stay.
TEST_F(BookManageTest, DeleteRemovesServerEntriesRowsAndArchives)
{
    shelveBooks({ 1001, 1002, 1003, 1004 });
    writeArchive(1003, 99);
    showManage();
    clickRow(2);
    clickRow(0);
    QTest::mouseClick(manage->btnDel(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return manage->dataArray().size() == 2; }));

    EXPECT_EQ(deletedIds(), QStringLiteral("1003,1001"));
    ASSERT_NE(Toast::currentToast(manage->view()), nullptr);
    EXPECT_EQ(Toast::currentToast(manage->view())->text(), QStringLiteral("删除成功"));
    EXPECT_EQ(serverShelfIds(), QList<qint64>({ 1002, 1004 }));
    EXPECT_EQ(shelfRowIds(), QList<qint64>({ 1002, 1004 }));
    EXPECT_FALSE(hasArchive(1001));
    EXPECT_FALSE(hasArchive(1003));
    EXPECT_TRUE(hasArchive(1002));
    EXPECT_TRUE(hasArchive(1003, 99));
    EXPECT_EQ(manage->manageTv()->numberOfRows(0), 2);
    EXPECT_EQ(deleteTitle(), QStringLiteral("删除"));
    EXPECT_TRUE(manage->manageTv()->isEditing());

    // Deleting the rest hides the list, the button and the bar buttons.
    QTest::mouseClick(manage->btnAll(), Qt::LeftButton);
    QTest::mouseClick(manage->btnDel(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return manage->dataArray().isEmpty(); }));
    EXPECT_FALSE(manage->manageTv()->isVisible());
    EXPECT_FALSE(manage->btnDel()->isVisible());
    EXPECT_EQ(manage->navigationItem()->rightBarButtonItem(), nullptr);
}

// A book of another device user that the current user deletes (the row was
// taken over since) leaves only the current user's archive.
TEST_F(BookManageTest, DeleteKeepsAnotherUsersRow)
{
    shelveBooks({ 1001, 1002 });
    showManage();
    clickRow(1);
    // Meanwhile another device user on this device took the book's row over.
    BookShelfDBModel takenOver;
    takenOver.userId = 99;
    takenOver.bookId = 1002;
    WCDBManager::insertBook(takenOver);
    QTest::mouseClick(manage->btnDel(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return manage->dataArray().size() == 1; }));
    EXPECT_EQ(shelfRowIds(99), QList<qint64>({ 1002 }));
    EXPECT_FALSE(hasArchive(1002));
}

// The device user changes while a removal is on its way: the answer takes
// the book off for the user it was sent for (row and archive folder) and
// leaves the new user's rows and archives alone, also the new user's row of
// the same book when that user shelved it meanwhile.
TEST_F(BookManageTest, RemovalAnsweredAfterTheUserChangedTouchesOnlyItsUser)
{
    constexpr qint64 kNewUserId = 99;
    const struct {
        const char* name;
        bool newUserShelvesTheBook;
    } cases[] = {
        { "the new user has an archive of the book", false },
        { "the new user shelved the book meanwhile", true },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        service().reset();
        QDir(FileSystemPaths::caches() + QStringLiteral("/MoxSdkTables")).removeRecursively();
        QDir(SdkPaths::kSdkRootPath()).removeRecursively();
        setCurrentUser(kUserId);
        shelveBooks({ 1001, 1002 });
        putOnLocalShelf(1003, kNewUserId);
        writeArchive(1001, kNewUserId);
        service().setFault({ { "path", "/union/mox-demo/collect/book/remove/" }, { "delayMs", 300 } });
        showManage();
        clickRow(0);
        QTest::mouseClick(manage->btnDel(), Qt::LeftButton);

        setCurrentUser(kNewUserId);
        if (testCase.newUserShelvesTheBook)
            putOnLocalShelf(1001, kNewUserId);
        ASSERT_TRUE(waitFor([&] { return manage->dataArray().size() == 1; }));
        drainMainQueue();

        EXPECT_EQ(deletedIds(), QStringLiteral("1001"));
        EXPECT_EQ(shelfRowIds(kUserId), QList<qint64>({ 1002 }));
        EXPECT_FALSE(hasArchive(1001, kUserId));
        EXPECT_TRUE(hasArchive(1002, kUserId));
        EXPECT_EQ(shelfRowIds(kNewUserId),
            testCase.newUserShelvesTheBook ? QList<qint64>({ 1001, 1003 }) : QList<qint64>({ 1003 }));
        EXPECT_TRUE(hasArchive(1001, kNewUserId));
        EXPECT_TRUE(hasArchive(1003, kNewUserId));
        ASSERT_NE(Toast::currentToast(manage->view()), nullptr);
        EXPECT_EQ(Toast::currentToast(manage->view())->text(), QStringLiteral("删除成功"));
    }
}

// A refused or unreadable answer removes nothing anywhere.
TEST_F(BookManageTest, RefusalRemovesNothing)
{
    const struct {
        const char* name;
        QJsonObject fault;
    } cases[] = {
        { "service refusal", { { "code", 500 }, { "msg", "服务繁忙" } } },
        { "malformed answer", { { "malformed", true } } },
        { "HTTP 500", { { "httpStatus", 500 }, { "malformed", true } } },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        service().reset();
        feedback->toasts.clear();
        QDir(FileSystemPaths::caches() + QStringLiteral("/MoxSdkTables")).removeRecursively();
        shelveBooks({ 1001, 1002 });
        QJsonObject fault = testCase.fault;
        fault.insert("path", "/union/mox-demo/collect/book/remove/");
        service().setFault(fault);

        showManage();
        clickRow(0);
        QTest::mouseClick(manage->btnDel(), Qt::LeftButton);
        ASSERT_TRUE(waitFor([&] { return !feedback->toasts.isEmpty(); }));
        drainMainQueue();

        EXPECT_EQ(shelfRowIds(), QList<qint64>({ 1001, 1002 }));
        EXPECT_TRUE(hasArchive(1001));
        EXPECT_EQ(manage->dataArray().size(), 2);
        EXPECT_EQ(deleteTitle(), QStringLiteral("删除(1)"));
    }
}

// When the device's shelf cannot be changed after the service dropped the
// books, the user is told so instead of "删除成功", and the list, the rows'
// archives and the selection stay as they were.
TEST_F(BookManageTest, FailedLocalRemovalIsReported)
{
    shelveBooks({ 1001, 1002 });
    showManage();
    clickRow(0);
    // A folder where the shelf's database file belongs: SQLite cannot open it.
    const QString tables = FileSystemPaths::caches() + QStringLiteral("/MoxSdkTables");
    QDir(tables).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(tables + QStringLiteral("/ReaderMoxSDK.BookShelfDBModel_v4.sqlite")));

    QTest::mouseClick(manage->btnDel(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return Toast::currentToast(manage->view()) != nullptr; }));

    EXPECT_EQ(Toast::currentToast(manage->view())->text(), QStringLiteral("删除失败"));
    EXPECT_EQ(deletedIds(), QStringLiteral("1001"));
    EXPECT_EQ(manage->dataArray().size(), 2);
    EXPECT_EQ(manage->manageTv()->numberOfRows(0), 2);
    EXPECT_EQ(deleteTitle(), QStringLiteral("删除(1)"));
    EXPECT_TRUE(hasArchive(1001));
}

// Back on the shelf before the service answered the delete: the shelf's
// sync waits for that answer, so the deleted book leaves the shelf (row and
// archive) although the manage screen that would have removed it is gone.
TEST_F(BookManageTest, ShelfShownWhileADeleteIsOnItsWayShowsItsOutcome)
{
    shelveBooks({ 1001, 1002 });
    auto* shelf = new BookShelfViewController;
    NavigationController* navigation = showInNavigation(shelf);
    ASSERT_TRUE(waitFor([&] { return shelfListOffsets().size() == 1; }));
    drainMainQueue();
    manage = new BookManageViewController;
    navigation->pushViewController(manage, false);
    service().setFault({ { "path", "/union/mox-demo/collect/book/remove/" }, { "delayMs", 400 } });
    clickRow(0);
    QTest::mouseClick(manage->btnDel(), Qt::LeftButton);
    navigation->popViewController(false);

    ASSERT_TRUE(waitFor([&] { return shelf->bookshelfs().size() == 1; }));
    EXPECT_EQ(shelf->bookshelfs().at(0).bookId, 1002);
    EXPECT_EQ(shelfRowIds(), QList<qint64>({ 1002 }));
    EXPECT_FALSE(hasArchive(1001));
    EXPECT_EQ(shelfListOffsets().size(), 2);
}

// A second removal sent before the first is answered, with a book of the
// first in it: each answer takes its own books off the device, whichever
// comes first, and the toast tells that they are gone.
TEST_F(BookManageTest, TwoRemovalsOnTheirWayAtOnceEachRemoveTheirBooks)
{
    const struct {
        const char* name;
        int firstDelayMs;
        int secondDelayMs;
    } cases[] = {
        { "answered in the order sent", 300, 600 },
        { "the later removal answered first", 900, 0 },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        service().reset();
        QDir(FileSystemPaths::caches() + QStringLiteral("/MoxSdkTables")).removeRecursively();
        QDir(SdkPaths::kSdkRootPath()).removeRecursively();
        shelveBooks({ 1001, 1002, 1003 });
        const QString removal = QStringLiteral("/union/mox-demo/collect/book/remove/");
        service().setFault({ { "path", removal }, { "params", QJsonObject { { "bookIds", "1001" } } },
            { "delayMs", testCase.firstDelayMs } });
        service().setFault({ { "path", removal }, { "params", QJsonObject { { "bookIds", "1001,1002" } } },
            { "delayMs", testCase.secondDelayMs } });
        showManage();

        clickRow(0);
        QTest::mouseClick(manage->btnDel(), Qt::LeftButton);
        clickRow(1);
        ASSERT_EQ(deleteTitle(), QStringLiteral("删除(2)"));
        QTest::mouseClick(manage->btnDel(), Qt::LeftButton);
        ASSERT_TRUE(waitFor([&] { return serverShelfIds() == QList<qint64>({ 1003 }); }));
        ASSERT_TRUE(waitFor([&] { return manage->dataArray().size() == 1; }, 3000));
        drainMainQueue();

        EXPECT_EQ(shelfRowIds(), QList<qint64>({ 1003 }));
        EXPECT_FALSE(hasArchive(1001));
        EXPECT_FALSE(hasArchive(1002));
        EXPECT_TRUE(hasArchive(1003));
        EXPECT_EQ(manage->manageTv()->numberOfRows(0), 1);
        EXPECT_EQ(deleteTitle(), QStringLiteral("删除"));
        ASSERT_NE(Toast::currentToast(manage->view()), nullptr);
        EXPECT_EQ(Toast::currentToast(manage->view())->text(), QStringLiteral("删除成功"));
    }
}

// The shelf's sync has asked for the list (answered late) when the user
// removes a book in batch management and comes back: that list, older than
// the removal, does not bring the book back on the device.
TEST_F(BookManageTest, ListAskedBeforeARemovalDoesNotBringTheBookBack)
{
    shelveBooks({ 1001, 1002 });
    service().setFault({ { "path", "/union/mox-demo/collect/book/list/" }, { "delayMs", 1500 } });
    auto* shelf = new BookShelfViewController;
    NavigationController* navigation = showInNavigation(shelf);
    ASSERT_TRUE(waitFor([&] { return shelfListOffsets().size() == 1; }));

    QTest::mouseClick(shelf->btnMore(), Qt::LeftButton);
    PopupMenu* menu = shelf->dropMenu();
    ASSERT_NE(menu, nullptr);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->rowRect(int(menu->titles().indexOf(QStringLiteral("批量管理")))).center());
    manage = qobject_cast<BookManageViewController*>(navigation->topViewController());
    ASSERT_NE(manage, nullptr);
    ASSERT_TRUE(waitFor([&] { return manage->view()->isVisible(); }));
    clickRow(0);
    QTest::mouseClick(manage->btnDel(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return manage->dataArray().size() == 1; }));
    QTest::mouseClick(navigation->navigationBar()->backButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return navigation->topViewController() == shelf; }));

    ASSERT_TRUE(waitFor([&] { return shelfListOffsets().size() == 2; }, 4000));
    ASSERT_TRUE(waitFor([&] { return shelf->bookshelfs().size() == 1; }, 4000));
    drainMainQueue();
    EXPECT_EQ(serverShelfIds(), QList<qint64>({ 1002 }));
    EXPECT_EQ(shelfRowIds(), QList<qint64>({ 1002 }));
    EXPECT_EQ(shelf->bookshelfs().at(0).bookId, 1002);
    EXPECT_EQ(shelf->collectionView()->numberOfItems(0), 2) << "the book and the add tile";
    EXPECT_FALSE(hasArchive(1001));
}

} // namespace moxsdk
