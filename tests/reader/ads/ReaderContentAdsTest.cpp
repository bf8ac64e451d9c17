#include "ReaderHostFakes.h"
#include "../reports/CollectedEvents.h"
#include "../screen/ReaderScreenFixture.h"

#include "ads/ReaderContentAds.h"

#include "ads/ReadAdConfig.h"

namespace {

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
    const Case cases[] = {
        { 2, 1, {} },
        { 2, 2, { 1 } },
        { 2, 5, { 1, 3, 4 } },
        { 3, 7, { 2, 5, 6 } },
        { 3, 6, { 2, 5 } },
        { 1, 4, { 1, 2, 3 } },
        { 10, 3, { 2 } },
        { 0, 5, {} },
        { -1, 5, {} },
        { std::numeric_limits<qint64>::min(), 5, {} },
        { 2, 0, {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReaderContentAds::adPositions(c.pages, c.interval), c.positions) << c.interval << " × " << c.pages;
}

TEST(ReaderContentAdPositionsTest, IntervalFromTheStoredDocument)
{
    const QList<QPair<QVariant, qint64>> cases {
        { QVariant(), 2 }, { 4, 3 }, { 3, 2 }, { 1, 0 }, { 0, -1 }, { QStringLiteral("4"), 2 },
    };
    for (const auto& [stored, interval] : cases) {
        if (stored.isValid())
            storeReadDocument({ { "readIntervalNum", stored } });
        else
            UserDefaults::standard().removeObject(ReadAdConfig::kStorageKey);
        EXPECT_EQ(ReadAdConfig::readIntervalNum(), interval) << stored.toString().toStdString();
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
    };
    const Case cases[] = {
        { "every second page", 3, true },
        { "every third page", 4, true },
        { "interval 0 cannot be honoured", 1, true },
        { "negative interval", 0, true },
        { "host offers none", 3, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storeReadDocument({ { "readIntervalNum", c.readIntervalNum } });
        host.offersContentAds = c.offered;
        BookReaderViewController* reader = openReader({ { "chapterId", QString::number(chapterIdOf(7)) } });
        ASSERT_TRUE(waitForPage(reader));
        const QHReadChapterPtr chapter = reader->currentChapter();
        const QList<int> ads = adIndexes(chapter);
        const int textPages = int(chapter->pageArray().size() - ads.size());
        ASSERT_GE(textPages, 3);
        // Where the ads sit among the text pages, shifted by the ads before them.
        QList<int> expected;
        if (c.offered) {
            const QList<int> after = ReaderContentAds::adPositions(textPages, ReadAdConfig::readIntervalNum());
            for (int n = 0; n < after.size(); ++n)
                expected.append(after.at(n) + n + 1);
        }
        EXPECT_EQ(ads, expected);
        if (c.offered && ReadAdConfig::readIntervalNum() >= 1)
            EXPECT_EQ(ads.last(), chapter->pageArray().size() - 1) << "the last page is followed by one";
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
    ASSERT_EQ(adIndexes(reader->currentChapter()).value(0), 2);
    ASSERT_TRUE(turned(reader, [&] { reader->seekToNextPage(false); }));
    ASSERT_TRUE(turned(reader, [&] { reader->seekToNextPage(false); }));
    ASSERT_TRUE(ReaderContentAds::isAdPage(reader->currentContentView()->page()->segment()));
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
    reader->config()->setNightMode(true);
    ASSERT_TRUE(redrawn(reader, [&] { reader->reload(false); }));
    ASSERT_TRUE(waitFor([&] { return !host.contentAdParameters.isEmpty(); }));
    EXPECT_EQ(host.contentAdParameters.last().value("isDark"), true);

    // Views built ahead of a turn are not shown: one report per page shown.
    ASSERT_TRUE(turned(reader, [&] { reader->seekToNextPage(false); }));
    const QList<QJsonObject> shows = events.properties(QStringLiteral("ad_show"));
    ASSERT_EQ(shows.size(), 2);
    EXPECT_EQ(shows.first().value("ad_position").toString(), QStringLiteral("章节中"));
}

} // namespace
