#include "KitFixture.h"

#include "ReaderMoxSDK/reader/menu/ReaderBottomView.h"
#include "ReaderMoxSDK/reader/menu/ReaderCoverView.h"
#include "ReaderMoxSDK/reader/menu/ReaderTopView.h"
#include "ReaderMoxSDK/reader/page/QHReadContentView.h"
#include "ReaderMoxSDK/reader/screen/BookReaderViewController.h"
#include "ReaderMoxSDK/books/shelf/BookShelfViewController.h"

#include "ReaderMoxSDK/core/archive/SdkPaths.h"
#include "ReaderMoxSDK/core/db/WCDBManager.h"
#include "ReaderMoxSDK/platform/foundation/FileSystemPaths.h"
#include "ReaderMoxSDK/core/shelf/AddBookShelf.h"
#include "ReaderMoxSDK/platform/ui/TabBar.h"
#include "ReaderMoxSDK/platform/ui/list/CollectionView.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"
#include "ReaderMoxSDK/core/user/UserManager.h"

#include <QDir>
#include <QLabel>

namespace moxsdk {

namespace {

// A sample book of 40 chapters.
constexpr qint64 kBookId = 1011;
constexpr qint64 chapterIdOf(int index) { return kBookId * 100000 + index; }

class ShelfAfterReadingTest : public KitFixture {
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        QDir(FileSystemPaths::caches() + QStringLiteral("/MoxSdkTables")).removeRecursively();
        QDir(SdkPaths::kSdkRootPath()).removeRecursively();
        SdkUser user;
        user.userId = 7;
        UserManager::shared().setSdkuser(user);
    }
    void TearDown() override
    {
        KitFixture::TearDown();
        UserManager::shared().setSdkuser(std::nullopt);
    }

    auto* shelf() const { return qobject_cast<BookShelfViewController*>(tabRoot(0)); }
    BookReaderViewController* reader() const
    {
        return outer() ? qobject_cast<BookReaderViewController*>(outer()->topViewController()) : nullptr;
    }
    // The status text of the shelf's first book once the shelf lists one.
    QString firstStatus() const
    {
        QWidget* cell = shelf()->collectionView()->cellForItem({ 0, 0 });
        auto* status = cell ? cell->findChild<QLabel*>(QStringLiteral("lbUpdate")) : nullptr;
        return status ? status->text() : QString();
    }
    static bool pageReady(BookReaderViewController* reader)
    {
        QHReadContentView* view = reader ? reader->currentContentView() : nullptr;
        return view && view->page()->segment() && !view->page()->operating() && !view->chapter()->operating();
    }
    static qint64 chapterOnScreen(BookReaderViewController* reader)
    {
        QHReadContentView* view = reader->currentContentView();
        return view ? view->chapter()->chapterModel().chapterId : 0;
    }
    int shelfListRequests()
    {
        int count = 0;
        for (const QJsonValue& request : service.requests()) {
            if (request.toObject().value(QStringLiteral("path")).toString().contains(QStringLiteral("/collect/book/list/")))
                ++count;
        }
        return count;
    }
    void clickTab(int index)
    {
        Button* tab = tabBar()->tabBar()->button(index);
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, tab->mapTo(window.get(), tab->rect().center()));
    }
    void click(QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(widget->width() / 2, widget->height() / 2));
    }
    // The book on the service's shelf with its bookmark at chapter 2, and the
    // shelf tab on screen listing it.
    void openShelfWithTheBookmarkAtChapter2()
    {
    bool posted = false;
    AddBookShelf::post({ kBookId, chapterIdOf(2), 0 }, nullptr, [&](bool added) { posted = added; });
    ASSERT_TRUE(waitFor([&] { return posted; }));
    kit().openTavSdkFromViewController(host);
    ASSERT_NE(shelf(), nullptr);
    ASSERT_TRUE(waitFor([&] { return firstStatus() == QStringLiteral("38章未读"); }));
    }
    void showReaderBars(BookReaderViewController* reader)
    {
        QWidget* pages = reader->view();
        const QPoint middle(pages->width() / 2, pages->height() / 2);
        QWidget* target = pages->childAt(middle);
        QTest::mouseClick(target ? target : pages, Qt::LeftButton, {}, target ? target->mapFrom(pages, middle) : middle);
        ASSERT_TRUE(waitFor([&] { return reader->coverView()->topView()->isVisible(); }));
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

    click(shelf()->collectionView()->cellForItem({ 0, 0 }));
    ASSERT_TRUE(waitFor([&] { return pageReady(reader()); }, 10000));
    EXPECT_EQ(chapterOnScreen(reader()), chapterIdOf(2));
    showReaderBars(reader());
    click(reader()->coverView()->bottomView()->buttonSwithChapter().at(1));
    ASSERT_TRUE(waitFor([&] { return pageReady(reader()) && chapterOnScreen(reader()) == chapterIdOf(3); }, 10000));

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

    click(shelf()->collectionView()->cellForItem({ 0, 0 }));
    ASSERT_TRUE(waitFor([&] { return pageReady(reader()); }, 10000));
    showReaderBars(reader());
    click(reader()->coverView()->bottomView()->buttonSwithChapter().at(1));
    ASSERT_TRUE(waitFor([&] { return pageReady(reader()) && chapterOnScreen(reader()) == chapterIdOf(3); }, 10000));
    showReaderBars(reader());
    click(reader()->coverView()->topView()->buttonArray().at(0));
    ASSERT_TRUE(waitFor([&] { return outer()->topViewController() == tabBar(); }));

    ASSERT_TRUE(waitFor([&] { return firstStatus() == QStringLiteral("37章未读"); }, 8000)) << firstStatus().toStdString();
    drainMainQueue();
    EXPECT_EQ(shelf()->bookshelfs().value(0).chapterId, chapterIdOf(3));
    EXPECT_EQ(WCDBManager::selectBook(kBookId)->chapterId, chapterIdOf(3));
}

} // namespace moxsdk
