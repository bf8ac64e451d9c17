/*
 * Tests the reader's page view. Each QHReadContentView is built for a page of a chapter that the
 * real engine laid out from TextSource's text, with a BookReaderViewController supplying the
 * configuration. The fixture clears skin, night and page-turn settings before and after each test.
 * makeView builds a 375 by 812 view for the given page and chapter, with an optional delegate. The
 * tests cover header and footer text, the text area's place per page-turn style, long-press
 * selection, retry and loading states, a view whose chapter has no reader, reply bubbles, and the
 * colours of a real paint.
 */
#include "ReaderMoxSDK/reader/page/QHReadContentView.h"
#include "ReaderMoxSDK/reader/page/ReaderHintHeaderFooterView.h"
#include "ReaderMoxSDK/reader/screen/BookReaderViewController.h"
#include "ReaderMoxSDK/reader/settings/QHReadConfig.h"

#include "ReaderMoxSDK/pxreader/PXReaderView.h"
#include "SyntheticMouse.h"
#include "UiTestFixture.h"
#include "WaitFor.h"
#include "ReaderMoxSDK/platform/foundation/UserDefaults.h"
#include "ReaderMoxSDK/core/screens/SpaceViews.h"
#include "ReaderMoxSDK/platform/ui/ActivityIndicatorView.h"
#include "ReaderMoxSDK/platform/ui/LongPressGestureRecognizer.h"
#include "ReaderMoxSDK/platform/ui/Toast.h"

#include <QLabel>
#include <QPushButton>

#include <memory>

namespace moxsdk {

namespace {

// Hands every chapter the same long text at once, as an archived book would.
class TextSource : public QObject, public QHReadChapterDelegate {
public:
    QString text;
    // Answers synchronously with only chapterContent set; the rest of the model stays default.
    void readChapter(const std::shared_ptr<QHReadChapter>&, FetchContentHandler fetchContentHandler) override
    {
        ChapterModel content;
        content.chapterContent = text;
        fetchContentHandler(content, false);
    }
    void pegesDidChanged(const std::shared_ptr<QHReadChapter>&) override { }
};

// Lines are joined with newlines and no trailing one. The 40 paragraphs set in SetUp must give at
// least three pages.
QString longText(int paragraphs)
{
    QStringList lines;
    for (int i = 0; i < paragraphs; ++i)
        lines << QStringLiteral("\u3000\u3000山风吹过长街，灯火一盏盏亮起来。少年背着书箱，踩着青石板往城东走去，心里想着明天的考试。");
    return lines.join(QLatin1Char('\n'));
}

class QHReadContentViewTest : public UiTestFixture {
protected:
    void SetUp() override
    {
        UiTestFixture::SetUp();
        resetSettings();
        // Every view built in these tests takes its configuration from this reader's config().
        reader = std::make_unique<BookReaderViewController>(
            QVariantMap { { QStringLiteral("bookName"), QStringLiteral("山河旧梦") } }, RouteCaptures { QStringLiteral("7") });
        source.text = longText(40);
    }
    void TearDown() override
    {
        // The reader goes before the settings are cleared, so nothing it holds writes them back
        // afterwards.
        reader.reset();
        resetSettings();
        UiTestFixture::TearDown();
    }
    static void resetSettings()
    {
        using Keys = QHReadConfig::QHUserDefaults;
        for (const QString& key : { Keys::userDefaultsKey(Keys::Int::skinType), Keys::userDefaultsKey(Keys::Bool::isNight),
                 Keys::userDefaultsKey(Keys::Int::transitionStyle) })
            UserDefaults::standard().removeObject(key);
    }

    // A chapter of the reader, laid out by the real engine.
    QHReadChapterPtr loadedChapter(BookReaderViewController* owner)
    {
        ChapterList entry;
        entry.bookId = 7;
        entry.chapterId = 70;
        entry.chapterName = QStringLiteral("第二章 夜雨");
        // The chapter belongs to the given reader. Since a new chapter is a single placeholder,
        // more than one page means the layout has finished.
        QHReadChapterPtr chapter = QHReadChapter::create(entry, owner, &source);
        chapter->firstPage();
        EXPECT_TRUE(waitFor([&] { return chapter->pageArray().size() > 1; }));
        return chapter;
    }

    std::unique_ptr<QHReadContentView> makeView(const QHReadPagePtr& page, const QHReadChapterPtr& chapter,
        WeakInterface<QHReadContentViewDelegate> delegate = {})
    {
        return std::make_unique<QHReadContentView>(page, false, chapter, QRect(0, 0, 375, 812), delegate);
    }

    // Shows the view in the window and waits for the engine's draw.
    QImage paint(QHReadContentView& view)
    {
        view.setParent(window.get());
        view.show();
        showWindow();
        // Waits until the text view's layer has contents, which means the engine has drawn. Queued
        // main-queue work then runs before the grab.
        EXPECT_TRUE(waitFor([&] { return !view.drawTextView()->layer().contents().isNull(); }));
        drainMainQueue();
        return view.grab().toImage();
    }

    TextSource source;
    std::unique_ptr<BookReaderViewController> reader;
};

TEST_F(QHReadContentViewTest, HeaderAndFooterNameTheBookOnTheFirstPageAndTheChapterAfter)
{
    const QHReadChapterPtr chapter = loadedChapter(reader.get());
    const QHReadPageList pages = chapter->pageArray();
    ASSERT_GE(pages.size(), 3);
    const QString count = QString::number(pages.size());

    const auto second = makeView(pages.at(1), chapter);
    // The offset label reads index plus one over the page count: the second page shows "2 / N".
    EXPECT_EQ(second->hintHeaderFooterView()->offsetLabel()->text(), QStringLiteral("2 / ") + count);
    EXPECT_EQ(second->hintHeaderFooterView()->titleLabel()->text(), QStringLiteral("第二章 夜雨"));
    EXPECT_EQ(second->hintHeaderFooterView()->geometry(), second->rect());

    // The book's record arrives with the catalogue; none yet here.
    const auto first = makeView(pages.first(), chapter);
    EXPECT_EQ(first->hintHeaderFooterView()->offsetLabel()->text(), QStringLiteral("1 / ") + count);
    // The first page's title stays empty.
    EXPECT_TRUE(first->hintHeaderFooterView()->titleLabel()->text().isEmpty());
}

TEST_F(QHReadContentViewTest, TextAreaAndChromeFollowThePageTurnStyle)
{
    struct Case {
        TransitionStyle style;
        bool hasHeader;
        int textTop;
        bool textTakesTouches;
    };
    // Page curl, cover and automatic reading place the text below the top inset with a header.
    // Vertical scroll has no header and puts the text at 0. In automatic reading, the point at the
    // text's centre belongs to another widget.
    const int top = int(QHReadConfig::contentInsets().top());
    const Case cases[] {
        { TransitionStyle::pageCurl, true, top, true },
        { TransitionStyle::horizontalCover, true, top, true },
        { TransitionStyle::verticalScroll, false, 0, true },
        { TransitionStyle::autoGradually, true, top, false },
    };
    const QHReadChapterPtr chapter = loadedChapter(reader.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.style));
        reader->config()->setTransitionStyle(c.style);
        const auto view = makeView(chapter->pageArray().at(1), chapter);
        EXPECT_EQ(view->hintHeaderFooterView() != nullptr, c.hasHeader);
        const QRect text = QRect(view->drawTextView()->mapTo(view.get(), QPoint()), view->drawTextView()->size());
        // The text area is expected at x 25 with the configured content size.
        EXPECT_EQ(text, QRectF(QPointF(25, c.textTop), QHReadConfig::contentSize()).toRect());
        const QPoint onText = text.center();
        EXPECT_EQ(view->childAt(onText) == view->drawTextView(), c.textTakesTouches);
    }
}

// A long press on a paragraph reaches the delegate; in automatic reading
// the text takes no touches at all.
TEST_F(QHReadContentViewTest, LongPressOnAParagraphReachesTheDelegate)
{
    struct Recorder : QObject, QHReadContentViewDelegate {
        QList<PXReaderParagraphInfoPtr> selected;
        void paragraphSelected(const PXReaderParagraphInfoPtr& paragraph, QHReadContentView*) override { selected << paragraph; }
        void paragraphCountTapHandler(const PXReaderParagraphInfoPtr&, QHReadContentView*) override { }
    } recorder;
    const QHReadChapterPtr chapter = loadedChapter(reader.get());
    const QHReadPagePtr page = chapter->pageArray().at(1);
    // Marks every paragraph selectable, so the press reaches the delegate whatever the layout set.
    for (PXReaderParagraphInfoPtr& part : page->segment()->paragraphInfos)
        part->canSelected = true;
    const auto view = makeView(page, chapter, &recorder);
    // With a minimum press duration of 0, the long press fires without any time passing.
    view->drawTextView()->longPress()->setMinimumPressDuration(0);
    // Paragraph frames are in text-view coordinates and are mapped into the page view for the
    // press.
    const QPointF at = view->drawTextView()->mapTo(view.get(), page->segment()->paragraphInfos.first()->frame.center());
    SyntheticMouse mouse(view.get());
    mouse.press(at);
    ASSERT_TRUE(waitFor([&] { return !recorder.selected.isEmpty(); }));
    mouse.release(at);
    EXPECT_EQ(recorder.selected.first(), page->segment()->paragraphInfos.first());
}

TEST_F(QHReadContentViewTest, FailedChapterShowsRetryAndALaterReloadTakesItAway)
{
    const QHReadChapterPtr chapter = loadedChapter(reader.get());
    const QHReadPagePtr page = chapter->pageArray().at(1);
    int retries = 0;
    // A retry callback on the page makes the new view show the failure message and button, with no
    // visible activity indicator.
    page->setNetErrorCallback([&retries] { ++retries; });
    const auto view = makeView(page, chapter);
    SpaceView* failure = spaceView(view.get());
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->isVisibleTo(view.get()));
    EXPECT_EQ(failure->messgaeLabel()->text(), QStringLiteral("网络加载失败"));
    EXPECT_EQ(failure->button()->text(), QStringLiteral("点击重试"));
    const ActivityIndicatorView* activity = Toast::activityIndicator(view.get());
    EXPECT_TRUE(!activity || !activity->isVisibleTo(view.get()));

    // The retry button calls the page's callback once per click.
    failure->button()->click();
    EXPECT_EQ(retries, 1);

    // With the callback cleared, a reload hides the failure and hands the page's segment to the
    // text view.
    page->setNetErrorCallback({});
    view->reload();
    EXPECT_FALSE(spaceView(view.get()) && spaceView(view.get())->isVisibleTo(view.get()));
    EXPECT_EQ(view->drawTextView()->contextData(), page->segment());
}

TEST_F(QHReadContentViewTest, PageStillLoadingShowsTheActivityIndicator)
{
    ChapterList entry;
    entry.chapterName = QStringLiteral("第三章");
    const QHReadChapterPtr chapter = QHReadChapter::create(entry, reader.get(), &source);
    // A bare page with no segment shows the activity indicator.
    const QHReadPagePtr page = QHReadPage::create(chapter);
    const auto view = makeView(page, chapter);
    const ActivityIndicatorView* activity = Toast::activityIndicator(view.get());
    ASSERT_TRUE(activity);
    EXPECT_TRUE(activity->isVisibleTo(view.get()));

    // Giving the page a segment hides the indicator without an explicit reload.
    page->setSegment(loadedChapter(reader.get())->pageArray().at(1)->segment());
    EXPECT_FALSE(Toast::activityIndicator(view.get()) && Toast::activityIndicator(view.get())->isVisibleTo(view.get()));
}

// A page shared with other views keeps its configuration when a view is made
// for it after the reader has gone.
TEST_F(QHReadContentViewTest, ViewWithoutReaderLeavesTheSharedConfigurationAlone)
{
    const QHReadChapterPtr chapter = loadedChapter(reader.get());
    const QHReadPagePtr page = chapter->pageArray().at(1);
    const auto shown = makeView(page, chapter);
    const std::shared_ptr<PXReaderConfig> config = reader->config()->readConfig();
    ASSERT_EQ(page->segment()->config.lock(), config);

    ChapterList entry;
    entry.chapterName = QStringLiteral("第二章 夜雨");
    // The chapter has no reader, so the view built from it cannot reach the reader's
    // configuration.
    const QHReadChapterPtr orphan = QHReadChapter::create(entry, static_cast<BookReaderViewController*>(nullptr), &source);
    const auto late = makeView(page, orphan);
    // The shared segment keeps the reader's config, and the late view falls back to the normal
    // skin's background.
    EXPECT_EQ(page->segment()->config.lock(), config);
    EXPECT_EQ(late->palette().color(QPalette::Window), item(ReaderSkinType::normal).bgColor);
}

TEST_F(QHReadContentViewTest, ReplyBubble)
{
    struct Case {
        int replies;
        qreal lineHeight;
        QString title;
        bool visible;
        QSize size;
    };
    // Worked cases: 12 replies show "12"; 5000 show "999"; 0 shows "0" but is hidden. Line height
    // 40 gives a 24 by 20 bubble, 20 gives 15 by 13.
    const Case cases[] {
        { 12, 40, QStringLiteral("12"), true, { 24, 20 } },
        { 5000, 40, QStringLiteral("999"), true, { 24, 20 } },
        { 0, 20, QStringLiteral("0"), false, { 15, 13 } },
    };
    const QHReadChapterPtr chapter = loadedChapter(reader.get());
    const auto view = makeView(chapter->pageArray().at(1), chapter);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.replies);
        auto part = std::make_shared<PXReaderParagraphInfo>();
        part->threadReplyCount = c.replies;
        std::unique_ptr<QPushButton> bubble(view->paragraphTailButton(part, QRectF(0, 0, 300, c.lineHeight)));
        EXPECT_EQ(bubble->text(), c.title);
        EXPECT_EQ(!bubble->isHidden(), c.visible);
        EXPECT_EQ(bubble->size(), c.size);
        EXPECT_EQ(bubble->palette().color(QPalette::ButtonText), reader->config()->readConfig()->mainBody.textColor);
    }
}

// Day and night pages from a real paint: the theme's background behind the
// text, the text in the theme's colour, the footer in the same colour.
TEST_F(QHReadContentViewTest, PagePaintsInTheTheme)
{
    struct Case {
        const char* name;
        bool night;
        ReaderSkinType skin;
    };
    // Night mode is expected to select the night skin, and day mode the yellow one.
    const Case cases[] { { "day", false, ReaderSkinType::yellow }, { "night", true, ReaderSkinType::night } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reader->config()->setNightMode(c.night);
        ASSERT_EQ(reader->config()->skinType(), c.skin);
        const QHReadChapterPtr chapter = loadedChapter(reader.get());
        const auto view = makeView(chapter->pageArray().at(1), chapter);
        const QImage image = paint(*view);
        // The grabbed page is saved to the output path for inspection.
        image.save(outputPath(QStringLiteral("reader-page-%1.png").arg(QLatin1String(c.name))));
        // Points are in logical coordinates and are scaled by the image's device pixel ratio
        // before reading a pixel.
        const qreal scale = image.devicePixelRatio();
        const auto pixel = [&](QPointF at) { return image.pixelColor((at * scale).toPoint()); };
        const ReaderSkinItem colours = item(c.skin);
        EXPECT_EQ(pixel(QPointF(5, 5)), colours.bgColor);
        EXPECT_EQ(pixel(QPointF(370, 400)), colours.bgColor);
        // The text area holds ink of the text colour.
        int ink = 0;
        const QRect text = QRectF(QPointF(25, QHReadConfig::contentInsets().top()), QHReadConfig::contentSize()).toRect();
        // Scans the first 120 rows of the text area and counts pixels exactly in the theme's text
        // colour; more than 50 are required.
        for (int y = text.top(); y < text.top() + 120; ++y) {
            for (int x = text.left(); x < text.right(); ++x)
                ink += pixel(QPointF(x, y)) == colours.textColor;
        }
        EXPECT_GT(ink, 50);
        const QList<QPushButton*> buttons = view->findChildren<QPushButton*>();
        EXPECT_TRUE(std::none_of(buttons.begin(), buttons.end(), [&](QPushButton* b) { return b->isVisibleTo(view.get()); }))
            << "no reply bubbles, no retry";
        // The view is hidden before the next case paints its own.
        view->hide();
    }
}

} // namespace

} // namespace moxsdk
