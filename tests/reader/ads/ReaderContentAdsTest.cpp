/*
 * Checks where in-chapter advertisement pages go and how they behave. adPositions is tested on its
 * own over intervals and page counts, and ReadAdConfig's numbers are tested as parsed from a JSON
 * answer with fractions, overflow and wrong types. With a reader open, the chapter's pages are
 * compared with adPositions shifted by the ads already inserted. An ad page is then shown to check
 * its width, the theme it asks with, and that only pages actually shown are reported.
 */
#include "ReaderHostFakes.h"
#include "../reports/CollectedEvents.h"
#include "../screen/ReaderScreenFixture.h"

#include "ReaderMoxSDK/reader/ads/ReaderContentAds.h"

#include "ReaderMoxSDK/core/ads/ReadAdConfig.h"

#include <QJsonDocument>

namespace moxsdk {

namespace {

// Writes the document under the storage key that ReadAdConfig reads.
void storeReadDocument(const QVariantMap& document)
{
    UserDefaults::standard().setDictionary(ReadAdConfig::kStorageKey, document);
}

TEST(ReaderContentAdPositionsTest, AfterEveryIntervalAndTheLastPageNeverTheFirst)
{
    struct Case {
        qint64 interval;
        int pages;
        QList<int> positions;
    };
    // Positions are zero-based indexes of the text pages an ad follows. Interval 2 over 5 pages
    // gives 1 and 3 from the interval, plus 4 as the last page. Page 0 never takes an ad, so 1
    // page gives none. Interval 0 gives none, a negative interval acts as its absolute value, and
    // the smallest qint64 gives only the last page.
    const Case cases[] = {
        { 2, 1, {} },
        { 2, 2, { 1 } },
        { 2, 5, { 1, 3, 4 } },
        { 3, 7, { 2, 5, 6 } },
        { 3, 6, { 2, 5 } },
        { 1, 4, { 1, 2, 3 } },
        { 10, 3, { 2 } },
        { 0, 5, {} },
        { -1, 5, { 1, 2, 3, 4 } },
        { -1, 1, {} },
        { -3, 7, { 2, 5, 6 } },
        { std::numeric_limits<qint64>::min(), 5, { 4 } },
        { 2, 0, {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReaderContentAds::adPositions(c.pages, c.interval), c.positions) << c.interval << " × " << c.pages;
}

// The numbers of the "read" document as the configuration answer carries them.
TEST(ReaderContentAdPositionsTest, NumbersOfTheStoredDocument)
{
    struct Case {
        const char* json; // the value in the answer's "read" object
        qint64 period; // also "initialDelay"
        qint64 interval; // from the same value as "readIntervalNum"
    };
    // Whole numbers pass through, and the interval is readIntervalNum minus one. An absent value,
    // a fraction, a value out of the qint64 range or a non-number gives 0 for period and
    // initialDelay and 2 for the interval. 2.0 counts as the whole number 2.
    const Case cases[] = {
        { nullptr, 0, 2 },
        { "1800", 1800, 1799 },
        { "4", 4, 3 },
        { "3", 3, 2 },
        { "1", 1, 0 },
        { "0", 0, -1 },
        { "-5", -5, -6 },
        { "2.0", 2, 1 },
        { "1.5", 0, 2 },
        { "-0.5", 0, 2 },
        { "1e300", 0, 2 },
        { "-1e300", 0, 2 },
        { "9223372036854775807", std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max() - 1 },
        { "9.3e18", 0, 2 },
        { "\"4\"", 0, 2 },
        { "null", 0, 2 },
        { "[4]", 0, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json ? c.json : "absent");
        if (c.json) {
            // The same value goes into all three keys, so one case checks all three readers.
            const QByteArray answer = QByteArray(R"({"period": )") + c.json + R"(, "initialDelay": )" + c.json
                + R"(, "readIntervalNum": )" + c.json + "}";
            const QJsonDocument read = QJsonDocument::fromJson(answer);
            ASSERT_TRUE(read.isObject());
            storeReadDocument(read.object().toVariantMap());
        } else {
            storeReadDocument({});
        }
        EXPECT_EQ(ReadAdConfig::period(), c.period);
        EXPECT_EQ(ReadAdConfig::initialDelay(), c.period);
        EXPECT_EQ(ReadAdConfig::readIntervalNum(), c.interval);
    }
    UserDefaults::standard().removeObject(ReadAdConfig::kStorageKey);
}

class ReaderContentAdsTest : public ReaderScreenFixture {
protected:
    void TearDown() override
    {
        UserDefaults::standard().removeObject(ReadAdConfig::kStorageKey);
        ReaderScreenFixture::TearDown();
    }

    // Indexes in the chapter's page list, ads included, of the pages whose segment is an ad page.
    static QList<int> adIndexes(const QHReadChapterPtr& chapter)
    {
        QList<int> indexes;
        const QHReadPageList& pages = chapter->pageArray();
        for (int i = 0; i < pages.size(); ++i) {
            if (ReaderContentAds::isAdPage(pages.at(i)->segment()))
                indexes.append(i);
        }
        return indexes;
    }

    FakeReaderHost host;
};

TEST_F(ReaderContentAdsTest, ChapterPagesCarryTheHostsAdvertisementPages)
{
    struct Case {
        const char* name;
        QVariant readIntervalNum;
        bool offered;
        QString firstPages; // t a text page, a an advertisement page
    };
    // readIntervalNum 3 is read as interval 2. Ads then follow text pages 1 and 3, which gives t t
    // a t t a t.
    const Case cases[] = {
        { "every second page", 3, true, "ttattat" },
        { "every third page", 4, true, "tttattt" },
        { "interval 0: no advertisement pages", 1, true, "ttttttt" },
        { "interval -1: after every page from the second", 0, true, "ttatata" },
        { "a negative interval as its absolute value", -2, true, "tttattt" },
        { "host offers none", 3, false, "ttttttt" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storeReadDocument({ { "readIntervalNum", c.readIntervalNum } });
        host.offersContentAds = c.offered;
        BookReaderViewController* reader = openReader({ { "chapterId", QString::number(chapterIdOf(7)) } });
        ASSERT_TRUE(waitForPage(reader));
        const QHReadChapterPtr chapter = reader->currentChapter();
        const QList<int> ads = adIndexes(chapter);
        // Counts the text pages alone, because adPositions counts only those.
        const int textPages = int(chapter->pageArray().size() - ads.size());
        ASSERT_GE(textPages, 6);
        // Where the ads sit among the text pages, shifted by the ads before them.
        QList<int> expected;
        if (c.offered) {
            const QList<int> after = ReaderContentAds::adPositions(textPages, ReadAdConfig::readIntervalNum());
            for (int n = 0; n < after.size(); ++n)
                expected.append(after.at(n) + n + 1);
        }
        EXPECT_EQ(ads, expected);
        QString firstPages;
        for (int i = 0; i < c.firstPages.size(); ++i)
            firstPages += ads.contains(i) ? QLatin1Char('a') : QLatin1Char('t');
        EXPECT_EQ(firstPages, c.firstPages);
        // Interval 0 places no ads, so the last-page rule is checked only when the interval is not
        // 0.
        if (c.offered && ReadAdConfig::readIntervalNum() != 0) {
            ASSERT_FALSE(ads.isEmpty());
            EXPECT_EQ(ads.last(), chapter->pageArray().size() - 1) << "the last page is followed by one";
        }
        closeReaderForgettingIt();
    }
}

TEST_F(ReaderContentAdsTest, AnAdPageAsksWithTheThemeWhenShownAndReportsOnlyWhenShown)
{
    CollectedEvents events(service);
    storeReadDocument({ { "readIntervalNum", 3 } });
    host.offersContentAds = true;
    BookReaderViewController* reader = openReader({ { "chapterId", QString::number(chapterIdOf(7)) } });
    ASSERT_TRUE(waitForPage(reader));
    // The first ad is at index 2, which is two page turns from the opening page.
    ASSERT_EQ(adIndexes(reader->currentChapter()).value(0), 2);
    ASSERT_TRUE(turned(reader, [&] { reader->seekToNextPage(false); }));
    ASSERT_TRUE(turned(reader, [&] { reader->seekToNextPage(false); }));
    ASSERT_TRUE(ReaderContentAds::isAdPage(reader->currentContentView()->page()->segment()));
    // Finds the label FakeReaderHost builds, by its fixed text.
    const auto shownAd = [&]() -> QLabel* {
        for (QLabel* label : reader->currentContentView()->findChildren<QLabel*>()) {
            if (label->text() == QStringLiteral("广告"))
                return label;
        }
        return nullptr;
    };
    ASSERT_TRUE(waitFor([&] { return shownAd() != nullptr; }));
    const QWidget* adView = shownAd();
    EXPECT_TRUE(adView->isVisible());
    EXPECT_EQ(adView->width(), int(QHReadConfig::contentSize().width()));
    ASSERT_FALSE(host.contentAdParameters.isEmpty());
    EXPECT_EQ(host.contentAdParameters.last().value("isDark"), false);

    // Night after the chapter was laid out: the page asks again, dark.
    host.contentAdParameters.clear();
    // Night mode is switched on after the chapter was laid out, so the reload must build the ad
    // view again and ask with isDark true.
    reader->config()->setNightMode(true);
    ASSERT_TRUE(redrawn(reader, [&] { reader->reload(false); }));
    ASSERT_TRUE(waitFor([&] { return !host.contentAdParameters.isEmpty(); }));
    EXPECT_EQ(host.contentAdParameters.last().value("isDark"), true);

    // Views built ahead of a turn are not shown: one report per page shown.
    ASSERT_TRUE(turned(reader, [&] { reader->seekToNextPage(false); }));
    const QList<QJsonObject> shows = events.properties(QStringLiteral("ad_show"));
    // The ad page was shown twice, before and after the reload, which gives two reports; the view
    // built ahead for the turn adds none.
    ASSERT_EQ(shows.size(), 2);
    EXPECT_EQ(shows.first().value("ad_position").toString(), QStringLiteral("章节中"));
}

} // namespace

} // namespace moxsdk
