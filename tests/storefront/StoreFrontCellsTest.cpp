/*
 * Checks the store-front cells one at a time, each built directly on the fixture's host view and
 * fed hand-made models from the two helpers below. It covers the author line's word count, keyword
 * highlighting, rank tiles and rank cards with their routes, banner sliding, the presenter a loose
 * view adopts and the section header's tabs. Taps go through QTest so each cell's own routing
 * runs, and the fixture records every opened route in `opened` instead of showing it.
 */
#include "StorefrontFixture.h"

#include "ManualClock.h"

#include "ReaderMoxSDK/storefront/cells/BookCityHorizonCell.h"
#include "ReaderMoxSDK/storefront/cells/BookCityTopBannerCell.h"
#include "ReaderMoxSDK/storefront/cells/StoreFrontRouting.h"
#include "ReaderMoxSDK/storefront/rankcards/BookCityRankItemCell.h"
#include "ReaderMoxSDK/storefront/rankcards/BookCityRankTabCell.h"
#include "ReaderMoxSDK/storefront/sections/BookCitySectionHeaderView.h"

#include "ReaderMoxSDK/platform/foundation/UserDefaults.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"

#include "ReaderMoxSDK/platform/ui/image/ImageView.h"
#include "ReaderMoxSDK/platform/ui/views/AttributedLabel.h"
#include "ReaderMoxSDK/platform/ui/views/Carousel.h"

#include <QLabel>

namespace moxsdk {

namespace {

class StoreFrontCellsTest : public StorefrontFixture { };

BookListModel book(qint64 id, const QString& name)
{
    BookListModel model;
    model.bookId = id;
    model.bookName = name;
    return model;
}

// A billboard of `books` books with ids from 500, named from the billboard's name and the
// position, so billboard("甲榜", 2, ...) holds books 500 and 501. Its topLabelType 2 and
// targetBillboardId 7 come back as "2,7" in the stored rank choice in the more-button tests.
BookListModel billboard(const QString& name, int books, const QString& start, const QString& end)
{
    BookListModel model;
    model.name = name;
    model.topBarStart = start;
    model.topBarEnd = end;
    // The body colour the gradient test later finds under the header as QColor(245, 233, 216).
    model.contentBg = QStringLiteral("#F5E9D8");
    model.topLabelType = 2;
    model.targetBillboardId = 7;
    for (int i = 0; i < books; ++i)
        model.items.append(book(500 + i, QStringLiteral("%1之书%2").arg(name).arg(i)));
    return model;
}

TEST_F(StoreFrontCellsTest, AuthorLineCountsWordsInTenThousands)
{
    struct Case {
        qint64 words;
        const char* line;
    };
    // Boundary cases: up to exactly 10000 the count stays in plain digits; above it the count is
    // given in 万 with one decimal, and a zero decimal is dropped, so 10001 gives 1万 and 12345
    // gives 1.2万; 123456789 moves up to 亿; a count of 0 drops the word part with its separator.
    for (const Case& c : QList<Case> { { 9999, "甲·玄幻·9999字" }, { 10000, "甲·玄幻·10000字" }, { 12345, "甲·玄幻·1.2万字" },
             { 10001, "甲·玄幻·1万字" }, { 123456789, "甲·玄幻·1.2亿字" }, { 0, "甲·玄幻" } }) {
        BookListModel b;
        b.authorPenname = QStringLiteral("甲");
        b.categoryName = QStringLiteral("玄幻");
        b.wordCount = c.words;
        EXPECT_EQ(BookCityHorizonCell::authorLine(b), QString::fromUtf8(c.line)) << c.words;
    }
}

TEST_F(StoreFrontCellsTest, SearchCellsHighlightEveryOccurrenceOfTheKeyword)
{
    struct Case {
        const char* name;
        const char* keyword;
        QList<std::pair<const char*, bool>> runs; // text, highlighted
    };
    // Each case lists the name's runs in order; an absent keyword leaves the whole name as one
    // plain run, and a repeated keyword is highlighted at each place.
    const QList<Case> cases = {
        { "星河剑冢", "剑", { { "星河", false }, { "剑", true }, { "冢", false } } },
        { "剑来剑去", "剑", { { "剑", true }, { "来", false }, { "剑", true }, { "去", false } } },
        { "星河剑冢", "龙", { { "星河剑冢", false } } },
    };
    for (const Case& c : cases) {
        BookCityHorizonCell cell;
        cell.setIsSearch(true);
        cell.setKeyword(QString::fromUtf8(c.keyword));
        cell.setBooklist(book(1, QString::fromUtf8(c.name)));
        const AttributedString name = cell.lbBookName()->attributedText();
        EXPECT_EQ(name.text(), QString::fromUtf8(c.name));
        // `at` walks the name run by run; every format range between `at` and the run's end must
        // carry the theme colour for a keyword run and kColor4A otherwise.
        int at = 0;
        for (const auto& [text, highlighted] : c.runs) {
            const QString run = QString::fromUtf8(text);
            for (const QTextLayout::FormatRange& range : name.formats(at, int(run.size()))) {
                const QColor color = range.format.foreground().color();
                EXPECT_EQ(color, highlighted ? kColorTheme : kColor4A) << c.name << " at " << at;
            }
            at += int(run.size());
        }
    }
}

TEST_F(StoreFrontCellsTest, RankTilesShowTheirPositionBadgeAndPopularity)
{
    struct Case {
        int idx;
        const char* number;
        const char* badge;
    };
    // Indexes are zero-based and shown one higher; the first three positions each have their own
    // badge, and later ones, 3 and 5 here, share mox_top_4.
    for (const Case& c : QList<Case> { { 0, "1", "mox_top_1" }, { 1, "2", "mox_top_2" }, { 2, "3", "mox_top_3" },
             { 3, "4", "mox_top_4" }, { 5, "6", "mox_top_4" } }) {
        BookCityRankTabCell tile;
        tile.idx = c.idx;
        tile.setBooklist(book(1, QStringLiteral("书")));
        EXPECT_EQ(tile.lbIndex()->text(), QLatin1String(c.number));
        EXPECT_EQ(BookCityRankTabCell::badgeName(c.idx), QLatin1String(c.badge));
        EXPECT_FALSE(tile.ivIndex()->image().isNull()) << c.badge;
        EXPECT_EQ(tile.lbHot()->text(), QStringLiteral("0推荐"));
    }
    BookListModel hot = book(2, QStringLiteral("热"));
    hot.showBookData = ShowBookData();
    hot.showBookData->simpleDataNum = QStringLiteral("99.8万");
    hot.showBookData->showUnit = QStringLiteral("人气");
    BookCityRankTabCell tile;
    tile.setBooklist(hot);
    EXPECT_EQ(tile.lbHot()->text(), QStringLiteral("99.8万人气"));
}

TEST_F(StoreFrontCellsTest, TheRankCardsGradientCoversItsHeaderAtEveryWidth)
{
    BookCityRankItemCell card(host->view());
    card.resize(275, 250);
    card.show();
    // The start colour has no # and the end colour has one; both must give their colour.
    card.setBooklist(billboard(QStringLiteral("甲榜"), 3, QStringLiteral("FF0000"), QStringLiteral("#0000FF")));
    for (int width : { 120, 275, 420 }) {
        card.resize(width, 250);
        // The grab can be at a higher pixel ratio, so the header's bottom is scaled from the
        // card's 250-point height into image rows, and the sample is taken two rows above it,
        // still in the header.
        const QImage image = card.grab().toImage();
        const QRect header = card.containerTopView()->geometry();
        EXPECT_EQ(card.gradientView()->geometry(), card.containerTopView()->rect()) << width;
        const QColor left = image.pixelColor(image.width() * 1 / 200 + 1, header.bottom() * image.height() / 250 - 2);
        const QColor right = image.pixelColor(image.width() - 2, header.bottom() * image.height() / 250 - 2);
        EXPECT_GT(left.red(), 200) << width;
        EXPECT_LT(left.blue(), 60) << width;
        EXPECT_GT(right.blue(), 200) << width;
        EXPECT_LT(right.red(), 60) << width;
    }
    // Reused for another billboard: its gradient only.
    card.setBooklist(billboard(QStringLiteral("乙榜"), 1, QStringLiteral("00FF00"), QStringLiteral("00FF00")));
    // One GradientView under the header after the second setBooklist, carrying the new billboard's
    // colour.
    EXPECT_EQ(card.containerTopView()->findChildren<GradientView*>().size(), 1);
    EXPECT_EQ(card.gradientView()->colors().value(0), QColor(0, 255, 0));
    EXPECT_EQ(card.lbSecondName()->text(), QString()) << "a shorter billboard leaves no name of the former";
    EXPECT_EQ(card.lbThirdName()->text(), QString());
    const QImage shown = card.grab().toImage();
    const qreal scale = shown.width() / qreal(card.width());
    EXPECT_EQ(shown.pixelColor(QPoint(card.width() - 20, 240) * scale), QColor(245, 233, 216)) << "the body's colour";
}

TEST_F(StoreFrontCellsTest, RankCardBookAreasOpenTheirBooksAndOnlyTheirs)
{
    BookCityRankItemCell card(host->view());
    card.resize(275, 250);
    card.show();
    card.bookType = BookCityType::bkSelected;
    card.setBooklist(billboard(QStringLiteral("甲榜"), 2, QStringLiteral("FF0000"), QStringLiteral("0000FF")));
    // Buttons are indexed from 0, so button 1 is the second book, 501; button 2 has no book in a
    // two-book billboard, and its tap must open nothing.
    QTest::mouseClick(card.bookButton(1), Qt::LeftButton);
    QTest::mouseClick(card.bookButton(2), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1) << "no third book";
    EXPECT_EQ(opened.first().url, QStringLiteral("moxpath://book/501"));
    // For bkSelected a book tap sets no presenter, unlike bkHome below, where the host becomes it.
    EXPECT_EQ(KitHost::shared().presentingViewController, nullptr);
}

// Inside the kit the card's more button leads where the section header's
// "更多" does: the rank route, with the card's billboard chosen.
TEST_F(StoreFrontCellsTest, InsideTheKitTheRankCardsMoreOpensTheRanksOnItsBillboard)
{
    // Cleared first so the value read after the tap comes only from this tap, and cleared again at
    // the end so later tests do not see it.
    UserDefaults::standard().removeObject(QStringLiteral("SeletedRank"));
    BookCityRankItemCell card(host->view());
    card.resize(275, 250);
    card.show();
    card.bookType = BookCityType::bkGirl;
    card.setBooklist(billboard(QStringLiteral("甲榜"), 3, QStringLiteral("FF0000"), QStringLiteral("0000FF")));
    ASSERT_TRUE(card.btnMore()->isVisible());
    QTest::mouseClick(card.btnMore(), Qt::LeftButton);
    // The choice is topLabelType and targetBillboardId joined by a comma.
    EXPECT_EQ(UserDefaults::standard().string(QStringLiteral("SeletedRank")), QStringLiteral("2,7"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().url, QStringLiteral("moxpath://rank?rank=0"));
    EXPECT_FALSE(opened.first().params.contains(QStringLiteral("tabIndex")));
    EXPECT_EQ(KitHost::shared().presentingViewController, nullptr);
    UserDefaults::standard().removeObject(QStringLiteral("SeletedRank"));
}

TEST_F(StoreFrontCellsTest, OnTheEmbeddedPageTheRankCardMakesItsScreenThePresenter)
{
    UserDefaults::standard().removeObject(QStringLiteral("SeletedRank"));
    BookCityRankItemCell card(host->view());
    card.resize(275, 250);
    card.show();
    // With bkHome the more tap makes the host the presenter, and both the rank route and the book
    // route carry tabIndex 1.
    card.bookType = BookCityType::bkHome;
    card.setBooklist(billboard(QStringLiteral("甲榜"), 3, QStringLiteral("FF0000"), QStringLiteral("0000FF")));
    QTest::mouseClick(card.btnMore(), Qt::LeftButton);
    EXPECT_EQ(UserDefaults::standard().string(QStringLiteral("SeletedRank")), QStringLiteral("2,7"));
    EXPECT_EQ(KitHost::shared().presentingViewController, host);
    QTest::mouseClick(card.bookButton(0), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 2);
    // This rank route has no rank query; the tab travels in the parameters instead.
    EXPECT_EQ(opened.at(0).url, QStringLiteral("moxpath://rank"));
    EXPECT_EQ(opened.at(0).params.value(QStringLiteral("tabIndex")), QStringLiteral("1"));
    EXPECT_EQ(opened.at(1).url, QStringLiteral("moxpath://book/500"));
    EXPECT_EQ(opened.at(1).params.value(QStringLiteral("tabIndex")), QStringLiteral("1"));
}

} // namespace

namespace {

TEST_F(StoreFrontCellsTest, BannersSlideEveryTwoSecondsOnlyWithTwoOrMoreImages)
{
    // Installed as the current clock while it lives, so the banner's timers move only through
    // clock.advance.
    ManualClock clock;
    BookCityTopBannerCell banner(host->view());
    banner.resize(375, 130);
    banner.show();
    BookCityModel module;
    module.moduleType = QStringLiteral("top_banner");
    module.items = { book(1, QStringLiteral("甲")) };
    banner.setBkModel(module);
    EXPECT_FALSE(banner.pagerView()->isInfinite());
    EXPECT_EQ(banner.pagerView()->automaticSlidingInterval(), 0);
    clock.advance(5000);
    EXPECT_EQ(banner.pagerView()->currentIndex(), 0);

    module.items = { book(1, QStringLiteral("甲")), book(2, QStringLiteral("乙")), book(3, QStringLiteral("丙")) };
    banner.setBkModel(module);
    EXPECT_TRUE(banner.pagerView()->isInfinite());
    // The interval is in seconds while the clock counts milliseconds, so 2.0 matches the 2000 ms
    // steps below.
    EXPECT_EQ(banner.pagerView()->automaticSlidingInterval(), 2.0);
    QList<int> shown;
    // Each step fires the slide timer once, and drainMainQueue runs any work the slide posted
    // before the index is read; three images wrap, so four steps from page 0 give 1, 2, 0, 1.
    for (int i = 0; i < 4; ++i) {
        clock.advance(2000);
        drainMainQueue();
        shown << banner.pagerView()->currentIndex();
    }
    EXPECT_EQ(shown, (QList<int> { 1, 2, 0, 1 }));
}

} // namespace

namespace {

TEST_F(StoreFrontCellsTest, AViewOutsideAnyScreenOffersItsWindowsRootAsPresenter)
{
    // Parented to the window but inside no screen's view; adoptPresenter must fall back to the
    // window's root screen, which is the host.
    QWidget loose(window.get());
    StoreFrontRouting::adoptPresenter(&loose);
    EXPECT_EQ(KitHost::shared().presentingViewController, host);

    // Cleared so the next check can tell that a widget with no window sets nothing, rather than
    // keeping the old presenter.
    KitHost::shared().presentingViewController = nullptr;
    QWidget nowhere;
    StoreFrontRouting::adoptPresenter(&nowhere);
    EXPECT_EQ(KitHost::shared().presentingViewController, nullptr);
}

} // namespace

namespace {

TEST_F(StoreFrontCellsTest, SectionHeaderTabsReportOnlyANewChoice)
{
    BookCitySectionHeaderView header(host->view());
    header.resize(375, 110);
    header.show();
    QList<int> chosen;
    int actions = 0;
    header.executeSwitchRankAction = [&](int index) { chosen << index; };
    header.executeSwitchAction = [&] { ++actions; };
    // The callbacks are set before setIdx, so a report from setIdx itself would show; none is
    // expected, and a tap on the already selected first tab adds none either.
    header.setIdx(0);
    QTest::mouseClick(header.btnFirst(), Qt::LeftButton);
    EXPECT_TRUE(chosen.isEmpty()) << "the selected tab again changes nothing";
    QTest::mouseClick(header.btnSec(), Qt::LeftButton);
    EXPECT_EQ(chosen, QList<int> { 1 });
    EXPECT_EQ(header.selectedButton(), header.btnSec());
    EXPECT_EQ(header.btnSec()->currentBackgroundColor(), kColorTheme);
    EXPECT_EQ(header.btnFirst()->currentTitleColor(), kColor9B);
    QTest::mouseClick(header.btnChange(), Qt::LeftButton);
    EXPECT_EQ(actions, 1);
    // An index without a button selects the first.
    header.setIdx(7);
    EXPECT_EQ(header.selectedButton(), header.btnFirst());
    // The selected title is white, against the kColor9B the first tab showed when unselected.
    EXPECT_EQ(header.btnFirst()->currentTitleColor(), QColor(Qt::white));
}

} // namespace

} // namespace moxsdk
