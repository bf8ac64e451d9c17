#include "ShelfReadingFixture.h"

#include "ReaderMoxSDK/books/shelf/ShelfSync.h"
#include "ReaderMoxSDK/core/db/WCDBManager.h"
#include "ReaderMoxSDK/core/user/UserManager.h"

namespace moxsdk {

namespace {

class ShelfAfterReadingTest : public ShelfReadingFixture {
protected:
    void SetUp() override
    {
        ShelfReadingFixture::SetUp();
        SdkUser user;
        user.userId = 7;
        UserManager::shared().setSdkuser(user);
    }
    void TearDown() override
    {
        ShelfReadingFixture::TearDown();
        UserManager::shared().setSdkuser(std::nullopt);
    }
    // Opens the shelf's first book (its bookmark at chapter 2) and goes one
    // chapter on through the reader's menu.
    void readTheFirstBookToChapter3()
    {
        click(shelf()->collectionView()->cellForItem({ 0, 0 }));
        ASSERT_TRUE(waitFor([&] { return pageReady(reader()); }, 10000));
        EXPECT_EQ(chapterOnScreen(reader()), chapterIdOf(2));
        showReaderBars(reader());
        if (HasFatalFailure())
            return;
        click(reader()->coverView()->bottomView()->buttonSwithChapter().at(1));
        ASSERT_TRUE(waitFor([&] { return pageReady(reader()) && chapterOnScreen(reader()) == chapterIdOf(3); }, 10000));
    }
};

} // namespace

// Read a shelved book one chapter on and leave through the menu's back: the
// shelf shown right after names the unread count of the bookmark just
// posted, even when the post is slower than the shelf's own request.
TEST_F(ShelfAfterReadingTest, ShelfShowsTheCountOfTheBookmarkPostedOnLeaving)
{
    openShelfWithTheBookmarkAtChapter2();
    if (HasFatalFailure())
        return;

    // The bookmark post answers late; the shelf's list at once.
    service.setFault({ { "path", "/union/mox-demo/collect/book/" }, { "delayMs", 400 } });
    service.setFault({ { "path", "/union/mox-demo/collect/book/list/" }, { "delayMs", 1 } });

    readTheFirstBookToChapter3();
    if (HasFatalFailure())
        return;
    showReaderBars(reader());
    click(reader()->coverView()->topView()->buttonArray().at(0));
    ASSERT_TRUE(waitFor([&] { return outer()->topViewController() == tabBar(); }));
    ASSERT_TRUE(waitFor([&] { return firstStatus() == QStringLiteral("37章未读"); }, 5000)) << firstStatus().toStdString();
    drainMainQueue();
    EXPECT_EQ(firstStatus(), QStringLiteral("37章未读"));
    EXPECT_EQ(shelf()->bookshelfs().value(0).chapterId, chapterIdOf(3));
}

// The shelf's list is asked for, answered late; meanwhile the user reads
// the book one chapter on and leaves, which posts the new bookmark. That
// list, older than the bookmark, does not put the old chapter back: the
// shelf ends on the new chapter and the service's new count.
TEST_F(ShelfAfterReadingTest, ListAskedBeforeTheBookmarkDoesNotUndoIt)
{
    openShelfWithTheBookmarkAtChapter2();
    if (HasFatalFailure())
        return;

    service.setFault({ { "path", "/union/mox-demo/collect/book/list/" }, { "delayMs", 1500 } });
    const int listsBefore = shelfListRequests();
    clickTab(1);
    ASSERT_TRUE(waitFor([&] { return tabBar()->selectedIndex() == 1; }));
    clickTab(0);
    ASSERT_TRUE(waitFor([&] { return shelfListRequests() == listsBefore + 1; }));

    readTheFirstBookToChapter3();
    if (HasFatalFailure())
        return;
    showReaderBars(reader());
    click(reader()->coverView()->topView()->buttonArray().at(0));
    ASSERT_TRUE(waitFor([&] { return outer()->topViewController() == tabBar(); }));

    ASSERT_TRUE(waitFor([&] { return firstStatus() == QStringLiteral("37章未读"); }, 8000)) << firstStatus().toStdString();
    drainMainQueue();
    EXPECT_EQ(shelf()->bookshelfs().value(0).chapterId, chapterIdOf(3));
    EXPECT_EQ(WCDBManager::selectBook(kBookId)->chapterId, chapterIdOf(3));
}

// The service refuses the place the reader posts on leaving, and answers the
// shelf's list late: the shelf shows the chapter read from the moment it is
// back on screen, as the device holds it, with no list or pull needed.
TEST_F(ShelfAfterReadingTest, ShelfBackOnScreenShowsThePlaceTheReaderLeft)
{
    openShelfWithTheBookmarkAtChapter2();
    if (HasFatalFailure())
        return;
    service.setFault({ { "path", "/union/mox-demo/collect/book/" }, { "code", 3 }, { "msg", "稍后再试" } });
    service.setFault({ { "path", "/union/mox-demo/collect/book/list/" }, { "delayMs", 4000 } });

    readTheFirstBookToChapter3();
    if (HasFatalFailure())
        return;
    showReaderBars(reader());
    const int listsBefore = shelfListRequests();
    click(reader()->coverView()->topView()->buttonArray().at(0));
    ASSERT_TRUE(waitFor([&] { return outer()->topViewController() == tabBar(); }));
    drainMainQueue();
    EXPECT_EQ(firstStatus(), QStringLiteral("37章未读"));
    EXPECT_EQ(shelf()->bookshelfs().value(0).chapterId, chapterIdOf(3));

    // The list the shelf asked for on coming back keeps the refused place.
    ASSERT_TRUE(waitFor([&] { return shelfListRequests() == listsBefore + 1; }, 5000));
    bool synced = false;
    QObject context;
    ShelfSync::start(nullptr, true, &context, [&synced](bool) { synced = true; });
    ASSERT_TRUE(waitFor([&] { return synced; }, 10000));
    drainMainQueue();
    EXPECT_EQ(firstStatus(), QStringLiteral("37章未读"));
}

} // namespace moxsdk
