/*
 * Tests a reading chapter against a scripted source of text. A new chapter is one placeholder
 * page; asking it for a page makes it ask its delegate for content, lay the text out
 * asynchronously, and put the real pages in place while keeping the page object already handed
 * out. The fixture's source counts its asks and page-list notices, and can hold answers until the
 * test releases them, so a test can look at a load still in flight. The loaded helper waits for
 * the layout to finish before any assertion runs. Other tests cover the percent-to-page mapping,
 * heading removal, retry after a failed load, and when pages are freed after a layout on the
 * parser queue.
 */
#include "ReaderMoxSDK/reader/chapter/QHReadChapter.h"
#include "ReaderMoxSDK/reader/chapter/QHReadPage.h"

#include "ReaderMoxSDK/pxreader/PXReaderParser.h"

#include "ReaderMoxSDK/platform/foundation/DispatchQueue.h"

#include "WaitFor.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <latch>

namespace moxsdk {

namespace {

// Hands out one scripted answer, at once or when the test says.
class ScriptedChapterSource : public QObject, public QHReadChapterDelegate {
public:
    // Each call counts as one ask. With holdAnswers set, the handler is queued so the chapter
    // stays mid-load until releaseHeld. Otherwise the answer comes back synchronously, inside the
    // chapter's own call.
    void readChapter(const QHReadChapterPtr&, FetchContentHandler handler) override
    {
        ++asks;
        if (holdAnswers)
            held.append(handler);
        else
            handler(answer, isNetError);
    }
    // The layout test expects exactly one such notice for one finished load.
    void pegesDidChanged(const QHReadChapterPtr&) override { ++pageListChanges; }

    void releaseHeld()
    {
        // std::exchange empties the queue before any handler runs. A handler that leads to another
        // readChapter while holdAnswers is still set then queues into a fresh list, not the one
        // being iterated.
        const auto handlers = std::exchange(held, {});
        for (const FetchContentHandler& handler : handlers)
            handler(answer, isNetError);
    }

    // An empty answer means no chapter arrived. isNetError then tells a transport failure (true)
    // from a service refusal (false).
    std::optional<ChapterModel> answer;
    bool isNetError = false;
    bool holdAnswers = false;
    QList<FetchContentHandler> held;
    int asks = 0;
    int pageListChanges = 0;
};

// Stands for a page view: counts the reloads its page asks for.
class CountingPageView : public QWidget {
public:
    // Counting reload calls lets a test check how often a page refreshes the views attached to it.
    void reload() { ++reloads; }
    int reloads = 0;
};

// bookId 7 matches content(), so a scripted answer belongs to the chapter that makeChapter
// creates.
ChapterList entry(qint64 chapterId, const QString& name)
{
    ChapterList chapter;
    chapter.bookId = 7;
    chapter.chapterId = chapterId;
    chapter.chapterName = name;
    return chapter;
}

ChapterModel content(const QString& name, const QString& text)
{
    ChapterModel model;
    model.bookId = 7;
    model.chapterId = 700001;
    model.chapterName = name;
    model.chapterContent = text;
    return model;
}

// Each paragraph starts with two ideographic spaces and ends in a newline. At 120 paragraphs the
// tests expect more than three pages.
QString longText(int paragraphs)
{
    QString text;
    for (int i = 0; i < paragraphs; ++i)
        text += QStringLiteral("\u3000\u3000第%1段，山风吹过长街，灯火一盏一盏亮起来，少年背着书箱走进了城门。\n").arg(i);
    return text;
}

class QHReadChapterTest : public ::testing::Test {
protected:
    // Every chapter made here asks the one fixture source, so asks and pageListChanges add up
    // across chapters within a test.
    QHReadChapterPtr makeChapter() { return QHReadChapter::create(entry(700001, QStringLiteral("第一章 初入江湖")), nullptr, &source); }

    // Asks for a page and waits for the chapter to lay its text out.
    static QHReadPagePtr loaded(const QHReadChapterPtr& chapter, const std::function<QHReadPagePtr()>& ask)
    {
        const QHReadPagePtr page = ask();
        // Both conditions are needed. operating clears when the load ends either way, but only a
        // successful layout gives the page a segment, so a failed load makes this wait time out.
        EXPECT_TRUE(waitFor([&] { return !chapter->operating() && page->segment(); }));
        return page;
    }

    ScriptedChapterSource source;
};

TEST_F(QHReadChapterTest, ANewChapterIsOnePlaceholderThatShowsTheTitle)
{
    const QHReadChapterPtr chapter = makeChapter();
    ASSERT_EQ(chapter->pageArray().size(), 1);
    const QHReadPagePtr placeholder = chapter->pageArray().first();
    EXPECT_EQ(placeholder->index(), 0);
    EXPECT_EQ(placeholder->progress(), 0);
    // Before any view is attached, the placeholder has no segment yet.
    EXPECT_EQ(placeholder->segment(), nullptr);
    EXPECT_EQ(source.asks, 0) << "looking at the pages loads nothing";
    CountingPageView view;
    placeholder->addSegmentContentView(&view);
    // The title segment arrives asynchronously after the view is attached, hence the wait.
    ASSERT_TRUE(waitFor([&] { return placeholder->segment() != nullptr; }));
    EXPECT_TRUE(placeholder->segment()->contentText().contains(QStringLiteral("第一章 初入江湖")));
    EXPECT_EQ(view.reloads, 1) << "the title's arrival reloads the page view";
}

TEST_F(QHReadChapterTest, TheShownPageBecomesThePageAskedForInPlace)
{
    source.answer = content(QStringLiteral("第一章 初入江湖"), longText(120));
    const QHReadChapterPtr chapter = makeChapter();
    const QHReadPagePtr placeholder = chapter->pageArray().first();
    CountingPageView view;
    placeholder->addSegmentContentView(&view);

    // lastPage hands back the placeholder at once, still operating. The finished load then moves
    // that same object to the end of the real page list.
    const QHReadPagePtr page = chapter->lastPage();
    EXPECT_EQ(page, placeholder) << "the page on screen comes back at once";
    EXPECT_TRUE(page->operating());
    ASSERT_TRUE(waitFor([&] { return !chapter->operating(); }));

    const int count = int(chapter->pageArray().size());
    // More than three pages keeps the first, last and middle positions distinct, so the in-place
    // move is actually tested.
    ASSERT_GT(count, 3);
    EXPECT_EQ(chapter->pageArray().last(), placeholder) << "the shown object stands in for the last page";
    // The placeholder now stands last: with 5 pages it would have index 4.
    EXPECT_EQ(placeholder->index(), count - 1);
    EXPECT_FALSE(placeholder->operating());
    EXPECT_FALSE(placeholder->netErrorCallback());
    EXPECT_TRUE(chapter->chaterContentModel().has_value());
    EXPECT_GE(view.reloads, 1);
    EXPECT_EQ(source.pageListChanges, 1);
    // Every paragraph on every laid-out page is expected to be selectable.
    for (const QHReadPagePtr& each : chapter->pageArray()) {
        for (const PXReaderParagraphInfoPtr& info : each->segment()->paragraphInfos)
            EXPECT_TRUE(info->canSelected);
    }

    EXPECT_EQ(chapter->firstPage(), chapter->pageArray().first());
    EXPECT_EQ(source.asks, 1) << "a laid-out chapter is not loaded again";
}

TEST_F(QHReadChapterTest, PercentAndPageAgreeBothWays)
{
    struct Case {
        int index;
        int count;
        int progress;
    };
    // Progress rounds up: 1 of 3 is 33.3, giving 34, and 2 of 3 is 66.7, giving 67. Likewise 149
    // of 150 gives 100 and 148 gives 99. An empty chapter gives 0.
    const Case cases[] = {
        { 0, 4, 0 }, { 1, 4, 25 }, { 2, 4, 50 }, { 3, 4, 75 },
        { 1, 3, 34 }, { 2, 3, 67 }, { 3, 7, 43 },
        { 149, 150, 100 }, { 148, 150, 99 }, { 0, 0, 0 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QHReadPage::progressOf(c.index, c.count), c.progress) << c.index << " of " << c.count;
        // The reverse mapping is only checked for non-empty chapters, since zero pages have no
        // index to land on.
        if (c.count > 0) {
            EXPECT_EQ(QHReadPage::progressOf(QHReadPage::indexForProgress(c.progress, c.count), c.count), c.progress)
                << "percent " << c.progress << " of " << c.count << " leads back to a page with that percent";
        }
    }
    // Every index of these counts must survive the round trip, so no two pages of such a chapter
    // share a percent.
    for (int count : { 1, 3, 7, 10, 12, 99, 100 }) {
        for (int index = 0; index < count; ++index)
            EXPECT_EQ(QHReadPage::indexForProgress(QHReadPage::progressOf(index, count), count), index) << index << " of " << count;
    }
    EXPECT_EQ(QHReadPage::indexForProgress(100, 150), 149) << "a saved 100 % is the last page";
    EXPECT_EQ(QHReadPage::indexForProgress(100, 10), 9);
    // Out-of-range percents clamp: below 0 goes to the first page, above 100 to the last.
    EXPECT_EQ(QHReadPage::indexForProgress(-5, 10), 0);
    EXPECT_EQ(QHReadPage::indexForProgress(250, 10), 9);
    // 35 % of 10 pages lands on index 3, whose own percent is 30.
    EXPECT_EQ(QHReadPage::indexForProgress(35, 10), 3);
}

TEST_F(QHReadChapterTest, APercentLandsOnTheSamePageLoadingOrLaidOut)
{
    source.answer = content(QStringLiteral("第一章 初入江湖"), longText(160));
    const QHReadChapterPtr fresh = makeChapter();
    // progress(60) on a chapter not yet laid out returns a page whose final index is only known
    // after layout; loaded waits for that.
    const QHReadPagePtr resumed = loaded(fresh, [&] { return fresh->progress(60); });
    const int index = resumed->index();
    const int percent = resumed->progress();

    // A redraw asks the laid-out chapter for the page's own percent.
    EXPECT_EQ(fresh->progress(percent), resumed);
    // A re-pagination asks a new chapter for it.
    const QHReadChapterPtr again = makeChapter();
    // A second chapter over the same text must put the same percent on the same index. So the
    // mapping cannot depend on whether the layout was already done when the percent was asked for.
    const QHReadPagePtr repaginated = loaded(again, [&] { return again->progress(percent); });
    EXPECT_EQ(repaginated->index(), index);
}

TEST_F(QHReadChapterTest, ASecondAskWhileLoadingJoinsTheRunningLoad)
{
    source.answer = content(QStringLiteral("第一章 初入江湖"), longText(120));
    source.holdAnswers = true;
    const QHReadChapterPtr chapter = makeChapter();
    // All three asks fall inside one held load. The later two join that load instead of calling
    // the source again.
    const QHReadPagePtr first = chapter->firstPage();
    const QHReadPagePtr again = chapter->progress(50);
    const QHReadPagePtr last = chapter->lastPage();
    EXPECT_EQ(source.asks, 1) << "one load for three asks";
    EXPECT_TRUE(chapter->operating());

    source.releaseHeld();
    ASSERT_TRUE(waitFor([&] { return !chapter->operating(); }));
    EXPECT_EQ(source.asks, 1);
    const QHReadPageList pages = chapter->pageArray();
    ASSERT_GT(pages.size(), 3);
    // The object handed out first appears exactly once in the final list.
    EXPECT_EQ(std::count(pages.begin(), pages.end(), first), 1) << "the shown object keeps one place";
    EXPECT_EQ(first->index(), int(pages.size()) - 1) << "the last ask decides where it stands";
    EXPECT_NE(first->segment(), nullptr);
}

TEST_F(QHReadChapterTest, AChapterWithoutTextOffersARetryOnItsPage)
{
    struct Case {
        const char* name;
        std::optional<ChapterModel> answer;
        bool isNetError;
    };
    // Both missing answers and answers whose text is blank or holds only the heading end in the
    // retry state, with no content model kept.
    const Case cases[] = {
        { "transport failure", std::nullopt, true },
        { "service refusal", std::nullopt, false },
        { "answer without text", content(QStringLiteral("第一章 初入江湖"), QStringLiteral("  \n")), false },
        { "answer holding only the heading", content(QStringLiteral("第一章 初入江湖"), QStringLiteral("第一章 初入江湖\n\n")), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh source per case keeps the count at one failed load plus one retry, which the
        // later check of 2 relies on.
        ScriptedChapterSource failing;
        failing.answer = c.answer;
        failing.isNetError = c.isNetError;
        const QHReadChapterPtr chapter = QHReadChapter::create(entry(700001, QStringLiteral("第一章 初入江湖")), nullptr, &failing);
        const QHReadPagePtr page = chapter->firstPage();
        ASSERT_TRUE(waitFor([&] { return !chapter->operating(); }));
        EXPECT_TRUE(page->netErrorCallback()) << "the page offers the retry";
        EXPECT_FALSE(chapter->chaterContentModel().has_value());

        failing.answer = content(QStringLiteral("第一章 初入江湖"), longText(120));
        // Calling the page's retry callback asks the source again. The page list growing past one
        // entry shows the second answer was laid out.
        page->netErrorCallback()();
        ASSERT_TRUE(waitFor([&] { return chapter->pageArray().size() > 1; }));
        EXPECT_EQ(failing.asks, 2);
        EXPECT_EQ(chapter->pageArray().first(), page) << "the retried page is the one on screen";
        EXPECT_FALSE(page->netErrorCallback());
        EXPECT_TRUE(chapter->chaterContentModel().has_value());
    }
}

TEST_F(QHReadChapterTest, TheHeadingIsRemovedAsSentAndAsRepaired)
{
    struct Case {
        const char* name;
        QString text;
        QString expected;
    };
    // The name has two spaces between its parts, while the repaired text has one space and an
    // ideographic indent. Matching must therefore tolerate both differences.
    const QString name = QStringLiteral("第三章  风起");
    // As sent, every heading line and the blank line after it go, leaving the body lines joined by
    // single newlines. A paragraph that only begins with the heading stays whole.
    const Case cases[] = {
        { "as sent, every occurrence", name + "\n\n正文一\n" + name + "\n\n正文二", QStringLiteral("正文一\n正文二") },
        { "as repaired", QStringLiteral("\u3000\u3000第三章 风起\n\u3000\u3000正文一\n\u3000\u3000正文二"),
            QStringLiteral("\u3000\u3000正文一\n\u3000\u3000正文二") },
        { "a paragraph that only mentions it stays", QStringLiteral("\u3000\u3000第三章 风起之后\n\u3000\u3000正文"),
            QStringLiteral("\u3000\u3000第三章 风起之后\n\u3000\u3000正文") },
        { "no heading", QStringLiteral("\u3000\u3000正文"), QStringLiteral("\u3000\u3000正文") },
    };
    for (const Case& c : cases)
        EXPECT_EQ(QHReadChapter::stripHeading(c.text, name), c.expected) << c.name;
}

TEST_F(QHReadChapterTest, TheHeadingIsTheCataloguesNameOfTheChapter)
{
    struct Case {
        const char* name;
        QString catalogueName;
        QString answerName;
        QString kept; // the heading left in the text
    };
    // The text carries both names as headings.
    const QString body = longText(3);
    const Case cases[] = {
        { "the answer names it otherwise: the catalogue's name goes", QStringLiteral("第一章 初入江湖"), QStringLiteral("第1章 初入江湖"),
            QStringLiteral("第1章 初入江湖\n\n") },
        { "a nameless catalogue entry: the answer's name", QString(), QStringLiteral("第1章 初入江湖"),
            QStringLiteral("第一章 初入江湖\n\n") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The text opens with both spellings of the heading, so the one that survives shows which
        // name was used for stripping.
        source.answer = content(c.answerName, QStringLiteral("第一章 初入江湖\n\n第1章 初入江湖\n\n") + body);
        const QHReadChapterPtr chapter = QHReadChapter::create(entry(700001, c.catalogueName), nullptr, &source);
        loaded(chapter, [&] { return chapter->firstPage(); });
        ASSERT_TRUE(chapter->chaterContentModel());
        // Only the chosen heading and its blank line are removed; the other heading stays verbatim
        // in front of the body.
        EXPECT_EQ(chapter->chaterContentModel()->chapterContent, c.kept + body);
    }
}

TEST_F(QHReadChapterTest, AOnePageChapterLoadsAgainOnEveryAsk)
{
    // The text fits on one page. Unlike the multi-page case, where asks stay at 1, the next ask
    // goes to the source again.
    source.answer = content(QStringLiteral("第一章 初入江湖"), QStringLiteral("\u3000\u3000短短一句。"));
    const QHReadChapterPtr chapter = makeChapter();
    loaded(chapter, [&] { return chapter->firstPage(); });
    ASSERT_EQ(chapter->pageArray().size(), 1);
    loaded(chapter, [&] { return chapter->firstPage(); });
    EXPECT_EQ(source.asks, 2);
}

TEST_F(QHReadChapterTest, AChapterReleasedWhileLoadingStopsQuietly)
{
    source.answer = content(QStringLiteral("第一章 初入江湖"), longText(120));
    source.holdAnswers = true;
    QHReadChapterPtr chapter = makeChapter();
    const QHReadPagePtr page = chapter->firstPage();
    // The chapter is released while its answer is still held; the answer is delivered only
    // afterwards.
    chapter.reset();
    source.releaseHeld();
    // Runs whatever the late answer queued on the main queue before the page is checked: it must
    // be left detached, at index 0, with no next page.
    drainMainQueue();
    EXPECT_EQ(page->chapter(), nullptr);
    EXPECT_EQ(page->index(), 0);
    EXPECT_EQ(page->nextPage().page, nullptr);
}

// A re-paginated chapter goes while the layout of its successor runs: its
// pages must not be freed beside that layout, nor kept past it.
TEST_F(QHReadChapterTest, AChapterThatGoesLetsItsPagesGoAfterTheLayoutUnderWay)
{
    source.answer = content(QStringLiteral("第一章 初入江湖"), longText(120));
    QHReadChapterPtr chapter = makeChapter();
    loaded(chapter, [&] { return chapter->firstPage(); });
    // Weak pointers observe each page's segment without keeping it alive.
    std::vector<std::weak_ptr<PXReaderSegment>> pages;
    for (const QHReadPagePtr& page : chapter->pageArray())
        pages.push_back(page->segment());
    ASSERT_GT(pages.size(), 2u);

    std::latch layoutUnderWay(1);
    // Blocks the parser queue, so anything the chapter's release queues there has to wait behind
    // this task.
    PXReaderParser::parserQueue().async([&] { layoutUnderWay.wait(); });
    chapter.reset();
    const auto alive = [&] { return std::count_if(pages.begin(), pages.end(), [](const auto& page) { return !page.expired(); }); };
    EXPECT_EQ(alive(), qsizetype(pages.size())) << "freed while the layout runs";
    layoutUnderWay.count_down();
    // An empty sync task returns only after everything queued before it has run, including what
    // the release queued. After that, no segment may remain.
    PXReaderParser::parserQueue().sync([] {});
    EXPECT_EQ(alive(), 0) << "kept after it";
}

} // namespace

} // namespace moxsdk
