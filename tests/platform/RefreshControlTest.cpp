/*
 * Tests for RefreshHeader and RefreshFooter on a TableView. Feed is a small paged list: the header
 * asks for page 1, and the footer asks for the page after the last one answered. Each request is
 * answered on a later turn of the event loop, using the row count in `nextAnswer`. Animations are
 * off during each test, so the insets and offsets take their final values at once. A drag helper
 * lets a test check the state while the finger is still down.
 */
#include "ReaderMoxSDK/platform/ui/PlatformUI.h"
#include "ReaderMoxSDK/platform/ui/list/TableView.h"
#include "ReaderMoxSDK/platform/ui/refresh/RefreshFooter.h"
#include "ReaderMoxSDK/platform/ui/refresh/RefreshHeader.h"

#include "WaitFor.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <optional>

namespace moxsdk {

namespace {

using State = RefreshComponent::State;

// A paged list screen in small: pull-down loads page 1, pull-up the next
// page; answers come back on a later turn of the event loop.
class Feed : public QObject, public TableViewDataSource {
    Q_OBJECT
public:
    explicit Feed(TableView* table)
        : table(table)
    {
        table->registerClass<TableViewCell>();
        table->setDataSource(this);
        header = RefreshHeader::install(table, [this] { request(1); });
        header->setLastUpdatedTimeHidden(true);
        footer = RefreshFooter::install(table, [this] { request(pageNum + 1); });
        footer->setTitle(QString(), State::Idle);
        footer->setAutomaticallyChangeAlpha(true);
    }

    int numberOfRows(TableView*, int) override { return rows; }
    TableViewCell* cellForRow(TableView* view, const IndexPath&) override { return view->dequeueReusableCell<TableViewCell>(); }

    // The answer is deferred with a zero-delay timer, so a test can see the control in its
    // refreshing state before the answer arrives.
    void request(int page)
    {
        requested.append(page);
        QTimer::singleShot(0, this, [this, page] { answer(page); });
    }
    // A null `nextAnswer` stands for a failed load: both controls end and the rows stay as they
    // were. A page-1 answer replaces the rows and clears the footer's no-more-data state. A later
    // page with 0 rows puts the footer into no-more-data.
    void answer(int page)
    {
        // If either QPointer has gone null, the answer is dropped without touching the table.
        if (!header || !footer)
            return;
        const std::optional<int> count = nextAnswer;
        if (!count) {
            header->endRefreshing();
            footer->endRefreshing();
            return;
        }
        if (page == 1) {
            rows = 0;
            footer->resetNoMoreData();
            header->endRefreshing();
        } else if (*count == 0) {
            footer->endRefreshingWithNoMoreData();
        } else {
            footer->endRefreshing();
        }
        // `rows` grows by the answer. For example, 20 rows plus a page-2 answer of 20 gives 40. A
        // page-1 answer starts from 0.
        pageNum = page;
        rows += *count;
        table->reloadData();
    }

    TableView* table;
    QPointer<RefreshHeader> header;
    QPointer<RefreshFooter> footer;
    int rows = 20;
    int pageNum = 1;
    std::optional<int> nextAnswer = 20;
    QList<int> requested;
};

class RefreshControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlatformUI::setAnimationsEnabled(false);
        table.resize(375, 600);
        table.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
        table.layoutIfNeeded();
    }
    void TearDown() override { PlatformUI::setAnimationsEnabled(true); }

    // Drags by dy in steps; checks of the state in between go through `during`.
    void drag(int dy, const std::function<void()>& during = {})
    {
        QWidget* viewport = table.viewport();
        // A pull down starts high in the 600 point viewport and a pull up starts low, so both have
        // room to travel.
        const QPoint start(180, dy > 0 ? 100 : 500);
        QTest::mousePress(viewport, Qt::LeftButton, {}, start);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(viewport, start + QPoint(0, dy * step / 10));
        // `during` runs with the button still held, which is the only time the Pulling state is
        // visible.
        if (during)
            during();
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, start + QPoint(0, dy));
    }

    TableView table;
    Feed feed { &table };
};

TEST_F(RefreshControlTest, PullDownPastTheHeaderRefreshesAndEndsInPlace)
{
    // Per the message, a 60 point drag pulls the header only 30 points, which leaves it idle and
    // sends no request.
    drag(60, [this] { EXPECT_EQ(feed.header->state(), State::Idle) << "30 points pulled is not enough"; });
    EXPECT_TRUE(feed.requested.isEmpty());

    drag(200, [this] {
        EXPECT_EQ(feed.header->state(), State::Pulling);
        EXPECT_EQ(feed.header->stateLabel()->text(), "松开立即刷新");
    });
    EXPECT_EQ(feed.header->state(), State::Refreshing);
    EXPECT_EQ(feed.requested, (QList<int> { 1 }));
    // While refreshing, the list rests one header height down, with the header's top at the
    // viewport's top.
    EXPECT_EQ(table.contentOffset().y(), -RefreshHeader::kHeight);
    EXPECT_EQ(feed.header->geometry().top(), 0);
    EXPECT_FALSE(feed.header->lastUpdatedTimeLabel()->isVisible());

    ASSERT_TRUE(waitFor([this] { return feed.header->state() == State::Idle; }));
    EXPECT_EQ(table.contentOffset().y(), 0);
    EXPECT_EQ(table.contentInset().top(), 0);
    // After the answer, the header sits just above the content: its bottom row is at -1, and no
    // inset remains.
    EXPECT_EQ(feed.header->geometry().bottom() + 1, 0);
}

TEST_F(RefreshControlTest, WheelPastTheTopRefreshesAfterTheBurst)
{
    for (int notch = 0; notch < 3; ++notch) {
        // Three notches of 120 upward at the top of the list push the header to Pulling. The
        // request comes after the wheel burst ends, which is why the test waits for it.
        QWheelEvent event(QPointF(100, 100), table.viewport()->mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, 120),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(table.viewport(), &event);
    }
    EXPECT_EQ(feed.header->state(), State::Pulling);
    ASSERT_TRUE(waitFor([this] { return !feed.requested.isEmpty(); }));
    EXPECT_EQ(feed.requested, (QList<int> { 1 }));
}

TEST_F(RefreshControlTest, PullUpLoadsTheNextPageUntilAnEmptyPage)
{
    // Setting the offset in code does not load anything. A user's drag is needed.
    table.setContentOffset(table.maximumContentOffset());
    EXPECT_TRUE(feed.requested.isEmpty()) << "only a user's scroll loads";
    EXPECT_EQ(feed.footer->stateLabel()->text(), "") << "idle title emptied";

    drag(-100);
    EXPECT_EQ(feed.requested, (QList<int> { 2 }));
    EXPECT_EQ(feed.footer->stateLabel()->text(), "正在加载更多的数据...");
    ASSERT_TRUE(waitFor([this] { return feed.footer->state() == State::Idle; }));
    EXPECT_EQ(feed.rows, 40);
    // With 40 rows, the content is 40 × 44 = 1760 points tall, and the footer sits right below it
    // in viewport coordinates.
    EXPECT_EQ(feed.footer->geometry().top(), qRound(40 * 44 - table.contentOffset().y()));

    feed.nextAnswer = 0;
    table.setContentOffset(table.maximumContentOffset());
    drag(-100);
    ASSERT_TRUE(waitFor([this] { return feed.footer->state() == State::NoMoreData; }));
    EXPECT_EQ(feed.footer->stateLabel()->text(), "已经全部加载完毕");
    // The footer is set to fade with its position, yet in the no-more-data state it stays fully
    // opaque.
    EXPECT_EQ(feed.footer->alpha(), 1.0);

    drag(-100);
    // In the no-more-data state, a third pull up adds no request.
    EXPECT_EQ(feed.requested, (QList<int> { 2, 3 })) << "no more data: pulling up does nothing";

    // A pull-down starts over and clears the no-more-data state.
    feed.nextAnswer = 20;
    table.setContentOffset({ 0, 0 });
    // The page-1 answer resets the rows to 0 before adding 20, and it also returns the footer to
    // Idle.
    drag(200);
    ASSERT_TRUE(waitFor([this] { return feed.header->state() == State::Idle; }));
    EXPECT_EQ(feed.footer->state(), State::Idle);
    EXPECT_EQ(feed.rows, 20);
}

TEST_F(RefreshControlTest, FailureEndsBothControlsAndKeepsTheList)
{
    // Both loads fail, so the 20 rows and a zero top inset remain.
    feed.nextAnswer = std::nullopt;
    drag(200);
    ASSERT_TRUE(waitFor([this] { return feed.header->state() == State::Idle; }));
    table.setContentOffset(table.maximumContentOffset());
    drag(-100);
    ASSERT_TRUE(waitFor([this] { return feed.footer->state() == State::Idle; }));
    EXPECT_EQ(feed.requested, (QList<int> { 1, 2 }));
    EXPECT_EQ(feed.rows, 20);
    EXPECT_EQ(table.contentInset().top(), 0);
}

TEST_F(RefreshControlTest, EmptyListNeitherLoadsMoreNorHidesTheHeader)
{
    // With no rows, pulling up loads nothing, while pulling down still asks for page 1.
    feed.rows = 0;
    table.reloadData();
    drag(-100);
    EXPECT_TRUE(feed.requested.isEmpty());
    drag(200);
    EXPECT_EQ(feed.requested, (QList<int> { 1 }));
}

TEST_F(RefreshControlTest, FooterFadesInAsItIsPulledIntoView)
{
    // The content is 20 × 44 = 880 points in a 600 point viewport, so an offset of 280 shows the
    // content's end. Adding half the footer height shows half the footer, which gives an alpha of
    // about 0.5.
    table.setContentOffset({ 0, 20 * 44 - 600 + RefreshFooter::kHeight / 2 });
    EXPECT_NEAR(feed.footer->alpha(), 0.5, 0.01);
    table.setContentOffset({ 0, 0 });
    EXPECT_EQ(feed.footer->alpha(), 0.0);
}

TEST_F(RefreshControlTest, ReinstallingReplacesTheControlsAndTheirInsets)
{
    // The header is left refreshing, and installing new controls in its place drops its top inset.
    // Only the new footer's bottom inset remains.
    drag(200);
    ASSERT_EQ(feed.header->state(), State::Refreshing);
    RefreshHeader* header = RefreshHeader::install(&table, [] { });
    RefreshFooter* footer = RefreshFooter::install(&table, [] { });
    EXPECT_EQ(RefreshHeader::of(&table), header);
    EXPECT_EQ(RefreshFooter::of(&table), footer);
    EXPECT_EQ(table.contentInset(), QMarginsF(0, 0, 0, RefreshFooter::kHeight));
}

} // namespace

} // namespace moxsdk

#include "RefreshControlTest.moc"
