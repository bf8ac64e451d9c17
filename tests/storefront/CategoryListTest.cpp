/*
 * Checks the book list of one sub-category, the BookCategoryViewController, and its finished-books
 * variant. It covers how the drop-down filter's status buttons, word-count buttons and
 * sub-category chips become the books request's parameters, and how paging and rows show the
 * books. It also covers how the finished list fetches its sub-categories, stores them through
 * CategoryArchive and reads them back when the fetch fails, and the empty and failure
 * placeholders. openList pushes a list and waits until its first page is settled. confirm opens
 * the panel, taps by title and returns the request sent. SetUp and TearDown delete the category
 * file, so stored sub-categories never carry from one test into the next.
 */
#include "RankCategoryFixture.h"

#include "ReaderMoxSDK/storefront/category/BookCategoryCell.h"
#include "ReaderMoxSDK/storefront/category/BookCategoryViewController.h"
#include "ReaderMoxSDK/storefront/category/CategoryArchive.h"
#include "ReaderMoxSDK/storefront/filter/FilterItemCell.h"
#include "ReaderMoxSDK/storefront/filter/KDDropView.h"
#include "ReaderMoxSDK/storefront/filter/KDFilterView.h"

#include "ReaderMoxSDK/core/archive/SdkPaths.h"
#include "ReaderMoxSDK/core/screens/SpaceView.h"
#include "ReaderMoxSDK/core/screens/SpaceViews.h"
#include "ReaderMoxSDK/core/utils/ScreenConstants.h"

#include "ReaderMoxSDK/platform/ui/refresh/RefreshFooter.h"
#include "ReaderMoxSDK/platform/ui/views/AttributedLabel.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace moxsdk {

namespace {

// A prefix: requestsTo collects every books request whose path starts with it.
const QString kBooksPath = QStringLiteral("/lisToRead/sdk/mox-demo/subCategory/");
const QString kClassPath = QStringLiteral("/lisToRead/sdk/mox-demo/page/class");

// Builds archive entries the way the service's records arrive, with the id set as both id and
// bookId.
BookListModel category(qint64 id, const QString& name)
{
    // As the service's JSON gives it: the id fills both.
    BookListModel model;
    model.id = id;
    model.bookId = id;
    model.name = name;
    return model;
}

class CategoryListTest : public RankCategoryFixture {
protected:
    void SetUp() override
    {
        RankCategoryFixture::SetUp();
        // Removes the category file so a list never starts with sub-categories stored by an
        // earlier test.
        QFile::remove(SdkPaths::kCategory());
    }
    void TearDown() override
    {
        QFile::remove(SdkPaths::kCategory());
        RankCategoryFixture::TearDown();
    }

    // The list of a sub-category (or, with isOver "1", of finished books),
    // once its first page has been answered (and, for the finished list, the
    // sub-categories its filter offers).
    BookCategoryViewController* openList(qint64 id, const QString& name, const QString& isOver = QStringLiteral("0"))
    {
        // Counted before the push so the wait below can spot the new list's own sub-category
        // answer.
        const qsizetype categoryAnswers = answersTo(kClassPath);
        auto* list = push(new BookCategoryViewController(
            { { "name", name }, { "isOver", isOver } }, { QString::number(id) }));
        // Waited for on the list itself: answers still on their way to the
        // previous list (its last filter, its sub-categories) would meet any
        // count of answers in all.
        EXPECT_TRUE(waitFor([&] { return firstPageShown(list); }));
        // Only a finished list (isOver "1") fetches sub-categories, so only then is there an
        // answer to wait for.
        if (list->isOver() == QLatin1String("1"))
            EXPECT_TRUE(waitFor([&] { return answersTo(kClassPath) > categoryAnswers; }));
        // Lets queued UI updates from those answers run before the caller inspects the list.
        drainMainQueue();
        return list;
    }

    // Rows, the empty view or the failure view.
    static bool firstPageShown(BookCategoryViewController* list)
    {
        const SpaceView* placeholder = spaceView(list->view());
        // Any of the three outcomes counts, so callers can open lists that are expected to be
        // empty or to fail.
        return list->loader()->isStateShown() || (placeholder && placeholder->isVisible());
    }

    static KDFilterView* panel(BookCategoryViewController* list) { return list->dropView()->filterView(); }

    // Searches the status buttons and then the word-count buttons by their title; null when
    // neither has it.
    static Button* button(BookCategoryViewController* list, const QString& title)
    {
        KDFilterView* filter = panel(list);
        for (Button* candidate : filter->bookStatusArray() + filter->bookWorkCountArray()) {
            if (candidate->title() == title)
                return candidate;
        }
        return nullptr;
    }

    static FilterItemCell* chip(BookCategoryViewController* list, int item)
    {
        CollectionView* chips = panel(list)->categoryCv();
        // The chip is scrolled into view and laid out first, so a cell exists at that index to
        // fetch.
        chips->scrollToItem({ 0, item }, false);
        chips->layoutIfNeeded();
        return qobject_cast<FilterItemCell*>(chips->cellForItem({ 0, item }));
    }

    static FilterItemCell* chip(BookCategoryViewController* list, const QString& name)
    {
        // A linear scan that scrolls to each chip in turn; it returns the first chip whose label
        // matches, or null.
        for (int item = 0; item < panel(list)->chipCount(); ++item) {
            FilterItemCell* cell = chip(list, item);
            if (cell && cell->lbCategory()->text() == name)
                return cell;
        }
        return nullptr;
    }

    // Opens the filter, taps the buttons and chips by title and confirms;
    // gives the books request the confirmation sent.
    QJsonObject confirm(BookCategoryViewController* list, const QStringList& taps)
    {
        // The panel opens on a tap of the filter button and must be visible before the taps below
        // can land.
        QTest::mouseClick(list->filterButton(), Qt::LeftButton);
        EXPECT_TRUE(list->dropView()->isVisible());
        for (const QString& title : taps) {
            // Buttons are tried before chips, so a title shared by both is always taken as a
            // button.
            if (Button* tapped = button(list, title))
                QTest::mouseClick(tapped, Qt::LeftButton);
            else if (FilterItemCell* tapped = chip(list, title))
                QTest::mouseClick(tapped, Qt::LeftButton);
            else
                ADD_FAILURE() << "nothing titled " << title.toStdString();
        }
        // Counted before the confirm so exactly one new books request can be waited for and
        // returned.
        const qsizetype sent = requestsTo(kBooksPath).size();
        QTest::mouseClick(panel(list)->btnSure(), Qt::LeftButton);
        // Confirming closes the drop-down.
        EXPECT_FALSE(list->dropView()->isVisible());
        EXPECT_TRUE(waitFor([&] { return requestsTo(kBooksPath).size() == sent + 1; }));
        // The request at index sent is the one the confirm made.
        return requestsTo(kBooksPath).value(sent + 0);
    }

    static QString param(const QJsonObject& request, const char* name)
    {
        // Read through QVariant so numeric and text values compare as the same text.
        return request.value(QLatin1String(name)).toVariant().toString();
    }
};

TEST_F(CategoryListTest, FilterSelectionsBecomeTheRequestParameters)
{
    struct Case {
        const char* name;
        QString isOver;
        QStringList taps;
        QString subCategoryId;
        QString bookStatue;
        QString startWord;
        QString endWord;
    };
    // With nothing chosen the status is empty and the words span 0 to 100000. Tapping a chosen
    // button again clears it back to that default, and tapping the other status replaces the
    // first. The open-ended word range above 200 sends an endWord of 10000, not 100000. The
    // finished list always sends status 03 and sub-category 0 until a chip is chosen; the plain
    // list sends its own id, 11.
    const QList<Case> cases = {
        { "nothing chosen", "0", {}, "11", "", "0", "100000" },
        { "finished", "0", { "已完结" }, "11", "03", "0", "100000" },
        { "serializing, 100 to 200", "0", { "连载中", "100-200万字" }, "11", "01", "100", "200" },
        { "status switched", "0", { "已完结", "连载中" }, "11", "01", "0", "100000" },
        { "status cleared back to all", "0", { "已完结", "已完结" }, "11", "", "0", "100000" },
        { "word count cleared", "0", { "30万字以下", "30万字以下" }, "11", "", "0", "100000" },
        { "above 200", "0", { "200万字以上" }, "11", "", "200", "10000" },
        { "under 30", "0", { "30万字以下" }, "11", "", "0", "30" },
        { "finished list, all", "1", {}, "0", "03", "0", "100000" },
        { "finished list, one sub-category", "1", { "都市生活" }, "12", "03", "0", "100000" },
        { "finished list, back to all", "1", { "都市生活", "全部" }, "0", "03", "0", "100000" },
        { "finished list, sub-category and words", "1", { "古代言情", "30-100万字" }, "21", "03", "30", "100" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case opens a fresh list, so no choice from an earlier case carries over.
        BookCategoryViewController* list = c.isOver == "1" ? openList(0, "完结", "1") : openList(11, "东方玄幻");
        const QJsonObject request = confirm(list, c.taps);
        EXPECT_EQ(param(request, "subCategoryId"), c.subCategoryId);
        EXPECT_EQ(param(request, "bookStatue"), c.bookStatue);
        EXPECT_EQ(param(request, "startWord"), c.startWord);
        EXPECT_EQ(param(request, "endWord"), c.endWord);
        // A confirmed filter always starts again at page 1, 20 books per page.
        EXPECT_EQ(param(request, "pageNumber"), "1");
        EXPECT_EQ(param(request, "pageSize"), "20");
    }
}

TEST_F(CategoryListTest, AFilterStaysForLaterPagesAndRowsShowTheBooks)
{
    // Id 0 with this name gives a full first page of 20 from the sample catalogue.
    BookCategoryViewController* list = openList(0, "全部");
    ASSERT_EQ(list->booklists().size(), 20);
    EXPECT_EQ(list->title(), QStringLiteral("全部"));
    confirm(list, { "连载中" });
    // Half the sample catalogue is serializing: 16 books, then an empty page.
    ASSERT_TRUE(waitFor([&] { return list->booklists().size() == 16; }));
    RefreshFooter* footer = RefreshFooter::of(list->categoryTv());
    // A pull-up asks for the next page. The empty answer sets the footer to NoMoreData and leaves
    // the 16 rows as they are.
    footer->beginRefreshing();
    ASSERT_TRUE(waitFor([&] { return footer->state() == RefreshComponent::State::NoMoreData; }));
    const QJsonObject second = requestsTo(kBooksPath).last();
    EXPECT_EQ(param(second, "pageNumber"), "2");
    // The second page keeps the status chosen in the filter.
    EXPECT_EQ(param(second, "bookStatue"), "01");
    EXPECT_EQ(list->booklists().size(), 16);
    for (const BookListModel& book : list->booklists())
        EXPECT_EQ(book.bookStatus, QStringLiteral("01")) << book.bookName.toStdString();

    list->categoryTv()->layoutIfNeeded();
    auto* cell = qobject_cast<BookCategoryCell*>(list->categoryTv()->cellForRow({ 0, 0 }));
    ASSERT_TRUE(cell);
    const BookListModel& book = list->booklists().first();
    EXPECT_EQ(cell->lbAuthorName()->text(), BookCategoryCell::authorLine(book));
    // Tapping a row opens the book by its bookId.
    QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().url, QStringLiteral("moxpath://book/%1").arg(book.bookId));
}

TEST_F(CategoryListTest, RowsAreCategoryRowsWithTheWordCountAndASmallIntroduction)
{
    struct Case {
        qint64 words;
        const char* line;
    };
    // Counts up to 10000 show as plain numbers of characters. Above that they show in units of ten
    // thousand with one decimal, dropping a zero decimal: 123456 / 10000 = 12.3456 becomes 12.3,
    // and 20000 becomes 2.
    for (const Case& c : QList<Case> { { 8000, "A·C·8000字" }, { 10000, "A·C·10000字" }, { 123456, "A·C·12.3万字" },
             { 20000, "A·C·2万字" }, { 0, "A·C·0字" } }) {
        BookListModel b;
        b.authorPenname = QStringLiteral("A");
        b.categoryName = QStringLiteral("C");
        b.wordCount = c.words;
        EXPECT_EQ(BookCategoryCell::authorLine(b), QString::fromUtf8(c.line)) << c.words;
    }

    BookCategoryViewController* list = openList(0, "全部");
    ASSERT_EQ(list->booklists().size(), 20);
    TableView* table = list->categoryTv();
    table->layoutIfNeeded();
    for (int row : { 0, 1 }) {
        SCOPED_TRACE(row);
        auto* cell = qobject_cast<BookCategoryCell*>(table->cellForRow({ 0, row }));
        ASSERT_TRUE(cell);
        EXPECT_TRUE(cell->isVisible());
        const BookListModel& book = list->booklists().at(row);
        // The row height follows the item width: kItemWidth() * 97 / 74 + 24, rounded to whole
        // pixels.
        EXPECT_EQ(cell->height(), qRound(kItemWidth() * 97.0 / 74.0 + 24));
        EXPECT_EQ(cell->lbBookName()->text(), book.bookName);
        EXPECT_EQ(cell->lbAuthorName()->text(), BookCategoryCell::authorLine(book));
        EXPECT_TRUE(cell->lbAuthorName()->text().endsWith(QStringLiteral("字")));
        EXPECT_EQ(cell->lbBookIntro()->text(), book.introduction);
        // The introduction is set as attributed text whose first character is in a 13-pixel font.
        EXPECT_EQ(cell->lbBookIntro()->attributedText().fontAt(0).pixelSize(), 13);
        EXPECT_TRUE(cell->lbBookIntro()->isVisible());
        // A positive width shows the introduction has been laid out, not merely given its text.
        EXPECT_GT(cell->lbBookIntro()->width(), 0);
    }
}

TEST_F(CategoryListTest, TheFinishedListAsksForFinishedBooksFromItsFirstPage)
{
    BookCategoryViewController* list = openList(0, "完结", "1");
    const QList<QJsonObject> books = requestsTo(kBooksPath);
    // The first page is the only books request, and it already asks for finished books.
    ASSERT_EQ(books.size(), 1);
    EXPECT_EQ(param(books.first(), "bookStatue"), "03");
    EXPECT_EQ(param(books.first(), "subCategoryId"), "0");
    for (const BookListModel& book : list->booklists())
        EXPECT_EQ(book.bookStatus, QStringLiteral("03"));
    // Its filter offers the sub-categories of the category page, in order.
    ASSERT_EQ(requestsTo(kClassPath).size(), 1);
    // Sub-categories come from page 1 of the category page.
    EXPECT_EQ(param(requestsTo(kClassPath).first(), "page"), "1");
    QStringList names;
    for (const BookListModel& sub : list->categorys())
        names.append(sub.name);
    EXPECT_EQ(names.size(), 10);
    EXPECT_EQ(names.first(), QStringLiteral("东方玄幻"));
    EXPECT_EQ(panel(list)->lbUpdate()->text(), QStringLiteral("分类"));
    // The finished list's panel hides the stack view that the plain list shows.
    EXPECT_FALSE(panel(list)->stackView()->isVisibleTo(panel(list)));
    // A plain list neither fetches nor reads sub-categories.
    service.reset();
    BookCategoryViewController* plain = openList(7, QString());
    // The id is parsed from the path argument "7"; the empty name does not matter.
    EXPECT_EQ(plain->categoryId(), 7);
    EXPECT_EQ(plain->isOver(), QStringLiteral("0"));
    EXPECT_TRUE(requestsTo(kClassPath).isEmpty());
    EXPECT_TRUE(plain->categorys().isEmpty());
}

TEST_F(CategoryListTest, TheFlagIsTakenAsTextOrAsTheRoutersInteger)
{
    // "1" as text or the integer 1 gives "1". The integer 0, false, an absent key and the double
    // 1.0 all give "0".
    const struct {
        QVariant isOver;
        QString expected;
    } cases[] = {
        { QStringLiteral("1"), QStringLiteral("1") },
        { 1, QStringLiteral("1") }, // the book city's finished-works tile, through the router
        { 0, QStringLiteral("0") },
        { false, QStringLiteral("0") }, // the router's absent flag
        { QVariant(), QStringLiteral("0") },
        { 1.0, QStringLiteral("0") },
    };
    for (const auto& c : cases) {
        QVariantMap params { { QStringLiteral("name"), QStringLiteral("完结作品") } };
        // An invalid variant stands for the key being absent, so it is left out of the parameters.
        if (c.isOver.isValid())
            params.insert(QStringLiteral("isOver"), c.isOver);
        // Built without being pushed: only the constructor's reading of the flag is checked.
        BookCategoryViewController list(params, { QStringLiteral("0") });
        EXPECT_EQ(list.isOver(), c.expected) << c.isOver.toString().toStdString();
    }
}

TEST_F(CategoryListTest, SubCategoriesThatComeWhileTheFilterIsOpenShowInIt)
{
    // Nothing stored, and the service slow with the sub-categories: the user
    // opens the filter before they come.
    service.setFault({ { "path", kClassPath }, { "delayMs", 400 } });
    auto* list = push(new BookCategoryViewController({ { "name", "完结" }, { "isOver", "1" } }, { QStringLiteral("0") }));
    ASSERT_TRUE(waitFor([&] { return firstPageShown(list); }));
    ASSERT_TRUE(list->categorys().isEmpty());
    QTest::mouseClick(list->filterButton(), Qt::LeftButton);
    KDFilterView* filter = panel(list);
    ASSERT_TRUE(filter->isVisible());
    // With no sub-categories yet the chip grid stays hidden in the open panel.
    EXPECT_FALSE(filter->categoryCv()->isVisible());

    // The panel is updated in place while open: the chips appear and the panel grows to fit them,
    // capped at the drop-down's height.
    ASSERT_TRUE(waitFor([&] { return list->categorys().size() == 10; }));
    EXPECT_TRUE(filter->isVisible());
    EXPECT_EQ(filter->lbUpdate()->text(), QStringLiteral("分类"));
    EXPECT_FALSE(filter->stackView()->isVisible());
    EXPECT_TRUE(filter->categoryCv()->isVisible());
    EXPECT_EQ(filter->height(), std::min(KDFilterView::panelHeight(10), list->dropView()->height()));
    // The confirm button stays within the resized panel.
    EXPECT_LE(filter->btnSure()->geometry().bottom(), filter->height());
    FilterItemCell* city = chip(list, QStringLiteral("都市生活"));
    ASSERT_TRUE(city);
    EXPECT_TRUE(city->isVisible());
    QTest::mouseClick(city, Qt::LeftButton);
    // Closes the panel with the chip chosen; confirm reopens it, and the choice must survive that.
    QTest::mouseClick(list->filterButton(), Qt::LeftButton);
    EXPECT_EQ(param(confirm(list, {}), "subCategoryId"), "12");
}

TEST_F(CategoryListTest, TheCategoryFileRoundTripsAndFillsTheFilterBeforeTheFetch)
{
    // Written by the fetch, as the records the service sent.
    BookCategoryViewController* first = openList(0, "完结", "1");
    // The file was written by the first list's sub-category fetch.
    const std::optional<QList<BookListModel>> stored = CategoryArchive::read();
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->size(), first->categorys().size());
    for (qsizetype i = 0; i < stored->size(); ++i) {
        EXPECT_EQ(stored->at(i).id, first->categorys().at(i).id);
        EXPECT_EQ(stored->at(i).name, first->categorys().at(i).name);
        EXPECT_EQ(stored->at(i).imgPath, first->categorys().at(i).imgPath);
    }
    // Read back while the fetch fails: the filter still offers them.
    service.setFault({ { "path", kClassPath }, { "code", 500 }, { "msg", "busy" } });
    BookCategoryViewController* second = openList(0, "完结", "1");
    EXPECT_EQ(second->categorys().size(), stored->size());
    // One chip more than the stored sub-categories.
    EXPECT_EQ(panel(second)->chipCount(), stored->size() + 1);
    // The drop-down's height is computed from the stored count even though the fetch failed.
    EXPECT_EQ(second->dropView()->dropViewHeight(), KDFilterView::panelHeight(stored->size()));

    // A damaged file reads as nothing.
    QFile file(SdkPaths::kCategory());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Bytes that are not an archive make read give an empty optional instead of a list.
    file.write("not an archive");
    file.close();
    EXPECT_FALSE(CategoryArchive::read());
}

TEST_F(CategoryListTest, AChosenSubCategoryIsFoundAgainInAFreshList)
{
    // Id 99 is stored but is not among the sub-categories the service returns.
    ASSERT_TRUE(CategoryArchive::write({ category(25, "青春校园"), category(24, "悬疑推理"), category(12, "都市生活"),
        category(99, "旧分类") }));
    service.setFault({ { "path", kClassPath }, { "code", 500 }, { "msg", "busy" } });
    struct Case {
        QString chosen;
        QString shownAfterFetch;
        QString sentId;
    };
    const QList<Case> cases = {
        { "都市生活", "都市生活", "12" },
        { "旧分类", "全部", "0" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        // Set again on each pass because the fault is cleared further down before the refetch.
        service.setFault({ { "path", kClassPath }, { "code", 500 }, { "msg", "busy" } });
        BookCategoryViewController* list = openList(0, "完结", "1");
        QTest::mouseClick(list->filterButton(), Qt::LeftButton);
        FilterItemCell* chosen = chip(list, c.chosen);
        ASSERT_TRUE(chosen);
        QTest::mouseClick(chosen, Qt::LeftButton);
        QTest::mouseClick(list->filterButton(), Qt::LeftButton);
        // The service's list arrives while the choice stands.
        service.setFault({ { "path", kClassPath } });
        // Refetches the sub-categories while the chip chosen from the stored list is still
        // selected.
        list->requestCategory();
        ASSERT_TRUE(waitFor([&] { return list->categorys().size() == 10; }));
        QTest::mouseClick(list->filterButton(), Qt::LeftButton);
        const int selected = panel(list)->selectedIndex();
        FilterItemCell* highlighted = chip(list, selected);
        ASSERT_TRUE(highlighted);
        // A choice the fetched list still has stays selected. One it no longer has falls back to
        // the chip for all, which sends id 0.
        EXPECT_EQ(highlighted->lbCategory()->text(), c.shownAfterFetch);
        EXPECT_TRUE(highlighted->isChosen());
        QTest::mouseClick(list->filterButton(), Qt::LeftButton);
        EXPECT_EQ(param(confirm(list, {}), "subCategoryId"), c.sentId);
        // The successful fetch overwrote the file, so the four entries are written again for the
        // next case.
        ASSERT_TRUE(CategoryArchive::write({ category(25, "青春校园"), category(24, "悬疑推理"), category(12, "都市生活"),
            category(99, "旧分类") }));
    }
}

TEST_F(CategoryListTest, FortySubCategoriesScrollInsideAPanelThatFitsTheScreen)
{
    QList<BookListModel> many;
    // Forty sub-categories, with ids 101 through 140.
    for (int i = 1; i <= 40; ++i)
        many.append(category(100 + i, QStringLiteral("分类%1").arg(i)));
    ASSERT_TRUE(CategoryArchive::write(many));
    service.setFault({ { "path", kClassPath }, { "code", 500 }, { "msg", "busy" } });
    BookCategoryViewController* list = openList(0, "完结", "1");
    KDDropView* drop = list->dropView();
    KDFilterView* filter = panel(list);
    // The height the panel would need for 40 sub-categories: 48 * 11 + 270 = 798, more than the
    // drop-down can show.
    EXPECT_EQ(drop->dropViewHeight(), 48 * 11 + 270);
    QTest::mouseClick(list->filterButton(), Qt::LeftButton);
    ASSERT_TRUE(filter->isVisible());
    // Taller than the screen: the panel takes the drop-down's height and the
    // chips scroll; the confirm button stays on the panel.
    EXPECT_LT(drop->height(), drop->dropViewHeight());
    EXPECT_EQ(filter->height(), drop->height());
    CollectionView* chips = filter->categoryCv();
    EXPECT_GT(chips->contentSize().height(), chips->boundsSize().height());
    EXPECT_LE(filter->btnSure()->geometry().bottom(), filter->height());
    EXPECT_TRUE(filter->btnSure()->isVisible());
    // Index 40 is the forty-first chip. Its label is the fortieth stored name, so one chip comes
    // before the stored ones.
    FilterItemCell* last = chip(list, 40);
    ASSERT_TRUE(last);
    // Reaching the last chip had to scroll the grid.
    EXPECT_GT(chips->contentOffset().y(), 0);
    EXPECT_EQ(last->lbCategory()->text(), QStringLiteral("分类40"));
    QTest::mouseClick(last, Qt::LeftButton);
    QTest::mouseClick(list->filterButton(), Qt::LeftButton);
    // The last chip sends its id, 100 + 40 = 140.
    EXPECT_EQ(param(confirm(list, {}), "subCategoryId"), "140");
}

TEST_F(CategoryListTest, AnEmptyFirstPageSaysSoAndTheFilterStillOpens)
{
    // The books request answers with no books, so the first page shows the empty view.
    service.setFault({ { "path", kBooksPath }, { "emptyList", true } });
    BookCategoryViewController* list = openList(11, "东方玄幻");
    SpaceView* empty = spaceView(list->view());
    ASSERT_TRUE(empty && empty->isVisible());
    EXPECT_EQ(empty->messgaeLabel()->text(), QString::fromUtf8(BookCategoryViewController::kEmptyTitle));
    EXPECT_TRUE(list->booklists().isEmpty());
    service.setFault({ { "path", kBooksPath } });
    confirm(list, { "连载中" });
    ASSERT_TRUE(waitFor([&] { return !list->booklists().isEmpty(); }));
    // Rows from the filtered request hide the empty view again.
    EXPECT_FALSE(empty->isVisible());

    // A filter with nothing in it: the placeholder covers the rows kept below.
    service.setFault({ { "path", kBooksPath }, { "emptyList", true } });
    // An empty filtered answer keeps the rows already shown and puts the placeholder over them.
    const qsizetype shown = list->booklists().size();
    confirm(list, { "200万字以上" });
    ASSERT_TRUE(waitFor([&] { return spaceView(list->view()) && spaceView(list->view())->isVisible(); }));
    EXPECT_EQ(list->booklists().size(), shown);
}

TEST_F(CategoryListTest, ATapOnTheMaskFoldsThePanelAway)
{
    BookCategoryViewController* list = openList(11, "东方玄幻");
    KDDropView* drop = list->dropView();
    QTest::mouseClick(list->filterButton(), Qt::LeftButton);
    ASSERT_TRUE(drop->isVisible());
    // A plain list's panel opens at the drop-down's default height.
    EXPECT_EQ(drop->filterView()->height(), KDDropView::kDefaultHeight);
    // The tap is near the bottom of the mask, clear of the panel, so it hits the mask.
    QTest::mouseClick(drop->maskViewSS(), Qt::LeftButton, {}, QPoint(20, drop->height() - 20));
    EXPECT_FALSE(drop->maskViewSS()->isVisible());
    ASSERT_TRUE(waitFor([&] { return !drop->isVisible(); }));
    // Folding the panel also clears the drop-down's selected state.
    EXPECT_FALSE(drop->isSelected());
    // The choices made stay for the next opening.
    QTest::mouseClick(list->filterButton(), Qt::LeftButton);
    QTest::mouseClick(button(list, "已完结"), Qt::LeftButton);
    QTest::mouseClick(list->filterButton(), Qt::LeftButton);
    // The finished status tapped before the panel closed is still sent on the later confirm.
    EXPECT_EQ(param(confirm(list, {}), "bookStatue"), "03");
}

TEST_F(CategoryListTest, AFailedFirstPageOffersARetry)
{
    // A malformed answer to the first page shows the failure view with a retry button.
    service.setFault({ { "path", kBooksPath }, { "malformed", true } });
    BookCategoryViewController* list = openList(11, "东方玄幻");
    SpaceView* failure = spaceView(list->view());
    ASSERT_TRUE(failure && failure->isVisible());
    EXPECT_EQ(failure->button()->text(), QStringLiteral("点击重试"));
    service.setFault({ { "path", kBooksPath } });
    QTest::mouseClick(failure->button(), Qt::LeftButton);
    // After the retry the sample catalogue has four books in sub-category 11, and the failure view
    // goes.
    ASSERT_TRUE(waitFor([&] { return list->booklists().size() == 4; }));
    EXPECT_FALSE(failure->isVisible());
}

} // namespace

} // namespace moxsdk
