// The detail page's texts, frames and cells, one by one.
#include "FakeCellAds.h"
#include "UiTestFixture.h"
#include "WaitFor.h"

#include "ReaderMoxSDK/books/detail/BookCopyRightCell.h"
#include "ReaderMoxSDK/books/detail/BookDetailAdCell.h"
#include "ReaderMoxSDK/books/detail/BookDetailBackdrop.h"
#include "ReaderMoxSDK/books/detail/BookDetailHeaderView.h"
#include "ReaderMoxSDK/books/detail/BookDetailIntroCell.h"
#include "ReaderMoxSDK/books/detail/BookDetailModuleItem.h"
#include "ReaderMoxSDK/books/detail/BookFirstChapterCell.h"

#include "ReaderMoxSDK/core/host/AdDelegates.h"
#include "ReaderMoxSDK/core/host/KitHost.h"
#include "ReaderMoxSDK/core/route/QHRoute.h"
#include "ReaderMoxSDK/core/screens/BaseViewController.h"
#include "ReaderMoxSDK/core/utils/ScreenConstants.h"

#include "ReaderMoxSDK/platform/ui/views/AttributedLabel.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"

#include <QJsonDocument>
#include <QLabel>

namespace moxsdk {

namespace {

// Builds a book in which only the read count and the tag keywords are set, so the header's count
// and tag code see default values everywhere else.
BookListModel bookWith(const QString& pageViewNum, const QString& keyWord = {})
{
    BookListModel book;
    book.pageViewNum = pageViewNum;
    book.keyWord = keyWord;
    return book;
}

// Each known module key gives its kind. An unknown key or an empty string gives no kind at all,
// rather than a default one.
TEST(BookDetailParts, ModuleKeysNameTheirKinds)
{
    const QList<std::pair<const char*, std::optional<BookDetailModuleItem>>> cases = {
        { "book_top", BookDetailModuleItem::bookTop },
        { "book_intro", BookDetailModuleItem::bookIntro },
        { "first_chapter", BookDetailModuleItem::firstChapter },
        { "copy_right", BookDetailModuleItem::copyRight },
        { "sdk_advert_normal", BookDetailModuleItem::sdkAdvertNormal },
        { "sdk_advert_bold", BookDetailModuleItem::sdkAdvertBold },
        { "book_rank", std::nullopt },
        { "", std::nullopt },
    };
    for (const auto& [key, kind] : cases)
        EXPECT_EQ(bookDetailModuleItem(QLatin1String(key)), kind) << key;
}

// Traced through the cases: counts up to 10000 inclusive stay as plain digits. 50000 becomes 5
// with the ten-thousand unit, 123456 becomes 12.3 with one decimal, and 123456789 becomes 1.2 in
// the hundred-million unit. Text that is not a number, an empty count and an absent book all read
// as "0".
TEST(BookDetailParts, ReadCountsScaleByTenThousand)
{
    const QList<std::pair<std::optional<BookListModel>, const char*>> cases = {
        { bookWith("9999"), "9999" },
        { bookWith("10000"), "10000" },
        { bookWith("50000"), "5万" },
        { bookWith("123456"), "12.3万" },
        { bookWith("123456789"), "1.2亿" },
        { bookWith("abc"), "0" },
        { bookWith(""), "0" },
        { std::nullopt, "0" },
    };
    for (const auto& [book, text] : cases)
        EXPECT_EQ(BookDetailHeaderView::readCountText(book), QString::fromUtf8(text)) << text;
}

// The status code drives both texts: "01" adds the ongoing word to the category line and a
// time-ago to the intro line, while "03" puts the finished word in both.
TEST(BookDetailParts, StatusWordsFollowTheBookStatus)
{
    BookListModel book;
    book.channelName = QStringLiteral("男生");
    book.categoryName = QStringLiteral("东方玄幻");
    book.chapterNum = 120;
    const QDateTime now(QDate(2026, 5, 4), QTime(12, 0));
    // Sets the update time 7259 seconds before now, less 999 ms, so 7258.001 seconds in all. The
    // intro shows whole hours, so the extra 58 seconds and the milliseconds drop out and it reads
    // two hours.
    book.lastUpdateChapterTime = now.addSecs(-2 * 3600 - 59).toMSecsSinceEpoch() + 999;
    book.bookStatus = QStringLiteral("01");
    EXPECT_EQ(BookDetailHeaderView::categoryText(book), QStringLiteral("男生 · 东方玄幻 · 连载中"));
    EXPECT_EQ(BookDetailIntroCell::statusText(book, now), QStringLiteral("共120章      2小时前"));
    book.bookStatus = QStringLiteral("03");
    EXPECT_EQ(BookDetailHeaderView::categoryText(book), QStringLiteral("男生 · 东方玄幻 · 已完结"));
    EXPECT_EQ(BookDetailIntroCell::statusText(book, now), QStringLiteral("共120章      已完结"));
    // With no book, channel and category are empty but their separators stay, and the status falls
    // to the finished word.
    EXPECT_EQ(BookDetailHeaderView::categoryText(std::nullopt), QStringLiteral(" ·  · 已完结"));
}

// Only a JSON number that is whole and fits in qint64 yields an id. A string, 1.5, and both 1e19
// and 9.3e18 (past the qint64 maximum) give none. The exact maximum, 0 and negatives pass, and
// 1.001e8 counts because it is the whole number 100100000.
TEST(BookDetailParts, NextChapterIdOnlyFromAnInteger)
{
    const QList<std::pair<const char*, std::optional<qint64>>> cases = {
        { R"({"nextChapterId": 100100002})", 100100002 },
        { R"({"nextChapterId": "100100002"})", std::nullopt },
        { R"({"nextChapterId": 1.5})", std::nullopt },
        { R"({"nextChapterId": 1e19})", std::nullopt },
        { R"({"nextChapterId": 9.3e18})", std::nullopt },
        { R"({"nextChapterId": 9223372036854775807})", 9223372036854775807 },
        { R"({"nextChapterId": 0})", 0 },
        { R"({"nextChapterId": -100100002})", -100100002 },
        { R"({"nextChapterId": -1e19})", std::nullopt },
        { R"({"nextChapterId": 1.001e8})", 100100000 },
        { R"({})", std::nullopt },
    };
    for (const auto& [json, id] : cases)
        EXPECT_EQ(BookFirstChapterCell::nextChapterId(QJsonDocument::fromJson(json).object()), id) << json;
}

// A positive offset moves the image up by that much at the same size. A pull of 60 grows the
// height from 450 to 510 and the width by the same ratio, 375 × 510 / 450 = 425. The image keeps
// its horizontal centre and its top stays at 0.
TEST(BookDetailParts, TheBackgroundMovesUpAndStretchesFromItsTopEdge)
{
    const QRectF origial(0, 0, 375, 450);
    EXPECT_EQ(BookDetailBackdrop::imageFrame(origial, 0), origial);
    EXPECT_EQ(BookDetailBackdrop::imageFrame(origial, 80), QRectF(0, -80, 375, 450));
    const QRectF pulled = BookDetailBackdrop::imageFrame(origial, -60);
    EXPECT_DOUBLE_EQ(pulled.height(), 510);
    EXPECT_DOUBLE_EQ(pulled.width(), 425);
    EXPECT_DOUBLE_EQ(pulled.center().x(), origial.center().x());
    EXPECT_DOUBLE_EQ(pulled.top(), 0);
}

// The five notice fields are joined with newlines in a fixed order. With no notice the result is
// four newlines, which still makes five (empty) lines.
TEST(BookDetailParts, RightsNoticeHasItsFiveLinesInOrder)
{
    CopyRight notice;
    notice.description = QStringLiteral("d");
    notice.authorPenName = QStringLiteral("a");
    notice.copy_right = QStringLiteral("c");
    notice.publisher = QStringLiteral("p");
    notice.law = QStringLiteral("l");
    EXPECT_EQ(BookCopyRightCell::copyRightText(notice), QStringLiteral("d\na\nc\np\nl"));
    EXPECT_EQ(BookCopyRightCell::copyRightText(std::nullopt), QStringLiteral("\n\n\n\n"));
}

// Clears the shared ad delegate after each test, because the ad test points it at a FakeCellAds on
// its own stack that is gone once the test ends.
class BookDetailCellTest : public UiTestFixture {
protected:
    void TearDown() override
    {
        KitHost::shared().bookCellAdDelegate = nullptr;
        UiTestFixture::TearDown();
    }
};

// Keywords ",,a,,b" split into only two tags, since empty pieces are dropped. Each tag sits 10
// after the one before, 5 from the top, and the tag container ends at the last tag's right edge.
TEST_F(BookDetailCellTest, TagsSkipEmptyPiecesAndNoTagsShortenTheHeader)
{
    BookDetailHeaderView header;
    header.resize(375, BookDetailHeaderView::kHeight);
    int changes = 0;
    // Counts height changes so the test can tell a real resize from a layout that keeps the
    // height.
    QObject::connect(&header, &BookDetailHeaderView::heightChanged, &header, [&] { ++changes; });
    header.updateHeader(bookWith("1", QStringLiteral(",,a,,b")));
    const QList<QLabel*> tags = header.containerTagView()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(tags.size(), 2);
    EXPECT_EQ(tags[0]->text(), QStringLiteral("a"));
    EXPECT_EQ(tags[1]->text(), QStringLiteral("b"));
    EXPECT_EQ(tags[1]->x(), tags[0]->width() + 10);
    EXPECT_EQ(tags[0]->y(), 5);
    EXPECT_EQ(header.containerTagView()->width(), tags[1]->geometry().right() + 1);
    // With tags the header is 250 high, and setting it emits no change because it already had that
    // height.
    EXPECT_EQ(header.height(), 250);
    EXPECT_EQ(changes, 0);

    // Without keywords the header drops 36, to 214, and reports that once.
    header.updateHeader(bookWith("1"));
    EXPECT_EQ(header.height(), 214);
    EXPECT_EQ(changes, 1);
}

TEST_F(BookDetailCellTest, ALongIntroductionEndsInReadMoreAndATapAsksToExpand)
{
    BookDetailIntroCell cell;
    // The cell is given the device width so the text wraps the way it does on screen before it is
    // cut to a read-more ending.
    cell.resize(int(kScreenWidth()), 200);
    cell.show();
    auto module = std::make_shared<BookDetailModel>();
    module->moduleType = QStringLiteral("book_intro");
    module->data = BookListModel();
    // The text is 120 characters, with two leading spaces and a trailing newline that the expanded
    // text no longer shows.
    module->data->introduction = QStringLiteral("  ") + QString(40, QChar(0x957f)) + QString(40, QChar(0x591c)) + QString(40, QChar(0x884c)) + QStringLiteral("\n");
    std::optional<bool> asked;
    // Records what each tap asks for; it stays empty until a tap arrives.
    cell.expandBlock = [&](bool expand) { asked = expand; };
    cell.setBookdetail(module);
    EXPECT_TRUE(cell.lbIntro()->text().endsWith(QStringLiteral("...查看更多")));
    QTest::mouseClick(cell.lbIntro(), Qt::LeftButton, {}, cell.lbIntro()->rect().center());
    ASSERT_TRUE(asked.has_value());
    EXPECT_TRUE(*asked);

    // The expanded state only shows after the next setBookdetail, which is why the data is set
    // again here.
    cell.setIntroExpand(true);
    cell.setBookdetail(module);
    EXPECT_EQ(cell.lbIntro()->text(), QString(40, QChar(0x957f)) + QString(40, QChar(0x591c)) + QString(40, QChar(0x884c)));
    // Zero lines means no limit, so the whole trimmed text shows.
    EXPECT_EQ(cell.lbIntro()->numberOfLines(), 0);
    QTest::mouseClick(cell.lbIntro(), Qt::LeftButton, {}, cell.lbIntro()->rect().center());
    EXPECT_FALSE(*asked) << "a tap on the whole text collapses it";

    // A short introduction is left as it is and takes no taps.
    module->data->introduction = QStringLiteral("短");
    cell.setIntroExpand(false);
    cell.setBookdetail(module);
    EXPECT_EQ(cell.lbIntro()->text(), QStringLiteral("短"));
    // The short text lets mouse events pass through, so a tap never reaches the expand handler.
    EXPECT_TRUE(cell.lbIntro()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

// The expanded chapter's button opens the reader for any integer, 0 and
// below included (the reader's usual opening); otherwise a tap does nothing.
TEST_F(BookDetailCellTest, TheNextChapterButtonOpensTheReaderForAnyInteger)
{
    QStringList opened;
    QHRoute::setUrlRouteHandleOver([&](BaseViewController* screen, const QString& url, std::optional<bool>,
                                       const QVariantMap& params) {
        delete screen;
        opened.append(url.section(QLatin1Char('?'), 0, 0) + QLatin1Char('@') + params.value(QStringLiteral("chapterId")).toString());
    });
    const QList<std::pair<const char*, QStringList>> cases = {
        { R"({"chapterName": "第1章", "content": "正文", "nextChapterId": 100100002})", { "moxpath://reader/1001@100100002" } },
        { R"({"chapterName": "第1章", "content": "正文", "nextChapterId": 1e19})", {} },
        { R"({"chapterName": "第1章", "content": "正文", "nextChapterId": "100100002"})", {} },
        { R"({"chapterName": "第1章", "content": "正文", "nextChapterId": 0})", { "moxpath://reader/1001@0" } },
        { R"({"chapterName": "第1章", "content": "正文", "nextChapterId": -3})", { "moxpath://reader/1001@-3" } },
        { R"({"chapterName": "第1章", "content": "正文", "nextChapterId": 2.5})", {} },
        { R"({"chapterName": "第1章"})", {} },
    };
    for (const auto& [json, expected] : cases) {
        SCOPED_TRACE(json);
        opened.clear();
        // A new cell per case keeps one case's state from reaching the next.
        BookFirstChapterCell cell;
        cell.resize(int(kScreenWidth()), 300);
        cell.show();
        auto module = std::make_shared<BookDetailModel>();
        module->moduleType = QStringLiteral("first_chapter");
        module->data = BookListModel();
        module->data->bookId = 1001;
        module->data->bookName = QStringLiteral("星河剑冢");
        module->data->firstChapter = QJsonDocument::fromJson(json).object();
        cell.setExpand(true);
        cell.setBookdetail(module);
        // The next-chapter hint shows in every case, even with no usable id, so only the tap's
        // result differs.
        ASSERT_EQ(cell.lbHint()->text(), QStringLiteral("继续阅读下一章"));
        QTest::mouseClick(cell.btnMore(), Qt::LeftButton, {}, cell.btnMore()->rect().center());
        EXPECT_EQ(opened, expected);
    }
    // Resets the handler so that no later test calls a lambda holding this test's local list.
    QHRoute::setUrlRouteHandleOver({});
}

TEST_F(BookDetailCellTest, AnAdSlotTakesTheRenderedAspectAndKeepsItsHeightForAZeroWidth)
{
    FakeCellAds ads;
    KitHost::shared().bookCellAdDelegate = &ads;
    QWidget keeper;
    // The cell belongs to keeper, so it is deleted with it, before ads.
    auto* cell = new BookDetailAdCell(&keeper);
    auto module = std::make_shared<BookDetailModel>();
    module->moduleType = QStringLiteral("sdk_advert_normal");
    QList<double> reported;
    cell->updateAdHeight = [&](double height) { reported.append(height); };
    cell->setBookdetail(module);
    ASSERT_EQ(ads.renders.size(), 1);
    ASSERT_TRUE(cell->adView());
    EXPECT_EQ(cell->adView()->property("tag").toInt(), BookDetailAdCell::kAdViewTag);
    // 0.01 is the slot's height before any render size arrives.
    EXPECT_DOUBLE_EQ(module->adHeight, 0.01) << "no height until the host reports one";

    // A width of 0 cannot give an aspect, so the height stays at 0.01 and nothing is reported.
    ads.renders.last()(QSize(0, 150));
    EXPECT_DOUBLE_EQ(module->adHeight, 0.01);
    EXPECT_TRUE(reported.isEmpty());

    ads.renders.last()(QSize(300, 150));
    // The rendered 150/300 aspect is scaled to the screen width; on a screen 375 wide that would
    // be 187.5.
    EXPECT_DOUBLE_EQ(module->adHeight, 150.0 / 300.0 * kScreenWidth());
    EXPECT_EQ(reported, QList<double> { 150.0 / 300.0 * kScreenWidth() });

    // Shown again, the slot keeps the host's view without asking again.
    QWidget* shown = cell->adView();
    // Reuse followed by the same module keeps the existing view and makes no second render
    // request.
    cell->prepareForReuse();
    cell->setBookdetail(module);
    EXPECT_EQ(ads.renders.size(), 1);
    EXPECT_EQ(cell->adView(), shown);
}

} // namespace

} // namespace moxsdk
