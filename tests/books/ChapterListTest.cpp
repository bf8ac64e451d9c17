// The chapter list against the local content service.
#include "BooksFixture.h"

#include "ReaderMoxSDK/books/chapters/ChapterListCell.h"
#include "ReaderMoxSDK/books/chapters/ChapterListViewController.h"

#include "ReaderMoxSDK/core/archive/ArchiveBook.h"
#include "ReaderMoxSDK/core/screens/SpaceView.h"
#include "ReaderMoxSDK/core/screens/SpaceViews.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"

#include "ReaderMoxSDK/platform/ui/NavigationItem.h"

#include <QLabel>
#include <QPushButton>

namespace moxsdk {

namespace {

// Stands in for the reader below a list opened from its menu: it takes the
// chosen chapter the way the reader does.
class BookReaderViewController : public BaseViewController {
    Q_OBJECT
    Q_PROPERTY(qint64 chapterId READ chapterId WRITE setChapterId)
public:
    // Exposed as a Qt property, and reload as an invokable, so that the list can reach them
    // through the meta-object system without seeing this test class.
    qint64 chapterId() const { return m_chapterId; }
    void setChapterId(qint64 chapterId) { m_chapterId = chapterId; }
    Q_INVOKABLE void reload(bool clearCache) { reloads.append(clearCache); }

    // Each reload's clearCache argument, in call order.
    QList<bool> reloads;

private:
    // Stays 0 unless the list sets it, which the tests read as the reader not being given a
    // chapter.
    qint64 m_chapterId = 0;
};

class ChapterListTest : public BooksFixture {
protected:
    // Archives a reading position in the chapter, as the reader leaves it.
    static void readUpTo(qint64 bookId, qint64 chapterId)
    {
        ChapterList chapter;
        chapter.bookId = bookId;
        chapter.chapterId = chapterId;
        ReaderRecordModel record;
        record.progress = 40;
        record.chapterListModel = chapter;
        ReaderModel model;
        model.readerRecord = record;
        ArchiveBook(bookId).readKeyedArchiver(model);
    }

    // Opens the list by route and waits until it is on top and loaded. It returns null if it never
    // reached the top.
    ChapterListViewController* openList(qint64 bookId, bool isReader)
    {
        QHRoute::open(bookId, QStringLiteral("万古长夜行"), isReader);
        auto* list = top<ChapterListViewController>();
        if (list)
            EXPECT_TRUE(waitFor([list] { return !list->dataArray().isEmpty(); }));
        return list;
    }

    static QStringList visibleNames(ChapterListViewController* list)
    {
        // Lays out first so the visible rows reflect the latest scroll.
        list->chapterlistTv()->layoutIfNeeded();
        QList<IndexPath> rows = list->chapterlistTv()->indexPathsForVisibleRows();
        // The rows are sorted so the names read top to bottom.
        std::sort(rows.begin(), rows.end());
        QStringList names;
        for (const IndexPath& row : rows) {
            if (auto* cell = qobject_cast<ChapterListCell*>(list->chapterlistTv()->cellForRow(row)))
                names.append(cell->lbChapterName()->text());
        }
        return names;
    }

    // Returns null when the chapter's row is off screen, which the tests use to tell whether the
    // list scrolled.
    static ChapterListCell* visibleCell(ChapterListViewController* list, qint64 chapterId)
    {
        list->chapterlistTv()->layoutIfNeeded();
        for (const IndexPath& row : list->chapterlistTv()->indexPathsForVisibleRows()) {
            auto* cell = qobject_cast<ChapterListCell*>(list->chapterlistTv()->cellForRow(row));
            if (cell && cell->chapterlist().chapterId == chapterId)
                return cell;
        }
        return nullptr;
    }

    static void tapRow(ChapterListViewController* list, qint64 chapterId)
    {
        ChapterListCell* cell = visibleCell(list, chapterId);
        // A failed ASSERT here leaves only this helper, and the caller carries on.
        ASSERT_TRUE(cell);
        QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
    }
};

TEST_F(ChapterListTest, ALongCatalogueOpensAtItsTopWithTheChapterBeingReadMarked)
{
    const qint64 current = 100302000;
    readUpTo(1003, current);
    auto* list = openList(1003, false);
    ASSERT_TRUE(list);
    // 3260 rows run from 100300001 to 100303260, the volumes laid end to end.
    EXPECT_EQ(list->dataArray().size(), 3260) << "the volumes one after another";
    EXPECT_EQ(list->dataArray().first().chapterId, 100300001);
    EXPECT_EQ(list->dataArray().last().chapterId, 100303260);
    ASSERT_TRUE(waitFor([&] { return list->selectedChapterId() == current; }));
    // Drains queued work so that a delayed scroll to the mark would already show in the offset.
    drainMainQueue();
    EXPECT_EQ(list->chapterlistTv()->contentOffset(), QPointF(0, 0)) << "the list does not go to the mark";
    EXPECT_EQ(visibleNames(list).value(0), list->dataArray().first().chapterName);
    EXPECT_FALSE(visibleCell(list, current));

    // Row 1999 holds chapter 100300001 + 1999 = 100302000, the marked one.
    list->chapterlistTv()->scrollToRow({ 0, 1999 }, TableView::ScrollPosition::Middle, false);
    ChapterListCell* marked = visibleCell(list, current);
    ASSERT_TRUE(marked);
    EXPECT_EQ(marked->lbChapterName()->palette().color(QPalette::WindowText), kColorTheme);
    ChapterListCell* other = visibleCell(list, current + 1);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->lbChapterName()->palette().color(QPalette::WindowText), kColor4A);
    // Fewer than 40 views for 3260 rows shows that cells are reused.
    EXPECT_LT(list->chapterlistTv()->createdViewCount(), 40) << "rows reuse their cells";
    EXPECT_EQ(list->title(), QStringLiteral("万古长夜行"));
    EXPECT_DOUBLE_EQ(list->navigationItem()->barAlpha(), 1);
    list->view()->window()->grab().save(outputPath(QStringLiteral("chapter-list-top.png")));
}

// Each order shows from its top, wherever the list stood before the tap; the
// mark follows its chapter.
TEST_F(ChapterListTest, TheOrderButtonShowsEachOrderFromItsTopAndTheMarkFollowsItsChapter)
{
    readUpTo(1002, 100200002);
    auto* list = openList(1002, false);
    ASSERT_TRUE(list);
    ASSERT_TRUE(waitFor([&] { return list->selectedChapterId() == 100200002; }));
    Button* order = list->btnSequence();
    // The button names the order a tap will give, so it starts on the reverse word while the list
    // runs forward.
    EXPECT_EQ(order->currentTitle(), QStringLiteral("倒序"));
    const QString first = list->dataArray().first().chapterName;
    const QString last = list->dataArray().last().chapterName;
    const int rows = int(list->dataArray().size());

    struct Case {
        int scrolledToRow;
        const char* title;
        QString topChapter;
    };
    const QList<Case> cases = {
        { 40, "正序", last },
        { rows - 1, "倒序", first },
        { 0, "正序", last },
        { rows / 2, "倒序", first },
    };
    // Each tap flips the order and the title. Wherever the list stood before, it returns to offset
    // 0 showing the new first row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scrolledToRow);
        list->chapterlistTv()->scrollToRow({ 0, c.scrolledToRow }, TableView::ScrollPosition::Middle, false);
        QTest::mouseClick(order, Qt::LeftButton);
        EXPECT_EQ(order->currentTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(list->dataArray().first().chapterName, c.topChapter);
        EXPECT_EQ(list->chapterlistTv()->contentOffset(), QPointF(0, 0));
        EXPECT_EQ(visibleNames(list).value(0), c.topChapter) << "the first row shows, not hidden above";
    }

    // After four taps the list is forward again; a fifth reverses it, so chapter 100200002, second
    // forward, sits at rows - 2.
    QTest::mouseClick(order, Qt::LeftButton);
    ASSERT_EQ(list->dataArray().first().chapterName, last);
    list->chapterlistTv()->scrollToRow({ 0, rows - 2 }, TableView::ScrollPosition::Middle, false);
    ChapterListCell* marked = visibleCell(list, 100200002);
    ASSERT_TRUE(marked);
    EXPECT_EQ(marked->lbChapterName()->palette().color(QPalette::WindowText), kColorTheme);
}

TEST_F(ChapterListTest, FromTheDetailPageAChapterOpensInTheReader)
{
    auto* list = openList(1002, false);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->selectedChapterId(), 0) << "never read: nothing marked";
    ASSERT_TRUE(waitFor([&] { return visibleCell(list, 100200003) != nullptr; }));
    tapRow(list, 100200003);
    ASSERT_FALSE(opened.isEmpty());
    EXPECT_EQ(opened.last().url.section(QLatin1Char('?'), 0, 0), QStringLiteral("moxpath://reader/1002"));
    EXPECT_EQ(opened.last().params.value(QStringLiteral("chapterId")).toString(), QStringLiteral("100200003"));
    EXPECT_EQ(opened.last().params.value(QStringLiteral("bookName")).toString(), QStringLiteral("万古长夜行"));
    // The reader route gives the fixture no screen to push, so the list stays on top.
    EXPECT_EQ(navigation->topViewController(), list);
}

TEST_F(ChapterListTest, FromTheReaderAChapterGoesBackToTheReaderBelow)
{
    struct Case {
        const char* name;
        qint64 chosen;
        QList<bool> reloads;
        qint64 readerChapterId;
    };
    // The chapter being read returns to the reader as it was: at the
    // position the user left it, which it still shows.
    const QList<Case> cases = {
        { "anotherChapter", 100200005, { true }, 100200005 },
        { "theChapterBeingRead", 100200002, {}, 0 },
    };
    // The same reading record serves both cases.
    readUpTo(1002, 100200002);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* reader = new BookReaderViewController;
        navigation->pushViewController(reader, false);
        auto* list = openList(1002, true);
        ASSERT_TRUE(list);
        EXPECT_TRUE(list->isReader());
        ASSERT_TRUE(waitFor([&] { return list->selectedChapterId() == 100200002; }));
        ASSERT_TRUE(waitFor([&] { return visibleCell(list, c.chosen) != nullptr; }));
        tapRow(list, c.chosen);
        EXPECT_EQ(navigation->topViewController(), reader);
        EXPECT_EQ(reader->reloads, c.reloads);
        EXPECT_EQ(reader->chapterId(), c.readerChapterId);
        // Pops the reader left on top so the next case starts from the root.
        navigation->popViewController(false);
    }
    // Two routes were opened, both of them this list; choosing a chapter opened none.
    EXPECT_EQ(opened.size(), 2) << "no reader route: the reader below takes the chapter";
}

TEST_F(ChapterListTest, FromTheReaderMenuWithNoReaderBelowTheListOnlyCloses)
{
    // Below the list is only the root controller, not a reader.
    auto* list = openList(1002, true);
    ASSERT_TRUE(list);
    ViewController* below = navigation->viewControllers().first();
    ASSERT_TRUE(waitFor([&] { return visibleCell(list, 100200001) != nullptr; }));
    tapRow(list, 100200001);
    EXPECT_EQ(navigation->topViewController(), below);
    // The only route is the list's own; the tap opens no reader.
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(ChapterListTest, RouteParametersAreReadStrictly)
{
    struct Case {
        const char* address;
        qint64 bookId;
        bool isReader;
    };
    // Only the exact text "true" sets isReader; "1" and "TRUE" do not.
    const QList<Case> cases = {
        { "moxpath://chapterlist/1002?isReader=true", 1002, true },
        { "moxpath://chapterlist/1002?isReader=1", 1002, false },
        { "moxpath://chapterlist/1002?isReader=TRUE", 1002, false },
        { "moxpath://chapterlist/1002", 1002, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // The handler hands the screen to this pointer, which owns and deletes it, since nothing
        // is pushed.
        std::unique_ptr<ChapterListViewController> list;
        QHRoute::setUrlRouteHandleOver([&](BaseViewController* screen, const QString&, std::optional<bool>, const QVariantMap&) {
            list.reset(qobject_cast<ChapterListViewController*>(screen));
        });
        QHRoute::open(QLatin1String(c.address));
        ASSERT_TRUE(list);
        EXPECT_EQ(list->bookId(), c.bookId);
        EXPECT_EQ(list->isReader(), c.isReader);
        // A list opened by address carries no book name.
        EXPECT_FALSE(list->bookName().has_value());
    }
    // Made without a usable capture, the list asks for book 0.
    for (const RouteCaptures& captures : { RouteCaptures {}, RouteCaptures { std::nullopt }, RouteCaptures { QStringLiteral("12a") } })
        EXPECT_EQ(ChapterListViewController({}, captures).bookId(), 0);
}

TEST_F(ChapterListTest, AFailedLoadOffersARetryAndAnEmptyCatalogueSaysSo)
{
    // A 500 response with a malformed body makes the load fail.
    service.setFault({ { "path", "/lisToRead/sdk/mox-demo/chapter/" }, { "httpStatus", 500 }, { "malformed", true } });
    QHRoute::open(1002, QStringLiteral("雾城来信"), false);
    auto* list = top<ChapterListViewController>();
    ASSERT_TRUE(list);
    SpaceView* placeholder = nullptr;
    ASSERT_TRUE(waitFor([&] { return (placeholder = spaceView(list->view())) && placeholder->isVisible(); }));
    EXPECT_EQ(placeholder->button()->text(), QStringLiteral("点击重试"));

    // Switches the fault before the retry tap so that the reload gets an empty catalogue.
    service.setFault({ { "path", "/lisToRead/sdk/mox-demo/chapter/" }, { "emptyList", true } });
    QTest::mouseClick(placeholder->button(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return spaceView(list->view()) && spaceView(list->view())->isVisible()
                                  && spaceView(list->view())->messgaeLabel()->text() == QStringLiteral("没有数据~"); }));
    EXPECT_TRUE(list->dataArray().isEmpty());
    QTest::mouseClick(list->btnSequence(), Qt::LeftButton);
    // On an empty list the order tap changes nothing, not even the title.
    EXPECT_EQ(list->btnSequence()->currentTitle(), QStringLiteral("倒序")) << "nothing to reverse";
}

} // namespace

} // namespace moxsdk

#include "ChapterListTest.moc"
