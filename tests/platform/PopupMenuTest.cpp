/*
 * Tests for PopupMenu::showRelyOnView. The menu is anchored to a 44 point button whose bottom edge
 * is at y = 88, in a 375 by 667 window. Shelf records each row index the menu reports through its
 * delegate, and QPointer shows when the menu has deleted itself. The cases cover placement,
 * choosing a row, tapping outside and refusal without an anchor or titles.
 */
#include "ReaderMoxSDK/platform/ui/views/PopupMenu.h"

#include "WaitFor.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace moxsdk {

namespace {

class Shelf : public QObject, public PopupMenuDelegate {
    Q_OBJECT
public:
    QList<int> chosen;
    void popupMenuDidSelect(PopupMenu*, int index) override { chosen.append(index); }
};

class PopupMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(375, 667);
        more->setGeometry(320, 44, 44, 44);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    PopupMenu* open()
    {
        // There are three titles and three empty icons, and the panel is 130 wide.
        return PopupMenu::showRelyOnView(more, { "浏览历史", "批量管理", "切换模式" }, { QIcon(), QIcon(), QIcon() }, 130, &shelf);
    }

    QWidget window;
    QPushButton* more = new QPushButton(&window);
    Shelf shelf;
};

TEST_F(PopupMenuTest, DropsBelowTheAnchorInsideTheWindowAndReportsTheRow)
{
    QPointer<PopupMenu> menu = open();
    ASSERT_NE(menu, nullptr);
    const QRect panel = menu->panelRect();
    // The panel starts one arrow height below the anchor's bottom edge, which is 44 + 44 = 88. Its
    // height is one row per title.
    EXPECT_EQ(panel.top(), 88 + PopupMenu::kArrowHeight);
    EXPECT_EQ(panel.width(), 130);
    EXPECT_LE(panel.right(), 375);
    EXPECT_EQ(panel.height(), 3 * PopupMenu::kRowHeight);

    // Clicking row 1 reports index 1, and the menu then deletes itself on a later turn of the
    // event loop.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->rowRect(1).center());
    EXPECT_EQ(shelf.chosen, (QList<int> { 1 }));
    EXPECT_TRUE(waitFor([&menu] { return menu.isNull(); }));
}

TEST_F(PopupMenuTest, TapOutsideClosesWithoutAChoice)
{
    QPointer<PopupMenu> menu = open();
    // The click goes to the menu widget at a point far from the panel. It reports no row and still
    // closes the menu.
    QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(20, 600));
    EXPECT_TRUE(shelf.chosen.isEmpty());
    EXPECT_TRUE(waitFor([&menu] { return menu.isNull(); }));
}

TEST_F(PopupMenuTest, NothingToShowWithoutTitlesOrAnchor)
{
    // A null anchor or an empty title list returns null, with no menu shown.
    EXPECT_EQ(PopupMenu::showRelyOnView(nullptr, { "a" }, {}, 100, &shelf), nullptr);
    EXPECT_EQ(PopupMenu::showRelyOnView(more, {}, {}, 100, &shelf), nullptr);
}

} // namespace

} // namespace moxsdk

#include "PopupMenuTest.moc"
