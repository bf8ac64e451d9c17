/*
 * Tests the browse-history screen against the stored history. Rows come newest first, at most 20
 * of them, and a tapped row opens the book's route. The clear button empties both the list and the
 * table and shows the empty placeholder. browse stores entries with millisecond times, and
 * shownNames lays the table out before reading each row's name label.
 */
#include "ShelfFixture.h"

#include "ReaderMoxSDK/books/shelf/BookHistoryCell.h"
#include "ReaderMoxSDK/books/shelf/BookHistoryViewController.h"

#include "ReaderMoxSDK/core/db/ObjectTable.h"
#include "ReaderMoxSDK/core/screens/SpaceViews.h"
#include "ReaderMoxSDK/platform/ui/list/TableView.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"

#include <QLabel>

namespace moxsdk {

class BookHistoryTest : public ShelfFixture {
protected:
    static void browse(qint64 bookId, qint64 seconds)
    {
        // Seconds become the milliseconds BrowseHistory stores; the name 书<id> is what shownNames
        // reads back.
        WCDBManager::insertHistory(BrowseHistory { bookId, QStringLiteral("书%1").arg(bookId), seconds * 1000 });
    }
    QStringList shownNames()
    {
        QStringList names;
        // The layout comes first so that cellForRow has cells to return. A row whose cell is not a
        // BookHistoryCell adds an empty name, which keeps the positions of the other rows intact.
        history->historyTv()->layoutIfNeeded();
        for (int row = 0; row < history->historyTv()->numberOfRows(0); ++row) {
            auto* cell = qobject_cast<BookHistoryCell*>(history->historyTv()->cellForRow({ 0, row }));
            names.append(cell ? cell->lbBookName()->text() : QString());
        }
        return names;
    }

    BookHistoryViewController* history = nullptr;
};

// The latest 20 books, newest first; a tap opens the book's detail page by
// its route; "清空" empties the list at once and shows the empty placeholder.
TEST_F(BookHistoryTest, OpensBooksAndClears)
{
    // 25 books at 100 to 124 seconds, then 1003 again at 500, the latest time. 书1003 is therefore
    // expected first, followed by 书1025 at 124.
    for (int i = 0; i < 25; ++i)
        browse(1001 + i, 100 + i);
    browse(1003, 500);
    history = new BookHistoryViewController;
    showInNavigation(history);

    const QStringList names = shownNames();
    ASSERT_EQ(names.size(), 20);
    EXPECT_EQ(names.first(), QStringLiteral("书1003"));
    EXPECT_EQ(names.at(1), QStringLiteral("书1025"));
    // No placeholder while rows are shown.
    EXPECT_EQ(spaceView(history->view()), nullptr);

    TableViewCell* cell = history->historyTv()->cellForRow({ 0, 1 });
    ASSERT_NE(cell, nullptr);
    QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(cell->width() / 2, cell->height() / 2));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.at(0).url, QStringLiteral("moxpath://book/1025"));

    QTest::mouseClick(history->clearButton(), Qt::LeftButton);
    EXPECT_EQ(history->historyTv()->numberOfRows(0), 0);
    // Clearing empties the stored history too, not only the list on screen.
    EXPECT_TRUE(ObjectTable<BrowseHistory>().select()->isEmpty());
    ASSERT_NE(spaceView(history->view()), nullptr);
    EXPECT_TRUE(spaceView(history->view())->isVisible());
    const auto texts = spaceView(history->view())->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
        [](const QLabel* label) { return label->text() == QStringLiteral("暂无浏览历史"); }));
}

// An empty history shows the placeholder when the screen appears.
TEST_F(BookHistoryTest, EmptyHistoryShowsPlaceholder)
{
    history = new BookHistoryViewController;
    showInNavigation(history);
    ASSERT_NE(spaceView(history->view()), nullptr);
    EXPECT_TRUE(spaceView(history->view())->isVisible());
    EXPECT_TRUE(shownNames().isEmpty());
}

} // namespace moxsdk
