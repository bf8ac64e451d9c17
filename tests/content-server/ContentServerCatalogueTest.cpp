/*
 * Checks the content service's catalogue against its bundled data: book listings and their
 * filters, store-front page modules, chapter catalogues and chapter text, and the cover, banner
 * and web-page files it serves. Each request is built by the fixture's get from a path template
 * and parameters, then sent to the running service with answer, which returns the parsed JSON;
 * every test then reads the "data" member of that answer. The tests only read from the service, so
 * the only thing they share is the service itself.
 */
#include "ContentServerFixture.h"

#include <QImage>
#include <QSet>

namespace moxsdk {

// Adds three shortcuts for the reads that several tests repeat, each returning only the "data"
// member so callers never handle the answer's envelope.
class ContentServerCatalogueTest : public ContentServerFixture {
protected:
    static QJsonObject chapterCatalogue(int bookId)
    {
        // The path is formatted as a QString and passed on as Latin-1 bytes; the temporary byte
        // array lives until the end of the full expression, so the pointer stays valid for the
        // whole get call.
        return get(QStringLiteral("/lisToRead/sdk/{partnerId}/chapter/%1/list/{timestamp}").arg(bookId).toLatin1().constData())
            .answer(service())
            .value("data")
            .toObject();
    }
    static QJsonObject chapter(qint64 bookId, qint64 chapterId)
    {
        // Returns the chapter object whose name, content, index and word count the tests below
        // read.
        return get(QStringLiteral("/lisToRead/sdk/{partnerId}/chapter/%1/%2/content/{timestamp}")
                       .arg(bookId)
                       .arg(chapterId)
                       .toLatin1()
                       .constData())
            .answer(service())
            .value("data")
            .toObject();
    }
    static QJsonArray allBooks()
    {
        // An empty bookStatue selects every status and 0 to 100000 is the widest word range used
        // anywhere; books beyond the hundredth would not appear, since only page 1 of size 100 is
        // fetched.
        return get("/lisToRead/sdk/{partnerId}/subCategory/0/bookList/{timestamp}",
                   { { "bookStatue", "" }, { "startWord", "0" }, { "endWord", "100000" }, { "pageSize", "100" }, { "pageNumber", "1" } })
            .answer(service())
            .value("data")
            .toObject()
            .value("items")
            .toArray();
    }
};

TEST_F(ContentServerCatalogueTest, CatalogueSpansChannelsStatusesAndCategories)
{
    const QJsonArray books = allBooks();
    // The catalogue must hold at least 30 books, all of them on this single page.
    EXPECT_GE(books.size(), 30);
    QSet<QString> channels, statuses, categories;
    int longBooks = 0;
    for (const QJsonValue& value : books) {
        const QJsonObject book = value.toObject();
        channels.insert(book.value("channelName").toString());
        statuses.insert(book.value("bookStatus").toString());
        categories.insert(book.value("categoryName").toString());
        // A book counts as long from 60 chapters up, and at least five must qualify.
        if (book.value("chapterNum").toInt() >= 60)
            ++longBooks;
    }
    EXPECT_EQ(channels.size(), 2);
    // The status set must match exactly, so any status code other than these two fails.
    EXPECT_EQ(statuses, QSet<QString>({ "01", "03" }));
    EXPECT_GE(categories.size(), 6);
    EXPECT_GE(longBooks, 5);
}

TEST_F(ContentServerCatalogueTest, CategoryFilterByStatusAndWordCount)
{
    // count reads "total", which counts every match and not only the items returned on the page.
    auto count = [&](const char* status, const char* startWord, const char* endWord) {
        return get("/lisToRead/sdk/{partnerId}/subCategory/0/bookList/{timestamp}",
                   { { "bookStatue", status }, { "startWord", startWord }, { "endWord", endWord }, { "pageSize", "100" }, { "pageNumber", "1" } })
            .answer(service())
            .value("data")
            .toObject()
            .value("total")
            .toInt();
    };
    const int all = count("", "0", "100000");
    // 01 and 03 are the only status codes (see the first test), so their two totals must add up to
    // the unfiltered total.
    EXPECT_EQ(count("01", "0", "100000") + count("03", "0", "100000"), all);
    EXPECT_GT(count("01", "0", "100000"), 0);
    // Word-count bounds are in units of 10,000 words.
    EXPECT_EQ(count("", "200", "10000"), 1);
    // The four ranges meet at 30, 100 and 200 and end at 10,000 (100 million words). Their sum
    // equals the total only if a book lying exactly on a shared bound is counted in just one
    // range, and no book lies beyond 10,000.
    EXPECT_EQ(count("", "0", "30") + count("", "30", "100") + count("", "100", "200") + count("", "200", "10000"), all);
}

TEST_F(ContentServerCatalogueTest, StoreFrontNamesEveryModuleType)
{
    QSet<QString> seen;
    // A module type only has to appear on page 1 or 2 of some kind, not on every page.
    for (const char* kind : { "choice", "boy", "girl", "home", "class" }) {
        for (const char* page : { "1", "2" }) {
            const QJsonArray modules = get(QStringLiteral("/lisToRead/sdk/{partnerId}/page/%1/{timestamp}").arg(kind).toLatin1().constData(),
                                           { { "userId", "0" }, { "page", page } })
                                           .answer(service())
                                           .value("data")
                                           .toArray();
            for (const QJsonValue& module : modules)
                seen.insert(module.toObject().value("moduleType").toString());
        }
    }
    // Sixteen types are expected; the streamed name identifies whichever one is missing.
    for (const char* type : { "top_banner", "home_guidance", "new_cms_guidance", "group_billboard", "four_book_change_vertical",
                              "eight_book_more", "group_billboard_tab", "five_book", "four_book_change_horizontal",
                              "eight_book_change", "title_module", "end_module", "drop_down_book", "sdk_advert_normal",
                              "sdk_advert_bold", "sub_category" })
        EXPECT_TRUE(seen.contains(type)) << type;
    // Past the last page a kind has no modules.
    EXPECT_TRUE(get("/lisToRead/sdk/{partnerId}/page/choice/{timestamp}", { { "page", "3" } })
                    .answer(service())
                    .value("data")
                    .toArray()
                    .isEmpty());
}

TEST_F(ContentServerCatalogueTest, BillboardModulesCarryRankedBooks)
{
    const QJsonArray modules = get("/lisToRead/sdk/{partnerId}/page/choice/{timestamp}", { { "page", "1" } })
                                   .answer(service())
                                   .value("data")
                                   .toArray();
    for (const QJsonValue& value : modules) {
        const QJsonObject module = value.toObject();
        if (module.value("moduleType").toString() != "group_billboard_tab")
            continue;
        // Only the first item of the first tab module is checked; the return below skips any later
        // tab module.
        const QJsonObject billboard = module.value("items").toArray().first().toObject();
        // 11 is the billboard id that the rank-list requests in the control tests ask for.
        EXPECT_EQ(billboard.value("targetBillboardId").toInt(), 11);
        EXPECT_EQ(billboard.value("topLabelType").toInt(), 1);
        EXPECT_GE(billboard.value("items").toArray().size(), 6);
        return;
    }
    // Reached only when page 1 of the choice kind has no module of the tab type.
    FAIL() << "no billboard-tab module";
}

TEST_F(ContentServerCatalogueTest, LongBookHasThousandsOfChaptersInVolumes)
{
    const QJsonArray volumes = chapterCatalogue(1003).value("volumes").toArray();
    // ASSERT stops here, because with one volume or none the grouping into volumes is not
    // exercised.
    ASSERT_GT(volumes.size(), 1);
    int chapters = 0;
    QSet<qint64> ids;
    for (const QJsonValue& volume : volumes) {
        EXPECT_FALSE(volume.toObject().value("volumeName").toString().isEmpty());
        for (const QJsonValue& entry : volume.toObject().value("chapterList").toArray()) {
            ++chapters;
            ids.insert(entry.toObject().value("chapterId").toInteger());
            // chapterIndex keeps counting across volumes instead of restarting in each one, so the
            // nth entry overall must have index n.
            EXPECT_EQ(entry.toObject().value("chapterIndex").toInt(), chapters);
        }
    }
    EXPECT_GE(chapters, 3000);
    // A duplicate id would leave the set smaller than the entry count.
    EXPECT_EQ(ids.size(), chapters);
    // The largest id is fetched as the last chapter; its index must equal the entry count, so ids
    // must rise with chapter order.
    const QJsonObject last = chapter(1003, *std::max_element(ids.cbegin(), ids.cend()));
    EXPECT_EQ(last.value("chapterIndex").toInt(), chapters);
}

TEST_F(ContentServerCatalogueTest, ChapterTextIsChineseProseWithHeadingAndStableAcrossFetches)
{
    const QJsonObject first = chapter(2002, 200200007);
    const QString text = first.value("chapterContent").toString();
    const QString name = first.value("chapterName").toString();
    // The name must begin with the chapter-number heading followed by a space, and the text must
    // open with that name and a blank line.
    EXPECT_TRUE(name.startsWith(QString::fromUtf8("第7章 ")));
    EXPECT_TRUE(text.startsWith(name + "\n\n"));
    // Full-width quotation marks, full stop and comma must all occur in the text.
    EXPECT_TRUE(text.contains(QString::fromUtf8("“")) && text.contains(QString::fromUtf8("”")));
    EXPECT_TRUE(text.contains(QString::fromUtf8("。")) && text.contains(QString::fromUtf8("，")));
    // Blank separator lines are skipped, so this counts more than 15 lines of actual text.
    EXPECT_GT(text.split('\n', Qt::SkipEmptyParts).size(), 15);
    EXPECT_GT(first.value("wordCount").toInt(), 1000);
    // Two fetches of the same chapter compare equal, so content is produced the same way each
    // time, while the next chapter's text must differ.
    EXPECT_EQ(chapter(2002, 200200007), first);
    EXPECT_NE(chapter(2002, 200200008).value("chapterContent"), first.value("chapterContent"));
}

TEST_F(ContentServerCatalogueTest, CoverAddressesPointAtServedImages)
{
    const QJsonObject book = allBooks().first().toObject();
    const QString cover = book.value("cover").toString();
    // The cover address is absolute and lies under the service's own base URL, so it is fetched
    // from the same server.
    EXPECT_TRUE(cover.startsWith(service().baseUrl() + "/covers/")) << cover.toStdString();
    const SyncHttpReply image = SyncHttp::get(cover);
    EXPECT_EQ(image.status, 200);
    EXPECT_EQ(image.contentType, "image/png");
    EXPECT_FALSE(QImage::fromData(image.body, "PNG").isNull());
    // A percent-encoded "../" that would step out of the covers folder gets 404, exactly as a
    // missing file does.
    EXPECT_EQ(SyncHttp::get(service().baseUrl() + "/covers/..%2Fpartners.json").status, 404);
    EXPECT_EQ(SyncHttp::get(service().baseUrl() + "/covers/nothing.png").status, 404);
}

TEST_F(ContentServerCatalogueTest, WebPagesAreServedFromTheirOwnFolderOnly)
{
    const SyncHttpReply page = SyncHttp::get(service().baseUrl() + "/pages/help.html");
    EXPECT_EQ(page.status, 200);
    EXPECT_TRUE(page.contentType.startsWith("text/html"));
    EXPECT_TRUE(QString::fromUtf8(page.body).contains(QString::fromUtf8("<title>客服中心</title>")));
    // Refused here: a step out of the folder, a file type other than HTML, and a page that does
    // not exist.
    for (const char* refused : { "/pages/..%2Fpartners.json", "/pages/help.png", "/pages/nothing.html" })
        EXPECT_EQ(SyncHttp::get(service().baseUrl() + refused).status, 404) << refused;
}

TEST_F(ContentServerCatalogueTest, BannerAndGuidanceImagesHaveTheirSlotsShape)
{
    // The cells fill their slots with these images: a banner is 375 × 130,
    // a home guidance tile's image 103 × 40 (without text: the cell shows
    // the tile's title under it).
    const struct {
        // Page kind whose first page is loaded.
        const char* kind;
        const char* moduleType;
        // Item field that holds the image address.
        const char* imageKey;
        // Expected width divided by height.
        double aspect;
    } shapes[] = {
        { "choice", "top_banner", "imgPath", 375.0 / 130 },
        { "home", "top_banner", "imgPath", 375.0 / 130 },
        { "home", "home_guidance", "buttonImgPath", 103.0 / 40 },
    };
    for (const auto& slot : shapes) {
        SCOPED_TRACE(std::string(slot.kind) + " " + slot.moduleType);
        const QJsonArray modules = get(QStringLiteral("/lisToRead/sdk/{partnerId}/page/%1/{timestamp}").arg(slot.kind).toLatin1().constData(),
                                       { { "userId", "0" }, { "page", "1" } })
                                       .answer(service())
                                       .value("data")
                                       .toArray();
        int images = 0;
        for (const QJsonValue& module : modules) {
            if (module.toObject().value("moduleType").toString() != slot.moduleType)
                continue;
            for (const QJsonValue& item : module.toObject().value("items").toArray()) {
                const QString address = item.toObject().value(slot.imageKey).toString();
                const QImage image = QImage::fromData(SyncHttp::get(address).body, "PNG");
                // ASSERT ends the test on an image that fails to decode, so no ratio is ever taken
                // from an empty image.
                ASSERT_FALSE(image.isNull()) << address.toStdString();
                // The tolerance is 3% of the target: for a banner, 375/130 ≈ 2.885, so ratios from
                // about 2.80 to 2.97 pass.
                EXPECT_NEAR(double(image.width()) / image.height(), slot.aspect, slot.aspect * 0.03) << address.toStdString();
                ++images;
            }
        }
        // A slot whose module is missing or has no items fails here, rather than passing with
        // nothing checked.
        EXPECT_GT(images, 0);
    }
}

} // namespace moxsdk
