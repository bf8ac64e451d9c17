/*
 * Exercises TableView through Rows, one object that is both data source and delegate. Rows
 * supplies section and row counts, fixed or automatic heights, header and footer heights and cell
 * text, and records each asked index path and each select or deselect. The fixture registers the
 * cell and header classes, shows a 375 by 600 table and waits for it to be exposed. attach then
 * sets the data source and delegate and forces a layout, so a test changes Rows' fields first. The
 * tests cover cell reuse, selection in and out of editing, deletion, section and table headers,
 * self-sizing rows, partial reloads, scrolling and a data source that goes away.
 */
#include "ReaderMoxSDK/platform/ui/list/TableView.h"

#include "WaitFor.h"

#include "ReaderMoxSDK/platform/ui/UiInteractions.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace moxsdk {

namespace {

// A zero-margin layout around a word-wrapping label lets the cell's height follow its text when
// rows size themselves.
class TextCell : public TableViewCell {
    Q_OBJECT
public:
    TextCell()
        : label(new QLabel(contentView()))
    {
        auto* layout = new QVBoxLayout(contentView());
        layout->setContentsMargins(0, 0, 0, 0);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    QLabel* label;
};

// Has no content; it is registered so viewForHeader can dequeue it.
class TableSectionHeader : public ReusableView {
    Q_OBJECT
};

// A screen-like owner: data source and delegate of one table.
class Rows : public QObject, public TableViewDataSource, public TableViewDelegate {
    Q_OBJECT
public:
    // One section of 3000 rows unless a test sets other counts before attaching.
    QList<int> counts { 3000 };
    qreal rowHeight = 44;
    qreal headerHeight = 0;
    qreal footerHeight = 0;
    std::function<QString(const IndexPath&)> text = [](const IndexPath& p) { return QString::number(p.row); };
    QList<IndexPath> asked;
    QList<QString> events;

    int numberOfSections(TableView*) override { return int(counts.size()); }
    // QList::value gives 0 for a section outside the list.
    int numberOfRows(TableView*, int section) override { return counts.value(section); }
    TableViewCell* cellForRow(TableView* table, const IndexPath& p) override
    {
        // Records each request, so a test can tell which rows were asked for again.
        asked.append(p);
        auto* cell = table->dequeueReusableCell<TextCell>();
        cell->label->setText(text(p));
        return cell;
    }
    qreal heightForRow(TableView*, const IndexPath&) override { return rowHeight; }
    qreal heightForHeader(TableView*, int) override { return headerHeight; }
    qreal heightForFooter(TableView*, int) override { return footerHeight; }
    ReusableView* viewForHeader(TableView* table, int) override { return table->dequeueReusableView<TableSectionHeader>(); }
    void didSelectRow(TableView*, const IndexPath& p) override { events.append(QStringLiteral("select %1").arg(p.row)); }
    void didDeselectRow(TableView*, const IndexPath& p) override { events.append(QStringLiteral("deselect %1").arg(p.row)); }
};

class TableViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        table.registerClass<TextCell>();
        table.registerClass<TableSectionHeader>();
        table.resize(375, 600);
        table.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    }
    void attach()
    {
        table.setDataSource(&rows);
        table.setDelegate(&rows);
        table.layoutIfNeeded();
    }
    QString textAt(int row) const
    {
        // cellForRow gives no cell for a row that is off screen; textAt then returns an empty
        // string.
        auto* cell = qobject_cast<TextCell*>(table.cellForRow({ 0, row }));
        return cell ? cell->label->text() : QString();
    }
    void clickRow(int row)
    {
        TableViewCell* cell = table.cellForRow({ 0, row });
        ASSERT_NE(cell, nullptr) << "row " << row << " not on screen";
        QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(100, cell->height() / 2));
    }

    TableView table;
    Rows rows;
};

TEST_F(TableViewTest, LongListMakesCellsForOneScreenOnlyWhileScrollingThrough)
{
    attach();
    EXPECT_EQ(table.contentSize().height(), 3000 * 44);
    // 600 / 44 is 13 in integer division; two more allow for rows only partly shown at either
    // edge.
    const int screenful = 600 / 44 + 2;
    EXPECT_LE(table.createdViewCount(), screenful);

    // A step of 97, not a multiple of 44, passes through many alignments of rows against the
    // edges.
    for (qreal y = 0; y <= table.maximumContentOffset().y(); y += 97)
        table.setContentOffset({ 0, y });
    table.setContentOffset(table.maximumContentOffset());

    EXPECT_LE(table.createdViewCount(), screenful + 1);
    const QList<IndexPath> visible = table.indexPathsForVisibleRows();
    ASSERT_FALSE(visible.isEmpty());
    EXPECT_EQ(visible.last(), (IndexPath { 0, 2999 }));
    EXPECT_EQ(textAt(2999), "2999");
    // QRect's bottom is top plus height minus one, so adding one checks that the last row ends
    // exactly at 600.
    EXPECT_EQ(table.cellForRow({ 0, 2999 })->geometry().bottom() + 1, 600);
}

TEST_F(TableViewTest, EditingSelectsSeveralRowsAndLeavingClearsThem)
{
    rows.counts = { 5 };
    attach();
    table.setEditing(true);
    clickRow(0);
    clickRow(2);
    clickRow(0);
    // While editing, a second click on row 0 deselects it rather than selecting it again.
    EXPECT_EQ(rows.events, (QList<QString> { "select 0", "select 2", "deselect 0" }));
    EXPECT_EQ(table.indexPathsForSelectedRows(), (QList<IndexPath> { { 0, 2 } }));
    EXPECT_TRUE(table.cellForRow({ 0, 2 })->isSelected());
    EXPECT_TRUE(table.cellForRow({ 0, 2 })->isEditing());
    EXPECT_EQ(table.cellForRow({ 0, 2 })->contentView()->x(), TableViewCell::kEditingIndent);

    // Select-all is programmatic and reaches no delegate.
    for (int row = 0; row < 5; ++row)
        table.selectRow({ 0, row });
    // Row 2 was already selected, so selecting all five rows gives five selections and no new
    // events.
    EXPECT_EQ(table.indexPathsForSelectedRows().size(), 5);
    EXPECT_EQ(rows.events.size(), 3);

    table.setEditing(false);
    EXPECT_TRUE(table.indexPathsForSelectedRows().isEmpty());
    EXPECT_FALSE(table.cellForRow({ 0, 2 })->isSelected());
    EXPECT_EQ(table.cellForRow({ 0, 2 })->contentView()->x(), 0);
}

TEST_F(TableViewTest, TapOutsideEditingKeepsOneSelection)
{
    rows.counts = { 5 };
    rows.text = [](const IndexPath& p) { return QStringLiteral("第%1章").arg(p.row + 1); };
    attach();
    QSignalSpy clicked(&UiInteractions::shared(), &UiInteractions::elementClicked);
    clickRow(1);
    clickRow(3);
    // Outside editing, selecting row 3 first deselects row 1.
    EXPECT_EQ(rows.events, (QList<QString> { "select 1", "deselect 1", "select 3" }));
    EXPECT_EQ(table.indexPathsForSelectedRows(), (QList<IndexPath> { { 0, 3 } }));
    // Each click reports the cell and its label's text, which for row 3 is built from row + 1.
    ASSERT_EQ(clicked.count(), 2) << "listeners hear each tap, with the cell's first label";
    EXPECT_EQ(clicked[1][0].value<QWidget*>(), table.cellForRow({ 0, 3 }));
    EXPECT_EQ(clicked[1][1].toString(), QStringLiteral("第4章"));
}

TEST_F(TableViewTest, DeletingRowsKeepsTheSelectionOfTheRowsThatStay)
{
    rows.counts = { 5 };
    attach();
    table.setEditing(true);
    table.selectRow({ 0, 1 });
    table.selectRow({ 0, 4 });
    // The count drops to 4 before deleteRows, so the data source already matches. Row 1's
    // selection goes with it, and row 4 becomes row 3.
    rows.counts = { 4 };
    table.deleteRows({ { 0, 1 } });
    EXPECT_EQ(table.indexPathsForSelectedRows(), (QList<IndexPath> { { 0, 3 } }));
    EXPECT_EQ(table.indexPathsForVisibleRows().size(), 4);
}

TEST_F(TableViewTest, TableSectionHeadersAndFootersTakeTheirPlace)
{
    rows.counts = { 2, 3 };
    rows.headerHeight = 30;
    rows.footerHeight = 8;
    attach();
    // Section 0 takes a 30 header, two 44 rows and an 8 footer, 126 in all, so section 1's header
    // starts at 126 and its first row at 156; the total is 2 × 38 + 5 × 44 = 296.
    EXPECT_EQ(table.frame({ ElementKind::Header, { 1, 0 } }), QRectF(0, 30 + 88 + 8, 375, 30));
    EXPECT_EQ(table.rectForRow({ 1, 0 }), QRectF(0, 30 + 88 + 8 + 30, 375, 44));
    EXPECT_EQ(table.contentSize().height(), 2 * 38 + 5 * 44);
    auto* header = qobject_cast<TableSectionHeader*>(table.visibleView({ ElementKind::Header, { 1, 0 } }));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->geometry(), QRect(0, 126, 375, 30));
}

// The table's header and footer views sit above and below all sections,
// take part in the content's height and scroll with it; a click reaches them.
TEST_F(TableViewTest, TableHeaderAndFooterViewsFrameTheSections)
{
    rows.counts = { 3 };
    auto* header = new QWidget;
    header->resize(375, 48);
    auto* footer = new QPushButton(QStringLiteral("清空"));
    footer->resize(375, 40);
    QSignalSpy clicks(footer, &QPushButton::clicked);
    table.setTableHeaderView(header);
    table.setTableFooterView(footer);
    attach();
    // Header 48, three rows 132 and footer 40 give 220.
    EXPECT_EQ(table.contentSize().height(), 48 + 3 * 44 + 40);
    EXPECT_EQ(footer->geometry(), QRect(0, 48 + 3 * 44, 375, 40));
    QTest::mouseClick(footer, Qt::LeftButton);
    EXPECT_EQ(clicks.size(), 1);

    rows.counts = { 1 };
    table.reloadData();
    table.layoutIfNeeded();
    // With one row the footer sits at 48 + 44 = 92. With 30 rows and an offset of 100, the header
    // moves to -100 and the footer to 48 + 1320 - 100 = 1268.
    EXPECT_EQ(footer->geometry(), QRect(0, 48 + 44, 375, 40)) << "follows fewer rows";
    rows.counts = { 30 };
    table.reloadData();
    table.layoutIfNeeded();
    table.setContentOffset(QPointF(0, 100));
    EXPECT_EQ(header->geometry().top(), -100);
    EXPECT_EQ(footer->geometry().top(), 48 + 30 * 44 - 100);
}

TEST_F(TableViewTest, SelfSizingRowsTakeTheHeightOfTheirContent)
{
    rows.counts = { 3 };
    // automaticDimension makes each row take its cell's height; the 200 estimate stands in only
    // until a row is measured.
    rows.rowHeight = TableView::automaticDimension;
    rows.text = [](const IndexPath& p) { return p.row == 1 ? QString("long ").repeated(200) : QString("short"); };
    table.setEstimatedRowHeight(200);
    attach();
    const qreal shortHeight = table.rectForRow({ 0, 0 })->height();
    const qreal longHeight = table.rectForRow({ 0, 1 })->height();
    EXPECT_LT(shortHeight, 200);
    EXPECT_GT(longHeight, 3 * shortHeight);
    // Measured rows stack without gaps, and the cell's widget height is the measured height
    // rounded.
    EXPECT_EQ(table.rectForRow({ 0, 2 })->top(), shortHeight + longHeight);
    EXPECT_EQ(table.cellForRow({ 0, 1 })->height(), qRound(longHeight));
}

TEST_F(TableViewTest, ReloadRowsAsksOnlyForThoseRowsAgain)
{
    rows.counts = { 10 };
    attach();
    rows.asked.clear();
    rows.text = [](const IndexPath& p) { return QStringLiteral("new %1").arg(p.row); };
    // Only row 3 is asked again and takes the new text; row 4 keeps what it had.
    table.reloadRows({ { 0, 3 } });
    EXPECT_EQ(rows.asked, (QList<IndexPath> { { 0, 3 } }));
    EXPECT_EQ(textAt(3), "new 3");
    EXPECT_EQ(textAt(4), "4");
}

TEST_F(TableViewTest, ScrollToRowPlacesItAndDragMovesTheList)
{
    attach();
    // Top puts row 1000 at the top of the viewport: 1000 × 44 = 44000. Passing false makes it jump
    // there at once.
    table.scrollToRow({ 0, 1000 }, TableView::ScrollPosition::Top, false);
    EXPECT_EQ(table.contentOffset().y(), 1000 * 44);
    EXPECT_NE(table.cellForRow({ 0, 1000 }), nullptr);

    table.scrollToRow({ 0, 0 }, TableView::ScrollPosition::Top, false);
    QWidget* viewport = table.viewport();
    // Dragging 200 points up the viewport scrolls the content by 200 and selects nothing.
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(100, 400));
    QTest::mouseMove(viewport, QPoint(100, 300));
    QTest::mouseMove(viewport, QPoint(100, 200));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(100, 200));
    EXPECT_EQ(table.contentOffset().y(), 200);
    EXPECT_TRUE(rows.events.isEmpty()) << "a drag is no tap";
}

TEST_F(TableViewTest, GoneDataSourceLeavesAnEmptyTable)
{
    auto* owner = new Rows;
    table.setDataSource(owner);
    table.setDelegate(owner);
    // The owner is deleted while still set; the reload must then see no sections and no height.
    delete owner;
    table.reloadData();
    EXPECT_EQ(table.numberOfSections(), 0);
    EXPECT_EQ(table.contentSize().height(), 0);
}

} // namespace

} // namespace moxsdk

#include "TableViewTest.moc"
