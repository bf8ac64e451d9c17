/*
 * Base fixture for tests that open a shelved 40-chapter sample book in the reader. SetUp runs the
 * kit fixture first and then deletes the table cache folder and the SDK root folder, so each test
 * starts on empty storage. openShelfWithTheBookmarkAtChapter2 puts the book on the service's shelf
 * and brings the shelf tab up; the other helpers locate the shelf, the reader and the detail page,
 * read the first cell's status, check whether the reader's page has settled, and drive clicks and
 * taps.
 */
#pragma once

#include "KitFixture.h"

#include "ReaderMoxSDK/reader/menu/ReaderBottomView.h"
#include "ReaderMoxSDK/reader/menu/ReaderCoverView.h"
#include "ReaderMoxSDK/reader/menu/ReaderTopView.h"
#include "ReaderMoxSDK/reader/page/QHReadContentView.h"
#include "ReaderMoxSDK/reader/screen/BookReaderViewController.h"
#include "ReaderMoxSDK/books/detail/BookDetailViewController.h"
#include "ReaderMoxSDK/books/shelf/BookShelfViewController.h"

#include "ReaderMoxSDK/core/archive/SdkPaths.h"
#include "ReaderMoxSDK/core/shelf/AddBookShelf.h"
#include "ReaderMoxSDK/platform/foundation/FileSystemPaths.h"
#include "ReaderMoxSDK/platform/ui/TabBar.h"
#include "ReaderMoxSDK/platform/ui/list/CollectionView.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"

#include <QDir>
#include <QLabel>

namespace moxsdk {

// The shelf tab and the reader of a shelved sample book of 40 chapters, on
// empty tables and archives, driven by clicks.
class ShelfReadingFixture : public KitFixture {
protected:
    static constexpr qint64 kBookId = 1011;
    // Chapter ids are derived from the book id; e.g. chapterIdOf(2) is 1011 × 100000 + 2 =
    // 101100002.
    static constexpr qint64 chapterIdOf(int index) { return kBookId * 100000 + index; }

    void SetUp() override
    {
        KitFixture::SetUp();
        QDir(FileSystemPaths::caches() + QStringLiteral("/MoxSdkTables")).removeRecursively();
        QDir(SdkPaths::kSdkRootPath()).removeRecursively();
    }

    // Null when tab 0 does not hold a shelf controller.
    auto* shelf() const { return qobject_cast<BookShelfViewController*>(tabRoot(0)); }
    BookReaderViewController* reader() const
    {
        // Null when there is no outer stack or when the controller on top of it is not the reader.
        return outer() ? qobject_cast<BookReaderViewController*>(outer()->topViewController()) : nullptr;
    }
    // The book's detail page on top of the kit's stack, once it can be added.
    BookDetailViewController* detailPage()
    {
        BookDetailViewController* detail = nullptr;
        // Uses EXPECT, so on timeout the method returns nullptr and callers check for it
        // themselves; the detail page is looked up again on each poll because the stack changes
        // while it loads.
        EXPECT_TRUE(waitFor([&] {
            auto* navigation = qobject_cast<NavigationController*>(window->topViewController());
            detail = qobject_cast<BookDetailViewController*>(navigation ? navigation->topViewController() : nullptr);
            return detail && detail->btnAddShelf()->isVisible() && detail->btnAddShelf()->isEnabled();
        }, 10000));
        return detail;
    }
    // The status text of the shelf's first book once the shelf lists one.
    QString firstStatus() const
    {
        // Returns an empty string when there is no shelf, no first cell, or no label named
        // lbUpdate in it.
        QWidget* cell = shelf() ? shelf()->collectionView()->cellForItem({ 0, 0 }) : nullptr;
        auto* status = cell ? cell->findChild<QLabel*>(QStringLiteral("lbUpdate")) : nullptr;
        return status ? status->text() : QString();
    }
    static bool pageReady(BookReaderViewController* reader)
    {
        QHReadContentView* view = reader ? reader->currentContentView() : nullptr;
        // Ready means the page has a segment and neither the page nor its chapter is still
        // operating.
        return view && view->page()->segment() && !view->page()->operating() && !view->chapter()->operating();
    }
    static qint64 chapterOnScreen(BookReaderViewController* reader)
    {
        QHReadContentView* view = reader->currentContentView();
        return view ? view->chapter()->chapterModel().chapterId : 0;
    }
    // Counts the shelf-list requests the local service has recorded so far.
    int shelfListRequests() { return requestCount(QStringLiteral("/collect/book/list/")); }
    void clickTab(int index)
    {
        Button* tab = tabBar()->tabBar()->button(index);
        // The click goes through the window handle at the button's centre, mapped into window
        // coordinates, so whatever widget is at that point receives it.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, tab->mapTo(window.get(), tab->rect().center()));
    }
    static void click(QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(widget->width() / 2, widget->height() / 2));
    }
    // A tap on the reader's pages at a point of its view.
    static void tapPages(BookReaderViewController* reader, QPoint point)
    {
        QWidget* pages = reader->view();
        // childAt() finds the deepest child under the point, and the point is remapped into that
        // child's coordinates; with no child there, the pages view itself is clicked.
        QWidget* target = pages->childAt(point);
        QTest::mouseClick(target ? target : pages, Qt::LeftButton, {}, target ? target->mapFrom(pages, point) : point);
    }
    // The book on the service's shelf with its bookmark at chapter 2, and the
    // shelf tab on screen listing it.
    void openShelfWithTheBookmarkAtChapter2()
    {
        bool posted = false;
        // With 40 chapters and the bookmark at chapter 2, the shelf should show 40 − 2 = 38
        // unread, which is the status waited for below.
        AddBookShelf::post({ kBookId, chapterIdOf(2), 0 }, nullptr, [&](bool added) { posted = added; });
        ASSERT_TRUE(waitFor([&] { return posted; }));
        kit().openTavSdkFromViewController(host);
        ASSERT_NE(shelf(), nullptr);
        ASSERT_TRUE(waitFor([&] { return firstStatus() == QStringLiteral("38章未读"); }));
    }
    void showReaderBars(BookReaderViewController* reader)
    {
        QWidget* pages = reader->view();
        // A tap at the middle of the pages brings up the menu bars; the wait ends once the top bar
        // is visible.
        tapPages(reader, QPoint(pages->width() / 2, pages->height() / 2));
        ASSERT_TRUE(waitFor([&] { return reader->coverView()->topView()->isVisible(); }));
    }
};

} // namespace moxsdk
