/*
 * Drives the search page, BookSearchViewController, through its widgets with simulated keys,
 * clicks and drags, against the fixture's scripted service, whose faults and delays the tests set
 * and whose recorded requests and events they inspect. The page stacks sibling layers:
 * recommendations, the history table, suggestions and results. isFront takes the topmost visible
 * child that is not a placeholder as the layer the user sees. The tests cover history storage,
 * suggestions, result paging, the dropping of late answers, failure placeholders and their
 * retries, reported events and navigation. Asynchronous replies are awaited with waitFor, then
 * drainMainQueue lets queued handling finish before the checks.
 */
#include "SearchFixture.h"

#include "ReaderMoxSDK/books/BooksScreens.h"

#include "ReaderMoxSDK/books/search/SearchSuggestCell.h"
#include "ReaderMoxSDK/books/search/SearchTagCell.h"
#include "ReaderMoxSDK/books/search/SearchTagLabel.h"

#include "ReaderMoxSDK/storefront/cells/BookCityHorizonCell.h"
#include "ReaderMoxSDK/storefront/sections/BookCitySectionHeaderView.h"

#include "ReaderMoxSDK/platform/foundation/KeyedArchiver.h"
#include "ReaderMoxSDK/core/screens/PagedListLoader.h"
#include "ReaderMoxSDK/core/screens/SpaceView.h"
#include "ReaderMoxSDK/core/screens/SpaceViews.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"

#include "ReaderMoxSDK/platform/ui/BarButtonItem.h"
#include "ReaderMoxSDK/platform/ui/NavigationItem.h"
#include "ReaderMoxSDK/platform/ui/list/CollectionView.h"
#include "ReaderMoxSDK/platform/ui/refresh/RefreshFooter.h"
#include "ReaderMoxSDK/platform/ui/views/AttributedLabel.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QAction>
#include <QPushButton>
#include <QSet>
#include <QToolButton>

#include "SyntheticMouse.h"
#include "WindowPixels.h"

namespace moxsdk {

namespace {

// Book names in list order, so lists can be compared by name.
QStringList namesOf(const QList<BookListModel>& books)
{
    QStringList names;
    for (const BookListModel& book : books)
        names.append(book.bookName);
    return names;
}

// The "searchName" field of each recorded request, giving the queries in the order they were sent.
QStringList searchNames(const QList<QJsonObject>& requests)
{
    QStringList names;
    for (const QJsonObject& request : requests)
        names.append(request.value(QStringLiteral("searchName")).toString());
    return names;
}

// The texts the label colours with the theme colour.
QStringList highlightedTexts(const AttributedLabel* label)
{
    QStringList texts;
    const AttributedString text = label->attributedText();
    // Each format run whose foreground equals kColorTheme adds its substring; runs of any other
    // colour are skipped, and two separate themed runs give two entries.
    for (const QTextLayout::FormatRange& run : text.formats()) {
        if (run.format.foreground().color() == kColorTheme)
            texts.append(text.text().mid(run.start, run.length));
    }
    return texts;
}

// Adds helpers on top of SearchFixture for reading the page's layers and rows, and for typing and
// dragging the way a user does.
class SearchPageTest : public SearchFixture {
protected:
    // The placeholder over the view while it is shown.
    static SpaceView* shownPlaceholder(QWidget* view)
    {
        SpaceView* placeholder = spaceView(view);
        // A placeholder that exists but is hidden counts as none, so tests can wait for one to
        // appear or check that it is gone.
        return placeholder && placeholder->isVisible() ? placeholder : nullptr;
    }

    static bool isFront(BookSearchViewController* page, QWidget* layer)
    {
        const QObjectList siblings = page->view()->children();
        // Walks the children from last to first, since Qt stacks later siblings over earlier ones
        // and raise() moves a widget to the end. Hidden widgets and SpaceView placeholders are
        // skipped, so the first widget found is the layer on top; with no such widget the result
        // is false.
        for (qsizetype i = siblings.size() - 1; i >= 0; --i) {
            auto* widget = qobject_cast<QWidget*>(siblings.at(i));
            if (widget && widget->isVisible() && !qobject_cast<SpaceView*>(widget))
                return widget == layer;
        }
        return false;
    }

    static void clickRow(TableView* table, int row)
    {
        // Lays the table out first so the row's rectangle exists; a missing row gives an empty
        // rectangle, and the click then lands at the content origin.
        table->layoutIfNeeded();
        const QRectF rect = table->rectForRow({ 0, row }).value_or(QRectF());
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->contentToViewport(rect.center()).toPoint());
    }

    static SearchSuggestCell* historyRow(BookSearchViewController* page, int row)
    {
        // Layout first so the row's cell is created; the result is null when that cell is not a
        // SearchSuggestCell.
        page->searchHistoryTv()->layoutIfNeeded();
        return qobject_cast<SearchSuggestCell*>(page->searchHistoryTv()->cellForRow({ 0, row }));
    }

    static QStringList historyRows(BookSearchViewController* page)
    {
        QStringList rows;
        // A row without a cell adds an empty string, so the row count still shows in the
        // comparison.
        for (int row = 0; row < page->searchHistoryTv()->numberOfRows(0); ++row) {
            SearchSuggestCell* cell = historyRow(page, row);
            rows.append(cell ? cell->lbSearchText()->text() : QString());
        }
        return rows;
    }

    static QStringList storedHistory()
    {
        // A missing or unreadable file gives the marker "<no file>", which no expected history
        // equals, so a check fails instead of matching an empty list.
        const std::optional<QVariant> stored = KeyedArchiver::unarchiveObject(SdkPaths::kSearchHistoriesPath());
        return stored ? stored->toStringList() : QStringList { QStringLiteral("<no file>") };
    }

    // Replaces the field's text by typing over it, as a user would.
    void retype(BookSearchViewController* page, const QString& text)
    {
        type(page, QString());
        // Ctrl+A selects whatever the field holds, so the typed characters replace it instead of
        // being appended.
        QTest::keyClick(page->textField(), Qt::Key_A, Qt::ControlModifier);
        typeText(page->textField(), text);
    }

    // Drags the result list up at its end, so the footer loads the next page.
    static void pullUp(SearchResultViewController* results)
    {
        CollectionView* list = results->searchResultCv();
        list->layoutIfNeeded();
        // Scrolls to 20 px short of the end, or to the top when the content is shorter. The 100 px
        // upward drag in 5 steps then pulls past the end.
        list->setContentOffset(QPointF(0, std::max<qreal>(0, list->maximumContentOffset().y() - 20)));
        SyntheticMouse(list->viewport()).drag(QPointF(100, 400), QPointF(100, 300), 5);
    }
};

// Submitting trims the query, stores it first in the history and its file,
// shows the results and reports the query; blanks alone change nothing.
TEST_F(SearchPageTest, SubmittingSearchesTheTrimmedQueryAndStoresIt)
{
    BookSearchViewController* page = showPage();
    // Only blanks: no search is made and no history entry is written.
    submit(page, QStringLiteral("   "));
    EXPECT_TRUE(page->textField()->text().isEmpty());
    EXPECT_TRUE(page->textField()->isEditing()) << "the keyboard stays";
    EXPECT_TRUE(page->searchHistories().isEmpty());

    // Outer spaces are trimmed while the inner one is kept: "  剑 来 " becomes "剑 来".
    submit(page, QStringLiteral("  剑 来 "));
    EXPECT_EQ(page->textField()->text(), QStringLiteral("剑 来"));
    EXPECT_FALSE(page->textField()->isEditing());
    EXPECT_EQ(page->searchHistories(), QStringList { QStringLiteral("剑 来") });
    EXPECT_EQ(storedHistory(), QStringList { QStringLiteral("剑 来") });
    EXPECT_TRUE(isFront(page, page->searchResultVC()->view()));
    // The request goes out asynchronously after submitting, so the test waits for it.
    ASSERT_TRUE(waitFor([&] { return requestsTo(kResultPath).size() == 1; }));
    EXPECT_EQ(searchNames(requestsTo(kResultPath)), QStringList { QStringLiteral("剑 来") });

    // Sent with Return rather than submit, so the key path is covered too; "剑来" differs from "剑 来"
    // and becomes a second entry in front.
    retype(page, QStringLiteral("剑来"));
    QTest::keyClick(page->textField(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return page->searchResultVC()->booklists().size() == 1; }));
    EXPECT_EQ(page->searchHistories(), (QStringList { QStringLiteral("剑来"), QStringLiteral("剑 来") }));
    // Two reports for the two non-blank searches; the blank first attempt reported nothing.
    QList<QJsonObject> clicks = events(QStringLiteral("search_click"));
    ASSERT_EQ(clicks.size(), 2) << "blanks send nothing";
    EXPECT_EQ(clicks.at(1).value(QStringLiteral("key_word")).toString(), QStringLiteral("剑来"));
}

// Emptying the field shows the history; its rows search again, delete the
// entry they show and clear all, and the file follows every change.
TEST_F(SearchPageTest, HistoryRowsSearchDeleteAndClear)
{
    BookSearchViewController* page = showPage();
    // Three searches leave the history newest first: "剑", "a+b", "三体".
    for (const QString& query : { QStringLiteral("三体"), QStringLiteral("a+b"), QStringLiteral("剑") }) {
        retype(page, query);
        QTest::keyClick(page->textField(), Qt::Key_Return);
    }
    type(page, QString());
    // Select-all and Backspace empty the field by a key press, the way a user would, which brings
    // the history to the front.
    QTest::keyClick(page->textField(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(page->textField(), Qt::Key_Backspace);
    EXPECT_TRUE(isFront(page, page->containerHistoryTv()));
    EXPECT_EQ(historyRows(page), (QStringList { QStringLiteral("剑"), QStringLiteral("a+b"), QStringLiteral("三体") }));
    // History rows show their delete button; suggestion rows hide it, as the suggestions test
    // checks.
    EXPECT_TRUE(historyRow(page, 0)->btnDel()->isVisible());

    // After the list has changed, each row's delete removes the entry it shows.
    clickRow(page->searchHistoryTv(), 1);
    // Tapping row 1 searched "a+b" again and moved it to the front, so the order is now "a+b",
    // "剑", "三体".
    EXPECT_EQ(page->textField()->text(), QStringLiteral("a+b"));
    EXPECT_TRUE(isFront(page, page->searchResultVC()->view()));
    EXPECT_EQ(page->searchHistories(), (QStringList { QStringLiteral("a+b"), QStringLiteral("剑"), QStringLiteral("三体") }));
    // Emptying the field, then Backspace on the empty field, brings the history back in its new
    // order.
    retype(page, QString());
    QTest::keyClick(page->textField(), Qt::Key_Backspace);
    ASSERT_TRUE(isFront(page, page->containerHistoryTv()));
    // Finds the entry's row by its text rather than by a fixed index, then clicks that row's
    // delete; the entry shown must go, not whatever used to sit at that row.
    const auto deleteShown = [&](const QString& entry) {
        const QStringList rows = historyRows(page);
        ASSERT_TRUE(rows.contains(entry));
        QTest::mouseClick(historyRow(page, int(rows.indexOf(entry)))->btnDel(), Qt::LeftButton);
    };
    deleteShown(QStringLiteral("剑"));
    EXPECT_EQ(historyRows(page), (QStringList { QStringLiteral("a+b"), QStringLiteral("三体") }));
    EXPECT_EQ(storedHistory(), (QStringList { QStringLiteral("a+b"), QStringLiteral("三体") }));
    deleteShown(QStringLiteral("a+b"));
    EXPECT_EQ(historyRows(page), QStringList { QStringLiteral("三体") });

    // The clear-all control is the Button inside the history table's footer view.
    auto* clearAll = page->footerView()->findChild<Button*>();
    ASSERT_TRUE(clearAll && clearAll->isVisible());
    QTest::mouseClick(clearAll, Qt::LeftButton);
    // Clearing hides the history table and writes an empty list to the file rather than leaving no
    // file.
    EXPECT_FALSE(page->containerHistoryTv()->isVisible());
    EXPECT_TRUE(page->searchHistories().isEmpty());
    EXPECT_EQ(storedHistory(), QStringList());

    // With no history, the keyboard coming up again shows nothing new.
    page->textField()->resignFirstResponder();
    // With the keyboard down, focusing the empty field again must not bring back an empty history
    // table.
    type(page, QString());
    EXPECT_FALSE(page->containerHistoryTv()->isVisible());
}

// Each typed change asks for suggestions; an answer for an earlier text that
// arrives late is dropped, so the list and its header belong to the last text.
TEST_F(SearchPageTest, SuggestionsFollowTheLatestTextAndLateAnswersAreDropped)
{
    BookSearchViewController* page = showPage();
    SearchSuggestionViewController* suggestions = page->searchSuggestionVC();
    // Keeps a count of finished replies, so the test can wait until the slow first answer has
    // arrived as well.
    const auto replies = watchReplies();
    // The request for "剑" is held back 800 ms, so it answers after the request for "剑来".
    setDelay(kSuggestPath, 800);
    type(page, QStringLiteral("剑"));
    EXPECT_TRUE(isFront(page, suggestions->view()));
    ASSERT_TRUE(waitFor([&] { return requestsTo(kSuggestPath).size() == 1; }));
    // The delay is lifted before "来" is typed, so the request for "剑来" answers first.
    setDelay(kSuggestPath, 0);
    ASSERT_TRUE(page->textField()->isEditing());
    type(page, QStringLiteral("来"));
    ASSERT_TRUE(waitFor([&] { return suggestions->booklists().size() == 1; }));
    EXPECT_TRUE(page->textField()->isEditing()) << "new suggestions leave the keyboard up";
    // Waits for both replies, then drains the main queue so the late "剑" answer has been handled;
    // the checks that follow show it was dropped.
    ASSERT_TRUE(waitFor([&] { return replies->size() == 2; }));
    drainMainQueue();

    EXPECT_EQ(searchNames(requestsTo(kSuggestPath)), (QStringList { QStringLiteral("剑"), QStringLiteral("剑来") }));
    EXPECT_EQ(namesOf(suggestions->booklists()), QStringList { QStringLiteral("剑来无声") });
    // The header repeats the latest text, with only the keyword itself in the theme colour.
    EXPECT_EQ(suggestions->lbKeyWord()->text(), QStringLiteral("以“剑来”为关键字进行搜索"));
    EXPECT_EQ(highlightedTexts(suggestions->lbKeyWord()), QStringList { QStringLiteral("剑来") });
    suggestions->suggestTv()->layoutIfNeeded();
    auto* row = qobject_cast<SearchSuggestCell*>(suggestions->suggestTv()->cellForRow({ 0, 0 }));
    ASSERT_TRUE(row && row->isVisible());
    EXPECT_EQ(row->lbSearchText()->text(), QStringLiteral("剑来无声"));
    EXPECT_EQ(highlightedTexts(row->lbSearchText()), QStringList { QStringLiteral("剑来") });
    EXPECT_FALSE(row->btnDel()->isVisible());
    // On screen, the theme colour covers the keyword and nothing after it.
    const AttributedLabel* label = row->lbSearchText();
    // The label's rectangle in window coordinates, for reading pixels from the grabbed window
    // image.
    const QRect text(label->mapTo(window.get(), QPoint(0, 0)), label->size());
    // The x where the keyword ends: the label's left edge plus the advance width of "剑来", rounded
    // up.
    const int keywordEnd = text.left() + qCeil(QFontMetricsF(label->font()).horizontalAdvance(QStringLiteral("剑来")));
    int themed = 0, themedAfter = 0;
    // Retries on fresh grabs until some themed pixel shows up, so the label has been painted
    // before the spill-over count is trusted.
    ASSERT_TRUE(waitForPixels(window.get(), [&](const QImage& pixels) {
        themed = themedAfter = 0;
        for (int y = text.top(); y <= text.bottom(); ++y) {
            for (int x = text.left(); x <= text.right(); ++x) {
                const QColor c = windowPixel(pixels, window.get(), QPoint(x, y));
                // Reddish pixels (red above 180, green below 140, blue below 120) count as
                // theme-coloured, a loose range so antialiased edges still count; any such pixel
                // right of keywordEnd is colour running past the keyword.
                if (c.red() > 180 && c.green() < 140 && c.blue() < 120) {
                    ++themed;
                    themedAfter += x > keywordEnd;
                }
            }
        }
        return themed > 0;
    }));
    EXPECT_EQ(themedAfter, 0);

    // The keyboard coming back over the typed text shows the suggestions without asking again.
    page->searchResultVC()->view()->show();
    page->searchResultVC()->view()->raise();
    page->textField()->resignFirstResponder();
    type(page, QString());
    EXPECT_TRUE(isFront(page, suggestions->view()));
    EXPECT_EQ(requestsTo(kSuggestPath).size(), 2);

    // Tapping a suggestion opens book 1011 directly; no search runs, so the history stays empty.
    clickRow(suggestions->suggestTv(), 0);
    EXPECT_EQ(opened, QStringList { QStringLiteral("moxpath://book/1011") });
    EXPECT_TRUE(page->searchHistories().isEmpty()) << "a suggestion opens its book without searching";
}

// Results page to their end; a new query starts again from page 1 with the
// footer able to load more.
TEST_F(SearchPageTest, ResultsPageToTheEndAndANewQueryLoadsAgain)
{
    BookSearchViewController* page = showPage();
    SearchResultViewController* results = page->searchResultVC();
    RefreshFooter* footer = RefreshFooter::of(results->searchResultCv());
    ASSERT_TRUE(footer);
    // Every book's keywords hold a comma: 32 books.
    submit(page, QStringLiteral(","));
    // A first page holds 20 of the 32 books.
    ASSERT_TRUE(waitFor([&] { return results->booklists().size() == 20; }));
    EXPECT_EQ(footer->state(), RefreshComponent::State::Idle);
    EXPECT_LT(footer->alpha(), 1) << "out of view, the footer fades until pulled in";
    // The first pull-up asks for page 2 and brings the remaining 12; the second asks for page 3,
    // finds nothing more and sets NoMoreData, leaving pageNum at 3.
    pullUp(results);
    ASSERT_TRUE(waitFor([&] { return results->booklists().size() == 32; }));
    pullUp(results);
    ASSERT_TRUE(waitFor([&] { return footer->state() == RefreshComponent::State::NoMoreData; }));
    EXPECT_EQ(results->booklists().size(), 32);
    EXPECT_EQ(results->pageNum(), 3);

    retype(page, QStringLiteral("没有这本书"));
    QTest::keyClick(page->textField(), Qt::Key_Return);
    // A query with no match shows the results' placeholder.
    ASSERT_TRUE(waitFor([&] { return shownPlaceholder(results->view()) != nullptr; })) << "nothing found";
    retype(page, QStringLiteral(","));
    QTest::keyClick(page->textField(), Qt::Key_Return);
    // Five requests in all: three pages of ",", one of "没有这本书" and the new first page of ",". The
    // list is back to 20 rows with pageNum 1, the footer idle and the scroll at the top.
    ASSERT_TRUE(waitFor([&] { return requestsTo(kResultPath).size() == 5 && results->booklists().size() == 20; }));
    EXPECT_EQ(results->pageNum(), 1);
    EXPECT_EQ(footer->state(), RefreshComponent::State::Idle);
    EXPECT_EQ(results->searchResultCv()->contentOffset(), QPointF(0, 0));
    pullUp(results);
    ASSERT_TRUE(waitFor([&] { return results->booklists().size() == 32; }));

    QStringList pages;
    for (const QJsonObject& request : requestsTo(kResultPath))
        pages.append(request.value(QStringLiteral("searchName")).toString() + QLatin1Char(':')
            + request.value(QStringLiteral("pageNumber")).toVariant().toString());
    // The exact page sequence shows the new query started again at page 1 and continued to page 2.
    EXPECT_EQ(pages, (QStringList { ",:1", ",:2", ",:3", "没有这本书:1", ",:1", ",:2" }));
    const QList<QJsonObject> reports = events(QStringLiteral("search_result"));
    // One "search_result" report per results reply, six in all; the first carries the full count
    // of 32.
    ASSERT_EQ(reports.size(), 6);
    EXPECT_EQ(reports.first().value(QStringLiteral("result_quantity")).toInt(), 32);
}

// The same query submitted again whose first page fails keeps its rows, and a
// pull-up goes on after them; a new query whose first page fails pages
// nothing under the former query's rows.
TEST_F(SearchPageTest, AQueryAskedAgainWhoseFirstPageFailsStillLoadsMore)
{
    // One way for a first page to fail; the time-out case pairs a 3000 ms delay with a 300 ms
    // transfer timeout.
    struct Case {
        const char* name;
        QJsonObject fault;
        int transferTimeoutMs = 0;
    };
    const Case cases[] = {
        { "service refusal", { { "code", 500 }, { "msg", "维护中" } } },
        { "HTTP 500 with a broken body", { { "httpStatus", 500 }, { "malformed", true } } },
        { "time-out", { { "delayMs", 3000 } }, 300 },
    };
    BookSearchViewController* page = showPage();
    SearchResultViewController* results = page->searchResultVC();
    RefreshFooter* footer = RefreshFooter::of(results->searchResultCv());
    // The loader's loadFailed signal tells the test when a first page has failed.
    QSignalSpy failures(results->findChild<PagedListLoader*>(), &PagedListLoader::loadFailed);
    const auto resultPages = [&](qsizetype from) {
        QStringList pages;
        for (const QJsonObject& request : requestsTo(kResultPath).mid(from))
            pages.append(request.value(QStringLiteral("searchName")).toString() + QLatin1Char(':')
                + request.value(QStringLiteral("pageNumber")).toVariant().toString());
        return pages;
    };
    // An empty fault clears the query's.
    const auto setFirstPageFault = [&](const QString& query, QJsonObject fault) {
        // The fault matches only the result path and page 1 of this query, so its later pages
        // still succeed.
        fault.insert(QStringLiteral("path"), kResultPath);
        fault.insert(QStringLiteral("params"), QJsonObject { { "searchName", query }, { "pageNumber", 1 } });
        service.setFault(fault);
    };
    // Submits what the field holds and waits for its first page to fail.
    const auto submitFailing = [&](const QString& query) {
        const qsizetype failed = failures.size();
        retype(page, query);
        QTest::keyClick(page->textField(), Qt::Key_Return);
        // Waits for a failure beyond the count taken before submitting, so an earlier failure does
        // not satisfy it.
        return waitFor([&] { return failures.size() > failed; });
    };
    // Counts unique book names, to show that pages loaded after a failure added no duplicates.
    const auto distinctBooks = [&] {
        const QStringList names = namesOf(results->booklists());
        return QSet<QString>(names.begin(), names.end()).size();
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case lifts both faults and sets its own timeout, then loads page 1 of "," cleanly:
        // 20 rows with the footer idle.
        setFirstPageFault(QStringLiteral(","), {});
        setFirstPageFault(QStringLiteral("剑"), {});
        NetWorkManger::setTransferTimeout(c.transferTimeoutMs);
        retype(page, QStringLiteral(","));
        QTest::keyClick(page->textField(), Qt::Key_Return);
        ASSERT_TRUE(waitFor([&] { return results->booklists().size() == 20 && footer->state() == RefreshComponent::State::Idle; }));
        const qsizetype start = requestsTo(kResultPath).size();
        setFirstPageFault(QStringLiteral(","), c.fault);

        // A failing page 1 for the same query leaves the 20 rows in place and shows no
        // placeholder.
        ASSERT_TRUE(submitFailing(QStringLiteral(",")));
        EXPECT_EQ(results->booklists().size(), 20) << "the rows stay";
        EXPECT_EQ(shownPlaceholder(results->view()), nullptr);
        pullUp(results);
        // The pull-up goes on to page 2: 20 + 12 = 32 distinct books.
        ASSERT_TRUE(waitFor([&] { return results->booklists().size() == 32; })) << "the pull-up loads the next page";
        EXPECT_EQ(distinctBooks(), 32);

        // A second failing resubmission with all 32 shown; the pull-up must ask for page 3 and
        // reach NoMoreData instead of fetching page 2 again.
        ASSERT_TRUE(submitFailing(QStringLiteral(",")));
        pullUp(results);
        ASSERT_TRUE(waitFor([&] { return footer->state() == RefreshComponent::State::NoMoreData; }));
        EXPECT_EQ(results->booklists().size(), 32) << "the page after the rows, not page 2 again";
        EXPECT_EQ(distinctBooks(), 32);
        // Trace since start: page 1 failed, page 2 loaded, page 1 failed again, page 3 found the
        // end.
        EXPECT_EQ(resultPages(start), (QStringList { ",:1", ",:2", ",:1", ",:3" }));

        // Another query whose first page fails: no next page under these rows.
        setFirstPageFault(QStringLiteral("剑"), c.fault);
        // A different query, "剑", fails on page 1 while the "," rows are still shown.
        ASSERT_TRUE(submitFailing(QStringLiteral("剑")));
        const qsizetype sent = requestsTo(kResultPath).size();
        // The footer still goes through Refreshing on the pull-up, but no request goes out and
        // pageNum stays 1, so "剑" pages are never added under the "," rows.
        pullUp(results);
        ASSERT_EQ(footer->state(), RefreshComponent::State::Refreshing);
        ASSERT_TRUE(waitFor([&] { return footer->state() != RefreshComponent::State::Refreshing; }));
        drainMainQueue();
        EXPECT_EQ(requestsTo(kResultPath).size(), sent);
        EXPECT_EQ(results->pageNum(), 1);
    }
}

// Answers for an earlier query, first page or further page, are dropped once
// a new query has been submitted.
TEST_F(SearchPageTest, LateResultPagesOfAnEarlierQueryAreDropped)
{
    BookSearchViewController* page = showPage();
    SearchResultViewController* results = page->searchResultVC();
    const auto replies = watchReplies();
    const qsizetype before = replies->size();

    // The first search is held 800 ms; "剑" is sent with no delay and answers first with its two
    // books.
    setDelay(kResultPath, 800);
    submit(page, QStringLiteral(","));
    ASSERT_TRUE(waitFor([&] { return requestsTo(kResultPath).size() == 1; }));
    setDelay(kResultPath, 0);
    retype(page, QStringLiteral("剑"));
    QTest::keyClick(page->textField(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return results->booklists().size() == 2; }));
    // Waits for both search replies and those of the suggestions, then drains so the late "," page
    // 1 has been handled; the rows must still be those of "剑".
    ASSERT_TRUE(waitFor([&] { return replies->size() - before >= 2 + 2; })) << "both searches and the suggestions";
    ASSERT_TRUE(waitFor([&] { return requestsTo(kResultPath).size() == 2; }));
    drainMainQueue();
    EXPECT_EQ(namesOf(results->booklists()), (QStringList { QStringLiteral("星河剑冢"), QStringLiteral("剑来无声") }));

    // A further page still on its way when the next query goes out.
    retype(page, QStringLiteral(","));
    QTest::keyClick(page->textField(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return results->booklists().size() == 20; }));
    // Page 2 of "," is held back; four requests mean it is in flight: ",:1", "剑:1", ",:1", ",:2".
    setDelay(kResultPath, 800);
    pullUp(results);
    ASSERT_TRUE(waitFor([&] { return requestsTo(kResultPath).size() == 4; }));
    setDelay(kResultPath, 0);
    const qsizetype sent = replies->size();
    // "剑" goes out while page 2 of "," is pending; that late page must neither be appended nor
    // move pageNum past 1.
    retype(page, QStringLiteral("剑"));
    QTest::keyClick(page->textField(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return results->booklists().size() == 2; }));
    ASSERT_TRUE(waitFor([&] { return replies->size() - sent >= 2; }));
    drainMainQueue();
    EXPECT_EQ(namesOf(results->booklists()), (QStringList { QStringLiteral("星河剑冢"), QStringLiteral("剑来无声") }));
    EXPECT_EQ(results->pageNum(), 1);
}

// A query with "&", "?", "=" and Chinese punctuation reaches the service as typed.
TEST_F(SearchPageTest, TheSearchWordReachesTheServiceIntact)
{
    BookSearchViewController* page = showPage();
    // Mixes URL-reserved characters, an already-encoded "%20" and full-width punctuation; missing
    // or doubled encoding would change the value the service records.
    const QString word = QStringLiteral("a&b?c=1%20，“书”！、？《剑》");
    submit(page, word);
    // One suggestion request per typed character: give a loaded machine time.
    ASSERT_TRUE(waitFor([&] { return requestsTo(kResultPath).size() == 1 && requestsTo(kSuggestPath).size() == word.size(); }, 15000))
        << requestsTo(kResultPath).size() << " searches, " << requestsTo(kSuggestPath).size() << " suggestion requests";
    // The search request carries the word exactly, "%20" included.
    EXPECT_EQ(requestsTo(kResultPath).first().value(QStringLiteral("searchName")).toString(), word);
    // Each keystroke sends a suggestion request, so only the last request is for the whole word.
    EXPECT_TRUE(searchNames(requestsTo(kSuggestPath)).contains(word)) << "the suggestions for the whole text";
    EXPECT_EQ(events(QStringLiteral("search_click")).value(0).value(QStringLiteral("key_word")).toString(), word);
    EXPECT_EQ(page->searchHistories(), QStringList { word });
}

// Result rows highlight the keyword in the book's name; a tap reports the
// book and opens it. An empty first page shows its placeholder over the
// earlier rows; the next query with results takes it away.
TEST_F(SearchPageTest, ResultRowsHighlightTheKeywordAndAnEmptyResultShowsItsPlaceholder)
{
    BookSearchViewController* page = showPage();
    SearchResultViewController* results = page->searchResultVC();
    submit(page, QStringLiteral("剑"));
    ASSERT_TRUE(waitFor([&] { return results->booklists().size() == 2; }));
    CollectionView* list = results->searchResultCv();
    list->layoutIfNeeded();
    RefreshFooter* footer = RefreshFooter::of(list);
    // The first page reported itself as the last, so the footer is at NoMoreData and fully shown.
    EXPECT_EQ(footer->state(), RefreshComponent::State::NoMoreData) << "the first page said it was the last";
    EXPECT_EQ(footer->alpha(), 1);
    // Layout above has created the cells for the two results.
    auto* first = qobject_cast<BookCityHorizonCell*>(list->cellForItem({ 0, 0 }));
    auto* second = qobject_cast<BookCityHorizonCell*>(list->cellForItem({ 0, 1 }));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->lbBookName()->text(), QStringLiteral("星河剑冢"));
    EXPECT_EQ(highlightedTexts(first->lbBookName()), QStringList { QStringLiteral("剑") });
    EXPECT_EQ(highlightedTexts(second->lbBookName()), QStringList { QStringLiteral("剑") });
    // Saves an image of the result list to the output folder, so the highlighting can be looked at
    // by eye.
    list->grab().save(outputPath(QStringLiteral("search-results.png")));

    // Clicks just inside the second cell's top-left corner.
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(opened, QStringList { QStringLiteral("moxpath://book/1011") });
    const QList<QJsonObject> clicks = events(QStringLiteral("click_book"));
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks.first().value(QStringLiteral("novelID")).toVariant().toLongLong(), 1011);

    retype(page, QStringLiteral("没有这本书"));
    QTest::keyClick(page->textField(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return shownPlaceholder(results->view()) != nullptr; }));
    EXPECT_EQ(shownPlaceholder(results->view())->messgaeLabel()->text(), QStringLiteral("暂无搜索结果"));
    // The placeholder covers the previous query's rows instead of clearing them.
    EXPECT_EQ(results->booklists().size(), 2) << "the earlier rows stay under the placeholder";

    // A query with results takes the placeholder away and replaces the rows.
    retype(page, QStringLiteral("雾城"));
    QTest::keyClick(page->textField(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return results->booklists().size() == 1; }));
    EXPECT_EQ(shownPlaceholder(results->view()), nullptr);
    EXPECT_EQ(namesOf(results->booklists()), QStringList { QStringLiteral("雾城来信") });
}

// The recommendations list the hot words ten at a time, with "换一换" for the
// next ten; a hot word opens its book and is reported.
TEST_F(SearchPageTest, HotWordsSwitchInBatchesAndOpenTheirBooks)
{
    BookSearchViewController* page = showPage();
    CollectionView* list = page->searchRecomCv();
    list->layoutIfNeeded();
    // Three modules: the hot words, and two others of 6 and 32 items.
    ASSERT_EQ(list->numberOfSections(), 3);
    EXPECT_EQ(list->numberOfItems(1), 6);
    EXPECT_EQ(list->numberOfItems(2), 32);
    // The texts of the tags in the single tag cloud at item 0 of section 0; empty if that cell is
    // not a SearchTagCell.
    auto tagNames = [&] {
        list->layoutIfNeeded();
        QStringList names;
        if (auto* cloud = qobject_cast<SearchTagCell*>(list->cellForItem({ 0, 0 }))) {
            for (SearchTagLabel* tag : cloud->tags())
                names.append(tag->text());
        }
        return names;
    };
    // The first module holds 20 hot words, split into two batches of ten.
    const QList<BookListModel> words = page->dataArray().first().items;
    ASSERT_EQ(words.size(), 20);
    const QStringList first = namesOf(words.mid(0, 10));
    const QStringList second = namesOf(words.mid(10, 10));
    EXPECT_EQ(tagNames(), first);

    auto* header = qobject_cast<BookCitySectionHeaderView*>(list->visibleView({ ElementKind::Header, { 0, 0 } }));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->lbTitle()->text(), QStringLiteral("热门搜索"));
    EXPECT_EQ(header->lbMore()->text(), QStringLiteral("换一换"));
    // "换一换" shows the second batch; a second tap wraps back to the first.
    QTest::mouseClick(header->btnChange(), Qt::LeftButton);
    EXPECT_EQ(tagNames(), second);
    header = qobject_cast<BookCitySectionHeaderView*>(list->visibleView({ ElementKind::Header, { 0, 0 } }));
    QTest::mouseClick(header->btnChange(), Qt::LeftButton);
    EXPECT_EQ(tagNames(), first);
    auto* otherHeader = qobject_cast<BookCitySectionHeaderView*>(list->visibleView({ ElementKind::Header, { 1, 0 } }));
    ASSERT_TRUE(otherHeader);
    EXPECT_FALSE(otherHeader->btnChange()->isVisible()) << "only the hot words switch";

    auto* cloud = qobject_cast<SearchTagCell*>(list->cellForItem({ 0, 0 }));
    ASSERT_TRUE(cloud);
    // The third tag of the first batch stands for words[2], whose id the opened URL and the report
    // must carry.
    SearchTagLabel* tag = cloud->tags().at(2);
    QTest::mouseClick(tag, Qt::LeftButton, {}, QPoint(tag->width() / 2, tag->height() / 2));
    EXPECT_EQ(opened, QStringList { QStringLiteral("moxpath://book/") + QString::number(words.at(2).bookId) });
    const QList<QJsonObject> clicks = events(QStringLiteral("click_book"));
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks.first().value(QStringLiteral("novelID")).toVariant().toLongLong(), words.at(2).bookId);
    EXPECT_EQ(clicks.first().value(QStringLiteral("pageName")).toString(), QStringLiteral("搜索"));
    EXPECT_EQ(clicks.first().value(QStringLiteral("moduleName")).toString(), QStringLiteral("热门搜索"));

    // Every batch laid out reports its hot words shown.
    QSet<qint64> shownHotWords;
    // Both batches were laid out, so "show_book" reports under "热门搜索" must cover all 20 hot word
    // ids.
    for (const QJsonObject& shown : events(QStringLiteral("show_book"))) {
        if (shown.value(QStringLiteral("moduleName")).toString() == QStringLiteral("热门搜索"))
            shownHotWords.insert(shown.value(QStringLiteral("novelID")).toVariant().toLongLong());
    }
    QSet<qint64> allWords;
    for (const BookListModel& word : words)
        allWords.insert(word.bookId);
    EXPECT_EQ(shownHotWords, allWords);
}

// A failed recommendation request covers the recommendations with the retry
// placeholder; the retry lists the modules.
TEST_F(SearchPageTest, FailedRecommendationsOfferARetry)
{
    // The recommendations fail with HTTP 500 and a service error code, so the page shows the
    // failure placeholder.
    service.setFault({ { QStringLiteral("path"), kRecomPath }, { QStringLiteral("httpStatus"), 500 },
        { QStringLiteral("code"), 500 }, { QStringLiteral("msg"), QStringLiteral("服务异常") } });
    BookSearchViewController* page = showPage(false);
    ASSERT_TRUE(waitFor([&] { return shownPlaceholder(page->searchRecomCv()) != nullptr; }));
    SpaceView* failure = spaceView(page->searchRecomCv());
    EXPECT_EQ(failure->messgaeLabel()->text(), QStringLiteral("网络加载失败"));
    EXPECT_EQ(failure->geometry(), page->view()->rect()) << "over the whole page";
    // A fault with only a path sets no failure, so the retry succeeds and the three modules load.
    service.setFault({ { QStringLiteral("path"), kRecomPath } });
    QTest::mouseClick(failure->button(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return page->dataArray().size() == 3; }));
    EXPECT_EQ(shownPlaceholder(page->searchRecomCv()), nullptr);
    EXPECT_EQ(page->searchRecomCv()->numberOfSections(), 3);
}

// Each layer shows its own failure view: a late failure of the page's
// recommendations stays behind the results in front, and the "点击重试" a
// user sees retries the request of the layer it stands on.
TEST_F(SearchPageTest, EachLayerShowsItsOwnFailureAndTheVisibleRetryRetriesItsLayer)
{
    struct Case {
        const char* name;
        QJsonObject recommendationFault;
        QJsonObject resultFault;
        int transferTimeoutMs;
        bool resultsFail;
    };
    // A plain refusal; the late refusal arrives 800 ms later, after the search's own answer.
    const QJsonObject refused { { QStringLiteral("code"), 500 }, { QStringLiteral("msg"), QStringLiteral("服务异常") } };
    QJsonObject lateRefusal = refused;
    lateRefusal.insert(QStringLiteral("delayMs"), 800);
    // A 3000 ms delay outlasts the 300 ms transfer timeout used in the time-out case.
    const QJsonObject slow { { QStringLiteral("delayMs"), 3000 } };
    // Broken only for requests whose searchName is "剑".
    const QJsonObject thisQueryBroken { { QStringLiteral("params"), QJsonObject { { QStringLiteral("searchName"), QStringLiteral("剑") } } },
        { QStringLiteral("httpStatus"), 500 }, { QStringLiteral("malformed"), true } };
    const QList<Case> cases = {
        { "lateRecommendationFailure", lateRefusal, {}, 0, false },
        { "everyRequestTimesOut", slow, slow, 300, true },
        { "bothRefused", refused, refused, 0, true },
        { "onlyThisQueryBroken", {}, thisQueryBroken, 0, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a reset service, then sets one fault per path; an empty fault
        // becomes a path-only entry that fails nothing.
        service.reset();
        QJsonObject recommendationFault = c.recommendationFault;
        recommendationFault.insert(QStringLiteral("path"), kRecomPath);
        service.setFault(recommendationFault);
        QJsonObject resultFault = c.resultFault;
        resultFault.insert(QStringLiteral("path"), kResultPath);
        service.setFault(resultFault);
        NetWorkManger::setTransferTimeout(c.transferTimeoutMs);
        const auto replies = watchReplies();

        BookSearchViewController* page = showPage(false);
        SearchResultViewController* results = page->searchResultVC();
        submit(page, QStringLiteral("剑"));
        // The recommendations, the suggestions for "剑" and the search.
        ASSERT_TRUE(waitFor([&] { return replies->size() >= 3; }, 10000));
        // Drains queued handling so a late recommendation failure has been processed before the
        // front layer is checked.
        drainMainQueue();
        if (c.resultsFail)
            ASSERT_TRUE(shownPlaceholder(results->view()));
        else
            ASSERT_EQ(results->booklists().size(), 2);
        ASSERT_TRUE(isFront(page, results->view()));

        // What the user sees in the middle of the page belongs to the results.
        QWidget* root = page->view();
        // childAt at the centre gives the widget a click there would reach; it must belong to the
        // results, not to a recommendation failure view.
        QWidget* seen = root->childAt(root->rect().center());
        ASSERT_TRUE(seen);
        EXPECT_TRUE(results->view()->isAncestorOf(seen)) << seen->metaObject()->className();
        // Without a results failure there is no retry to press; the page is popped before the next
        // case.
        if (!c.resultsFail) {
            navigation->popViewController(false);
            continue;
        }
        QPushButton* retry = shownPlaceholder(results->view())->button();
        // The results' retry button must be the widget a click at its centre reaches.
        QWidget* retrySeen = root->childAt(retry->mapTo(root, retry->rect().center()));
        ASSERT_EQ(retrySeen, retry) << "the results' own retry is the one in sight";

        // Resetting clears the faults and the recorded requests, so after the retry exactly one
        // result request is expected.
        service.reset();
        NetWorkManger::setTransferTimeout(0);
        const qsizetype recommendations = requestsTo(kRecomPath).size();
        QTest::mouseClick(retrySeen, Qt::LeftButton, {}, retrySeen->rect().center());
        ASSERT_TRUE(waitFor([&] { return results->booklists().size() == 2; }));
        EXPECT_EQ(requestsTo(kResultPath).size(), 1) << "the search was sent again";
        // The recommendation request count taken before the click must not grow: the retry belongs
        // to the results only.
        EXPECT_EQ(requestsTo(kRecomPath).size(), recommendations) << "the hidden recommendations were not";
        EXPECT_EQ(shownPlaceholder(results->view()), nullptr);
        EXPECT_TRUE(isFront(page, results->view()));
        navigation->popViewController(false);
    }
}

// Opening a result and coming back keeps the results in front with the
// keyboard down; the keyboard coming back brings the suggestions.
TEST_F(SearchPageTest, TheResultsStayInFrontAfterABookIsOpenedAndClosed)
{
    // Registers the book screens so opening a book pushes a real detail screen; the route handler
    // records the URL and pushes with animation unless told otherwise.
    registerBooksScreens();
    // Pushed as the kit pushes: with its slide.
    QHRoute::setUrlRouteHandleOver([this](BaseViewController* screen, const QString& url, std::optional<bool> animated,
                                       const QVariantMap&) {
        opened.append(url);
        if (screen)
            navigation->pushViewController(screen, animated.value_or(true));
    });
    BookSearchViewController* page = showPage();
    SearchResultViewController* results = page->searchResultVC();
    SearchSuggestionViewController* suggestions = page->searchSuggestionVC();
    submit(page, QStringLiteral("剑"));
    ASSERT_TRUE(waitFor([&] { return results->booklists().size() == 2; }));
    ASSERT_TRUE(isFront(page, results->view()));

    struct Case {
        const char* name;
        bool touchesTheBookPage;
        bool animatedBack;
    };
    const QList<Case> cases = {
        { "scrolledTheBookThenBackButton", true, false },
        { "scrolledTheBookThenSwipedBack", true, true },
        { "onlyLookedThenBackButton", false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CollectionView* list = results->searchResultCv();
        list->layoutIfNeeded();
        ReusableView* cell = list->cellForItem({ 0, 1 });
        ASSERT_TRUE(cell);
        QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(4, 4));
        // The book's page is now on top of the navigation stack.
        auto* detail = qobject_cast<BaseViewController*>(navigation->topViewController());
        ASSERT_NE(detail, page);
        // Waits until the detail page has bookId 1011 and the search page is hidden, which means
        // the push has finished.
        ASSERT_TRUE(waitFor([&] { return detail->property("bookId").toLongLong() == 1011 && !page->view()->isVisible(); }));
        TableView* detailList = detail->view()->findChild<TableView*>();
        ASSERT_TRUE(detailList);
        ASSERT_TRUE(waitFor([&] { return detailList->isVisible(); }));
        // A touch on the book's page takes the focus there; going back,
        // the focus moves on from the vanishing page.
        if (c.touchesTheBookPage)
            QTest::mouseClick(detailList->viewport(), Qt::LeftButton, {}, QPoint(20, detailList->viewport()->height() - 20));
        // An animated pop stands in for the swipe; otherwise the back button in the navigation bar
        // is clicked.
        if (c.animatedBack) {
            navigation->popViewController(true);
        } else {
            auto* back = detail->navigationItem()->leftBarButtonItem()->customView();
            ASSERT_TRUE(back && back->isVisible());
            QTest::mouseClick(back, Qt::LeftButton, {}, back->rect().center());
        }
        ASSERT_TRUE(waitFor([&] { return navigation->topViewController() == page && page->view()->isVisible(); }));
        // Drains queued focus changes before checking that the results are still in front and the
        // keyboard is down.
        drainMainQueue();
        EXPECT_TRUE(isFront(page, results->view()));
        EXPECT_FALSE(page->textField()->isEditing()) << "the keyboard stays down";
        EXPECT_EQ(page->textField()->text(), QStringLiteral("剑"));
    }

    // The keyboard coming back, with the text still in the field, brings the
    // suggestions to the front.
    QTest::mouseClick(page->textField(), Qt::LeftButton, {}, QPoint(10, page->textField()->height() / 2));
    // Clicking the field with its text still in it starts editing and brings the suggestions back.
    EXPECT_TRUE(page->textField()->isEditing());
    EXPECT_TRUE(isFront(page, suggestions->view()));
}

// Scrolling a list by hand lowers the keyboard; the field keeps its text
// and caret.
TEST_F(SearchPageTest, ScrollingTheListsEndsEditing)
{
    BookSearchViewController* page = showPage();
    SearchSuggestionViewController* suggestions = page->searchSuggestionVC();
    type(page, QStringLiteral("剑来"));
    ASSERT_TRUE(waitFor([&] { return suggestions->booklists().size() == 1; }));
    // Moves the caret to 1 so the test can check that lowering the keyboard keeps it there.
    page->textField()->setCursorPosition(1);
    ASSERT_TRUE(isFront(page, suggestions->view()));
    // A 40 px drag on the suggestions counts as a scroll by hand and ends editing.
    SyntheticMouse(suggestions->suggestTv()->viewport()).drag(QPointF(150, 60), QPointF(150, 20), 4);
    EXPECT_FALSE(page->textField()->isEditing()) << "the suggestions scrolled";
    EXPECT_EQ(page->textField()->text(), QStringLiteral("剑来"));
    EXPECT_EQ(page->textField()->cursorPosition(), 1);

    // Emptied with the clear button, the field shows the recommendations again.
    type(page, QString());
    // Finds the field's clear button as the tool button whose default action is the field's
    // clearAction.
    QToolButton* clear = nullptr;
    for (QToolButton* button : page->textField()->findChildren<QToolButton*>()) {
        if (button->defaultAction() == page->textField()->clearAction())
            clear = button;
    }
    ASSERT_TRUE(clear && clear->isVisible());
    QTest::mouseClick(clear, Qt::LeftButton);
    ASSERT_TRUE(page->textField()->text().isEmpty());
    ASSERT_TRUE(isFront(page, page->searchRecomCv()));
    ASSERT_TRUE(page->textField()->isEditing());
    // A 200 px upward drag on the recommendations; an offset above 0 shows they scrolled.
    SyntheticMouse(page->searchRecomCv()->viewport()).drag(QPointF(150, 500), QPointF(150, 300), 5);
    EXPECT_GT(page->searchRecomCv()->contentOffset().y(), 0);
    EXPECT_FALSE(page->textField()->isEditing()) << "the recommendations scrolled";
}

// The cancel button lowers the keyboard and leaves the page.
TEST_F(SearchPageTest, CancelLeavesThePage)
{
    BookSearchViewController* page = showPage();
    type(page, QStringLiteral("剑"));
    // Cancel pops the search page, leaving only the root screen on the stack.
    QTest::mouseClick(page->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(navigation->viewControllers().size(), 1);
}

} // namespace

} // namespace moxsdk
