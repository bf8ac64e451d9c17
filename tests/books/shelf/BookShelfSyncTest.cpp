#include "ShelfFixture.h"

#include "ReaderMoxSDK/books/shelf/BookShelfViewController.h"
#include "ReaderMoxSDK/books/shelf/ShelfSync.h"

#include "ReaderMoxSDK/core/screens/SpaceViews.h"
#include "ReaderMoxSDK/platform/ui/list/CollectionView.h"

#include <QPushButton>

namespace moxsdk {

namespace {

QList<qint64> bookRange(qint64 first, int count)
{
    QList<qint64> ids;
    for (int i = 0; i < count; ++i)
        ids.append(first + i);
    return ids;
}

// The 50 books of the test catalogue: the 32 sample books, then 9001 on.
QList<qint64> catalogueBooks(int count)
{
    QList<qint64> ids = bookRange(1001, 16) + bookRange(2001, 16) + bookRange(9001, 18);
    return ids.mid(0, count);
}

QList<qint64> sorted(QList<qint64> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

class BookShelfSyncTest : public ShelfFixture {
protected:
    BookShelfViewController* showShelf()
    {
        auto* shelf = new BookShelfViewController;
        showInNavigation(shelf);
        return shelf;
    }
};

// 45 books on the server shelf come in three pages; books on pages 2 and 3
// keep their local rows (read times included) and archives, a book the
// server shelf lacks loses both, and every server book is listed.
TEST_F(BookShelfSyncTest, WholeServerShelfSyncsAcrossPages)
{
    const QList<qint64> server = catalogueBooks(45);
    putOnServerShelf(server);
    const qint64 onFirstPage = server.last(); // newest first
    const qint64 onSecondPage = server.at(20);
    const qint64 onThirdPage = server.first();
    const qint64 goneFromServer = catalogueBooks(50).last();
    putOnLocalShelf(onFirstPage, kUserId, 3000);
    putOnLocalShelf(onSecondPage, kUserId, 2000);
    putOnLocalShelf(onThirdPage, kUserId, 1000);
    putOnLocalShelf(goneFromServer);

    BookShelfViewController* shelf = showShelf();
    ASSERT_TRUE(waitFor([&] { return shelf->bookshelfs().size() == 45; }));

    EXPECT_EQ(shelfListOffsets(), QStringList({ "0", "20", "40" }));
    EXPECT_EQ(shelfRowIds(), sorted(server));
    for (qint64 kept : { onFirstPage, onSecondPage, onThirdPage })
        EXPECT_TRUE(hasArchive(kept)) << kept;
    EXPECT_FALSE(hasArchive(goneFromServer));
    // Listed latest read first: the local read times survived the sync.
    EXPECT_EQ(shelf->bookshelfs().at(0).bookId, onFirstPage);
    EXPECT_EQ(shelf->bookshelfs().at(1).bookId, onSecondPage);
    EXPECT_EQ(shelf->bookshelfs().at(2).bookId, onThirdPage);
    EXPECT_FALSE(shelf->collectionView()->isHidden());
    EXPECT_EQ(shelf->collectionView()->numberOfItems(0), 46);
}

// A failure on the third page leaves every local row and archive as it was
// (also the book the server no longer holds) and shows the local shelf.
TEST_F(BookShelfSyncTest, FailedThirdPageReconcilesNothing)
{
    const struct {
        const char* name;
        QJsonObject fault;
    } cases[] = {
        { "service refusal", { { "code", 500 }, { "msg", "服务繁忙" } } },
        { "malformed answer", { { "malformed", true } } },
        { "HTTP 500 without JSON", { { "httpStatus", 500 }, { "malformed", true } } },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        service().reset();
        feedback->toasts.clear();
        QDir(FileSystemPaths::caches() + QStringLiteral("/MoxSdkTables")).removeRecursively();
        QDir(SdkPaths::kSdkRootPath()).removeRecursively();
        const QList<qint64> server = catalogueBooks(45);
        putOnServerShelf(server);
        putOnLocalShelf(server.first());
        putOnLocalShelf(catalogueBooks(50).last());
        const QList<qint64> before = shelfRowIds();

        QJsonObject fault = testCase.fault;
        fault.insert("path", "/union/mox-demo/collect/book/list/");
        fault.insert("params", QJsonObject { { "offset", 40 } });
        service().setFault(fault);

        BookShelfViewController* shelf = showShelf();
        ASSERT_TRUE(waitFor([&] { return !feedback->toasts.isEmpty(); }));
        drainMainQueue();

        EXPECT_EQ(shelfListOffsets(), QStringList({ "0", "20", "40" }));
        EXPECT_EQ(shelfRowIds(), before);
        EXPECT_TRUE(hasArchive(server.first()));
        EXPECT_TRUE(hasArchive(catalogueBooks(50).last()));
        EXPECT_EQ(shelf->bookshelfs().size(), 2);
        EXPECT_FALSE(shelf->collectionView()->isHidden());
        EXPECT_EQ(spaceView(shelf->view()), nullptr);
    }
}

// An empty server shelf is a whole answer: the user's rows and archives go
// and the empty state shows. Another device user's row stays.
TEST_F(BookShelfSyncTest, EmptyServerShelfEmptiesTheLocalShelf)
{
    putOnLocalShelf(1001);
    putOnLocalShelf(1002);
    putOnLocalShelf(1003, 99);

    BookShelfViewController* shelf = showShelf();
    ASSERT_EQ(shelf->bookshelfs().size(), 2);
    ASSERT_TRUE(waitFor([&] { return shelf->bookshelfs().isEmpty(); }));

    EXPECT_TRUE(shelfRowIds().isEmpty());
    EXPECT_FALSE(hasArchive(1001));
    EXPECT_EQ(shelfRowIds(99), QList<qint64>({ 1003 }));
    EXPECT_TRUE(hasArchive(1003, 99));
    EXPECT_TRUE(shelf->collectionView()->isHidden());
    EXPECT_TRUE(shelf->containerView()->isVisible());
    EXPECT_EQ(shelf->collectionView()->numberOfItems(0), 0);
}

// Over an empty shelf a failed sync shows the failure view in place of the
// empty state; its retry brings the empty state back and syncs again.
TEST_F(BookShelfSyncTest, FailureOverEmptyShelfOffersRetry)
{
    service().setFault({ { "path", "/union/mox-demo/collect/book/list/" }, { "code", 500 }, { "msg", "服务繁忙" } });
    BookShelfViewController* shelf = showShelf();
    ASSERT_TRUE(waitFor([&] { return spaceView(shelf->view()) && spaceView(shelf->view())->isVisible(); }));
    EXPECT_FALSE(shelf->containerView()->isVisible());

    service().setFault({ { "path", "/union/mox-demo/collect/book/list/" } });
    putOnServerShelf({ 1001, 1002 });
    auto* retry = spaceView(shelf->view())->findChild<QPushButton*>();
    ASSERT_NE(retry, nullptr);
    QTest::mouseClick(retry, Qt::LeftButton);
    EXPECT_TRUE(shelf->containerView()->isVisible());
    ASSERT_TRUE(waitFor([&] { return shelf->bookshelfs().size() == 2; }));
    EXPECT_TRUE(shelf->collectionView()->isVisible());
}

// A book put on the shelf elsewhere shows as soon as the shelf comes back on
// screen, even while the server cannot be reached.
TEST_F(BookShelfSyncTest, LocallyAddedBookShowsAtOnce)
{
    service().setFault({ { "path", "/union/mox-demo/collect/book/list/" }, { "code", 500 }, { "msg", "服务繁忙" } });
    BookShelfViewController* shelf = showShelf();
    ASSERT_TRUE(waitFor([&] { return !feedback->toasts.isEmpty(); }));
    auto* above = new BaseViewController;
    shelf->navigationController()->pushViewController(above, false);

    putOnLocalShelf(1005);
    shelf->navigationController()->popViewController(false);

    ASSERT_EQ(shelf->bookshelfs().size(), 1);
    EXPECT_EQ(shelf->bookshelfs().at(0).bookId, 1005);
    EXPECT_TRUE(shelf->collectionView()->isVisible());
}

// A book put on the shelf while the sync's pages were on their way is not
// in them; the sync fetches again instead of removing the new book.
TEST_F(BookShelfSyncTest, BookAddedDuringSyncIsKept)
{
    service().setFault({ { "path", "/union/mox-demo/collect/book/list/" }, { "delayMs", 500 } });
    BookShelfViewController* shelf = showShelf();
    ASSERT_TRUE(waitFor([&] { return shelfListOffsets().size() == 1; }));
    // What the detail page does once the service took the book.
    putOnServerShelf({ 1005 });
    putOnLocalShelf(1005);

    ASSERT_TRUE(waitFor([&] { return shelfListOffsets().size() == 2; }));
    ASSERT_TRUE(waitFor([&] { return !shelf->bookshelfs().isEmpty(); }));
    EXPECT_EQ(shelfRowIds(), QList<qint64>({ 1005 }));
    EXPECT_TRUE(hasArchive(1005));
}

// A service that ignores "offset" sends the first page again: the sync stops
// at the first full page that brings no new book, takes the listed books in
// and removes nothing, since the list is not known to be complete. Another
// appearance starts one more bounded sync, no more.
TEST_F(BookShelfSyncTest, ServiceIgnoringOffsetEndsTheSyncAndRemovesNothing)
{
    const QList<qint64> server = catalogueBooks(25);
    putOnServerShelf(server);
    const qint64 beyondFirstPage = server.first(); // newest first: on page 2
    const qint64 goneFromServer = catalogueBooks(50).last();
    putOnLocalShelf(beyondFirstPage);
    putOnLocalShelf(goneFromServer);
    service().setFault({ { "path", "/union/mox-demo/collect/book/list/" }, { "answerAs", QJsonObject { { "offset", 0 } } } });

    BookShelfViewController* shelf = showShelf();
    ASSERT_TRUE(waitFor([&] { return shelf->bookshelfs().size() == 22; }));
    drainMainQueue();

    EXPECT_EQ(shelfListOffsets(), QStringList({ "0", "20" }));
    EXPECT_EQ(shelfRowIds(), sorted(server.mid(5) + QList<qint64> { beyondFirstPage, goneFromServer }));
    EXPECT_TRUE(hasArchive(beyondFirstPage));
    EXPECT_TRUE(hasArchive(goneFromServer));
    EXPECT_EQ(spaceView(shelf->view()), nullptr);

    auto* above = new BaseViewController;
    shelf->navigationController()->pushViewController(above, false);
    shelf->navigationController()->popViewController(false);
    ASSERT_TRUE(waitFor([&] { return shelfListOffsets().size() == 4; }));
    drainMainQueue();
    EXPECT_EQ(shelfListOffsets(), QStringList({ "0", "20", "0", "20" }));
    EXPECT_EQ(shelfRowIds().size(), 22);
}

// Pages that disagree are no whole list: the listed books are taken in and
// nothing is removed. Pages that agree, the last one short, are the whole
// server shelf, and the book it lacks goes.
TEST_F(BookShelfSyncTest, OnlyPagesThatAgreeRemoveBooks)
{
    const struct {
        const char* name;
        int serverBooks;
        QJsonObject secondPageFault;
        QStringList offsets;
        int listed; // the newest books of the server shelf that were listed
        bool whole;
    } cases[] = {
        { "second page empty while the first said 25", 25, { { "emptyList", true } }, { "0", "20" }, 20, false },
        { "second page repeats most of the first", 25, { { "answerAs", QJsonObject { { "offset", 5 } } } },
            { "0", "20", "40" }, 25, false },
        { "twenty books, second page empty: agreeing", 20, {}, { "0", "20" }, 20, true },
        { "twenty-five books, second page short: agreeing", 25, {}, { "0", "20" }, 25, true },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        service().reset();
        QDir(FileSystemPaths::caches() + QStringLiteral("/MoxSdkTables")).removeRecursively();
        QDir(SdkPaths::kSdkRootPath()).removeRecursively();
        const QList<qint64> server = catalogueBooks(testCase.serverBooks);
        putOnServerShelf(server);
        const qint64 oldestOnServer = server.first();
        const qint64 goneFromServer = catalogueBooks(50).last();
        putOnLocalShelf(oldestOnServer);
        putOnLocalShelf(goneFromServer);
        QJsonObject fault = testCase.secondPageFault;
        fault.insert("path", "/union/mox-demo/collect/book/list/");
        fault.insert("params", QJsonObject { { "offset", 20 } });
        service().setFault(fault);

        BookShelfViewController* shelf = showShelf();
        ASSERT_TRUE(waitFor([&] {
            return shelfListOffsets().size() == testCase.offsets.size() && shelf->bookshelfs().size() >= 20;
        }));
        drainMainQueue();

        EXPECT_EQ(shelfListOffsets(), testCase.offsets);
        EXPECT_TRUE(hasArchive(oldestOnServer));
        EXPECT_EQ(hasArchive(goneFromServer), !testCase.whole);
        QList<qint64> expected = server.mid(server.size() - testCase.listed);
        for (qint64 local : { oldestOnServer, goneFromServer }) {
            if (!testCase.whole && !expected.contains(local))
                expected.append(local);
        }
        EXPECT_EQ(shelfRowIds(), sorted(expected));
        EXPECT_EQ(shelf->bookshelfs().size(), expected.size());
    }
}

// An appearance while a sync runs joins it: one list request, and every
// screen that asked is told of the end.
TEST_F(BookShelfSyncTest, AppearanceDuringASyncJoinsIt)
{
    putOnServerShelf({ 1001, 1002 });
    service().setFault({ { "path", "/union/mox-demo/collect/book/list/" }, { "delayMs", 400 } });
    BookShelfViewController* shelf = showShelf();
    ASSERT_TRUE(waitFor([&] { return shelfListOffsets().size() == 1; }));
    auto* above = new BaseViewController;
    shelf->navigationController()->pushViewController(above, false);
    shelf->navigationController()->popViewController(false);
    auto* second = new BookShelfViewController;
    second->beginAppearanceTransition(true, false);
    second->endAppearanceTransition();

    ASSERT_TRUE(waitFor([&] { return shelf->bookshelfs().size() == 2 && second->bookshelfs().size() == 2; }));
    drainMainQueue();
    EXPECT_EQ(shelfListOffsets(), QStringList({ "0" }));
    delete second;
}

// Shelf writes sent while each reading of the list was on its way: the sync
// reads the list again a bounded number of times, then takes the last list
// in but leaves the written book's row as it is on the device.
TEST_F(BookShelfSyncTest, WritesDuringEveryReadingLeaveTheirBooksAlone)
{
    putOnServerShelf({ 1001, 1002 });
    putOnLocalShelf(1001);
    putOnLocalShelf(1002);
    service().setFault({ { "path", "/union/mox-demo/collect/book/list/" }, { "delayMs", 300 } });
    BookShelfViewController* shelf = showShelf();
    for (int reading = 1; reading <= ShelfSync::kReadings; ++reading) {
        ASSERT_TRUE(waitFor([&] { return shelfListOffsets().size() == reading; })) << reading;
        putOnServerShelf({ 1001 });
    }
    // The book no write touched is refreshed by the last list.
    ASSERT_TRUE(waitFor([&] { return WCDBManager::selectBook(1002)->bookName != QStringLiteral("本地1002"); }));
    drainMainQueue();

    EXPECT_EQ(shelfListOffsets().size(), ShelfSync::kReadings);
    EXPECT_EQ(WCDBManager::selectBook(1001)->bookName, QStringLiteral("本地1001")) << "left as it was";
    EXPECT_EQ(shelfRowIds(), QList<qint64>({ 1001, 1002 }));
    EXPECT_EQ(shelf->bookshelfs().size(), 2);
}

// The device user changes while the shelf's list is on its way: that list,
// the earlier user's, changes no row or archive of either user, and the
// shelf syncs the current user's shelf instead.
TEST_F(BookShelfSyncTest, ListOfAnEarlierUserChangesNothing)
{
    constexpr qint64 kLaterUser = 8;
    putOnServerShelf({ 1001 });
    putOnLocalShelf(1001);
    putOnLocalShelf(1002);
    setCurrentUser(kLaterUser);
    putOnServerShelf({ 2001 });
    putOnLocalShelf(2001, kLaterUser);
    setCurrentUser(kUserId);
    service().setFault({ { "path", "/union/mox-demo/collect/book/list/" }, { "delayMs", 300 } });

    BookShelfViewController* shelf = showShelf();
    ASSERT_TRUE(waitFor([&] { return shelfListOffsets().size() == 1; }));
    setCurrentUser(kLaterUser);

    ASSERT_TRUE(waitFor([&] {
        return shelf->bookshelfs().size() == 1 && shelf->bookshelfs().at(0).bookId == 2001
            && shelf->bookshelfs().at(0).bookName != QStringLiteral("本地2001");
    }));
    drainMainQueue();
    EXPECT_EQ(shelfRowIds(kLaterUser), QList<qint64>({ 2001 }));
    EXPECT_TRUE(hasArchive(2001, kLaterUser));
    EXPECT_EQ(shelfRowIds(kUserId), QList<qint64>({ 1001, 1002 }));
    EXPECT_TRUE(hasArchive(1002, kUserId));
    EXPECT_EQ(WCDBManager::selectBook(1001)->bookName, QStringLiteral("本地1001"));
    QStringList users;
    for (const QJsonValue& request : service().requests()) {
        const QJsonObject object = request.toObject();
        if (object.value(QStringLiteral("path")).toString().contains(QStringLiteral("/collect/book/list/")))
            users.append(object.value(QStringLiteral("params")).toObject().value(QStringLiteral("userId")).toString());
    }
    EXPECT_EQ(users, QStringList({ "7", "8" }));
}

} // namespace moxsdk
